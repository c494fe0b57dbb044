/*
 * Makes a text label act on a full left click: a press arms it, a release inside it emits clicked.
 */
#include "forms/link_label.h"

#include "forms/label.h"
#include "forms/ui_font.h"

#include <QMouseEvent>

namespace forms {

LinkLabel::LinkLabel(const QString& text, QWidget* parent, int pixelSize) : QLabel(text, parent) {
    QFont f = uiFont(pixelSize);
    f.setUnderline(true);
    setFont(f);
    setTextColor(this, Qt::black);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    adjustSize();
}

void LinkLabel::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    // Emitted last, with pressed_ already reset, so a slot that destroys the label leaves nothing
    // here to touch it.
    if (click && isEnabled()) emit clicked();
}

} // namespace forms
