#pragma once
// The first interleaving demonstration, "Посимвольно": four streams of random bits moving to the
// right, and under them the output line combining them bit by bit.
#include <cstdint>

namespace muxlab {

// The fixed picture, drawn between a fade-out and a fade-in.
void BitDemoScreen();
// Clears LeftToMenu, draws the screen and runs the animation until Esc (which sets LeftToMenu) or
// Enter; returns that key.
std::uint8_t BitDemo();

} // namespace muxlab
