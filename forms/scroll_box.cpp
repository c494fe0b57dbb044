/*
 * Holds controls on a content widget and moves the view as the focus moves among them. The
 * controls are placed on content() first; fitContent then sizes it, since the scroll area does not
 * resize its widget. The application's focus signal drives scrollInView.
 */
#include "forms/scroll_box.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace forms {

ScrollBox::ScrollBox(QWidget* parent) : QScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    verticalScrollBar()->setTracking(true);
    auto* area = new QWidget;
    area->setAutoFillBackground(true);
    setWidget(area);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content()->isAncestorOf(now)) scrollInView(now);
    });
}

void ScrollBox::fitContent() {
    QRect extent;
    for (QWidget* w : content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        extent |= w->geometry();
    // QRect::right() is left + width - 1, hence the 1: a control at 10, 200 wide, gives 210.
    // Without controls the size is 0 by 0.
    content()->resize(extent.right() + 1, extent.bottom() + 1);
}

int ScrollBox::position() const {
    return verticalScrollBar()->value();
}

void ScrollBox::scrollInView(QWidget* control) {
    const int top = control->mapTo(content(), QPoint(0, 0)).y();
    const int bottom = top + control->height();
    const int view = viewport()->height();
    int pos = position();
    // With a view 100 high at 0, a control from 150 to 180 gives 80; one from 150 to 290 gives
    // min(190, 150) = 150.
    if (top < pos)
        pos = top;
    else if (bottom > pos + view)
        pos = std::min(bottom - view, top);
    verticalScrollBar()->setValue(pos);
}

bool ScrollBox::focusNextPrevChild(bool next) {
    // The window moves the focus; the box's focus-in rule scrolls.
    return QWidget::focusNextPrevChild(next);
}

} // namespace forms
