#include "forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Form::setFixedFrame(const QString& caption, int clientWidth, int clientHeight, bool minimize) {
    setWindowTitle(caption);
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint;
    if (minimize) f |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(f);
    setFixedSize(clientWidth, clientHeight);
    centreOnShow_ = true;
}

void Form::setSizeableFrame(const QString& caption, int outerWidth, int outerHeight, int left, int top) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
    move(left, top);
    centreOnShow_ = false;
    placed_ = true;
}

void Form::showEvent(QShowEvent* e) {
    if (!placed_ && centreOnShow_) {
        placed_ = true;
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(area.center().x() - (width() + kFrameWidth) / 2,
                 area.center().y() - (height() + kFrameHeight) / 2);
        }
    }
    QWidget::showEvent(e);
}

QWidget* Form::firstTabControl() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(const_cast<Form*>(this)))
            return w;
    }
    return nullptr;
}

void Form::showActivated() {
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    activateWindow();
    if (QWidget* w = firstTabControl()) w->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::goOn(Form* next) {
    hide();
    next->FormShow();
    next->showActivated();
    next->FormActivate();
}

void Form::setLink(const QString& control, std::function<void()> go) {
    links_[control] = std::move(go);
}

void Form::followLink(const QString& control) {
    const auto it = links_.find(control);
    if (it != links_.end() && it->second) it->second();
}

void Form::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    if (onClose) onClose();
}

} // namespace forms
