#include "forms/tab_order.h"

namespace forms {

void chainAfter(QWidget* first, QWidget* second) {
    // QWidget::setTabOrder leaves the chain as it is for a widget without focus; the policy is
    // lent for the move only.
    const Qt::FocusPolicy a = first->focusPolicy(), b = second->focusPolicy();
    if (a == Qt::NoFocus) first->setFocusPolicy(Qt::TabFocus);
    if (b == Qt::NoFocus) second->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(first, second);
    first->setFocusPolicy(a);
    second->setFocusPolicy(b);
}

} // namespace forms
