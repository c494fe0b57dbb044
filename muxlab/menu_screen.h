#pragma once
// The main menu: the screen with its four items, and the key loop that moves the frame over them.
namespace muxlab {

// Draws the menu screen between a fade-out and a fade-in; reads no key.
void MenuScreen();
// The frame on item 1, then Up and Down move it until Enter. Returns when "Начало работы" is
// chosen; the viewers bring the menu back; Esc and "Выход" close the graphics and end the program.
void MenuKeyLoop();

inline constexpr int kMenuItems = 4;
// Frame of item k (1..4): (110, 45 + 50 (k - 1)) - (520, 95 + 50 (k - 1)).
inline constexpr int kFrameLeft = 110, kFrameRight = 520, kFrameTop = 45, kFrameBottom = 95, kFrameStep = 50;

} // namespace muxlab
