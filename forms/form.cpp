/*
 * Runs the life of a top-level window: framing, placing, showing, modal waiting and passing
 * activation on. A frame setter records how the window is to be placed, and the show and move
 * events finish that work once the platform can tell the real frame. Showing goes through
 * showActivated(), whether a window replaces another in goOn() or blocks its caller in
 * showModal(). Hiding ends a modal wait and, if the window was active, passes activation to
 * another form. Links tie a control's name to an action run on request.
 */
#include "forms/form.h"

#include "forms/layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>

#include <stdexcept>

namespace forms {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

// Qt hides a visible window when its flags change, so this belongs before the first show.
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
    // Until the real frame is known, the usual frame is assumed.
    resize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
    outerSize_ = QSize(outerWidth, outerHeight);
    move(left, top);
    centreOnShow_ = false;
    placed_ = true;
}

void Form::showEvent(QShowEvent* e) {
    // Centred on the first show only; a later show keeps the place the window has by then.
    if (!placed_ && centreOnShow_) {
        placed_ = true;
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect area = s->availableGeometry();
            move(area.center().x() - (width() + kFrameWidth) / 2,
                 area.center().y() - (height() + kFrameHeight) / 2);
        }
    }
    QWidget::showEvent(e);
    fitOuterSize();
}

void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    fitOuterSize();
}

// Turns the wanted outer size into a client size: 800x600 with a frame of 8x30 gives a client of
// 792x570. Called from both show and move events, since the frame may become known only after the
// show.
void Form::fitOuterSize() {
    if (!outerSize_.isValid() || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0) return; // no frame known (yet)
    const QSize client = outerSize_ - frame;
    // Cleared before the resize, so that events it causes find nothing to do and a size the user
    // chooses later stays.
    outerSize_ = QSize(); // once
    if (client != size()) resize(client);
}

QWidget* Form::firstTabControl() const {
    // The focus chain is a ring, so coming back to the form means that nothing was found.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(const_cast<Form*>(this)))
            return w;
    }
    return nullptr;
}

void Form::showActivated() {
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        // A window that stays on top stays above the one raised, with or without a window manager.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) w->raise();
    }
    activateWindow();
    if (QWidget* w = firstTabControl()) w->setFocus(Qt::ActiveWindowFocusReason);
}

// FormShow() runs before the next window is visible, FormActivate() after it is shown with its
// focus set.
void Form::goOn(Form* next) {
    hide();
    next->FormShow();
    next->showActivated();
    next->FormActivate();
}

void Form::showModal() {
    if (isVisible()) return; // a window already shown cannot become modal
    // Guarded, because that window may be destroyed while the loop runs.
    const QPointer<QWidget> before = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modalLoop_ = &loop;
    showActivated();
    // If the window was hidden again during showActivated(), its exit() came before exec() and
    // would be lost, leaving the loop waiting for good.
    if (isVisible()) loop.exec(QEventLoop::DialogExec);
    // The loop is local, so a later hide must not reach it.
    modalLoop_ = nullptr;
    if (before && before != this && before->isVisible()) before->activateWindow();
}

void Form::setVisible(bool visible) {
    // The active window hidden by the program: the platform activates the program's window that
    // was active before it. (Qt has let go of the active window by the time the hide event comes.)
    const bool handBack = !visible && isActiveWindow();
    QWidget::setVisible(visible);
    if (handBack && !isVisible()) handActivationBack();
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (modalLoop_) modalLoop_->exit();
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    static unsigned long long activations = 0;
    // The counter is shared by all forms, so a higher stamp means a later activation: with A at 1,
    // B at 2 and C at 3, hiding C activates B.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) activeSince_ = ++activations;
}

void Form::handActivationBack() {
    Form* back = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Form*>(w);
        if (f && f != this && f->isVisible() && !f->isMinimized() &&
            (!back || f->activeSince_ > back->activeSince_))
            back = f;
    }
    if (back) back->activateWindow();
}

// The control must already exist under this object name; a second call for the same name replaces
// the action.
void Form::setLink(const QString& control, std::function<void()> go) {
    if (!findChild<QWidget*>(control))
        throw std::logic_error(windowFault(this, control, "no such control to link"));
    links_[control] = std::move(go);
}

void Form::followLink(const QString& control) {
    const auto it = links_.find(control);
    if (it == links_.end() || !it->second)
        throw std::logic_error(windowFault(this, control, "a link that nothing is wired to"));
    it->second();
}

void Form::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // Runs while the window is still shown, as Qt hides it only after the close event returns.
    if (onClose) onClose();
}

} // namespace forms
