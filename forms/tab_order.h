#pragma once
// The tab order of a window's controls.
#include <QWidget>

namespace forms {

// Puts `second` right after `first` in the window's focus chain. Unlike QWidget::setTabOrder this
// also places controls that take no focus themselves, such as a frame that holds controls: its
// place in the chain is where its controls come.
void chainAfter(QWidget* first, QWidget* second);

} // namespace forms
