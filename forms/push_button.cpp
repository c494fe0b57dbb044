#include "forms/push_button.h"

#include <QKeyEvent>

namespace forms {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Never a dialog's default button: only the focused button takes Enter.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

} // namespace forms
