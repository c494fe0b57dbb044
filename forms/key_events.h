#pragma once
// Key-down, click and double-click handlers for any control, run before the control handles the event.
// The Tab key (with or without Shift) only moves the focus on and runs no key-down handler.
#include <functional>

class QWidget;

namespace forms {

void onKeyDown(QWidget* control, std::function<void()> handler);
void onDoubleClick(QWidget* control, std::function<void()> handler);
// A click with the mouse into the control (run as the button is released).
void onClick(QWidget* control, std::function<void()> handler);

} // namespace forms
