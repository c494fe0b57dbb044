#pragma once
// The second interleaving demonstration, "Побайтно": the four streams again, and under them the
// output line combining them in blocks of 8 bits per stream.
#include <cstdint>

namespace muxlab {

// The fixed picture: the header between a fade-out and a fade-in, then axes, labels and the two
// red marks between which the output block travels.
void ByteDemoScreen();
// Draws the screen and runs the animation until Esc or Enter; returns that key.
std::uint8_t ByteDemo();

} // namespace muxlab
