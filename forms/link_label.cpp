/*
 * Turns a left-button press and release on a label into a clicked signal.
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
    // The press must have begun here and the release must fall inside the label, so dragging off
    // before letting go cancels the click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    // Emitted last, once the press state is cleared and the event accepted.
    if (click && isEnabled()) emit clicked();
}

LinkLabel* makeLink(QWidget* parent, const QString& objectName, const QString& text, int x, int y) {
    auto* l = new LinkLabel(text, parent);
    l->setObjectName(objectName);
    l->move(x, y);
    return l;
}

} // namespace forms
