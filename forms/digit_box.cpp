#include "forms/digit_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace forms {

DigitBox::DigitBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(1);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), this));
    setTextMargins(-2, 0, -2, 0); // room for a digit in a box 13 pixels wide
    setAlignment(Qt::AlignCenter);
}

void DigitBox::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    if (typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 128 &&
        !(e->modifiers() & Qt::ControlModifier)) {
        setText(typed);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
        clear();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e); // cursor keys and the like move nothing in one position
}

void DigitBox::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    if (!text().isEmpty()) return;
    // The empty position of the mask.
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("_"));
}

} // namespace forms
