#pragma once
// The activation of a window as the class library reports it: a window is activated when it
// becomes the program's active window while another window of the program was the active one
// before (or none yet). Leaving for another program and coming back to the same window is no
// activation.
#include <QWidget>

#include <functional>

namespace forms {

// Runs `handler` at each activation of the top-level `window`, for as long as it lives.
void onActivation(QWidget* window, std::function<void()> handler);

} // namespace forms
