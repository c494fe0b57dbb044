#pragma once
// The four digital streams of the interleaving demonstrations and tasks: their bits, the rows and
// colours they are drawn in, a bit drawn as a pulse, and the animation the two demonstrations share.
#include <array>
#include <cstdint>

#include "muxlab/shell.h"

namespace muxlab {

inline constexpr int kStreamCount = 4, kStreamPositions = 18;

// Where stream s (1..4) is drawn: its colour, its label "s", the baseline of its pulses, its axis.
struct StreamRow {
    int colour, labelY, baseline, axisY;
};
inline constexpr std::array<StreamRow, kStreamCount> kStreamRows{{
    {Green, 170, 195, 200},
    {Cyan, 220, 245, 250},
    {Red, 270, 295, 300},
    {Magenta, 320, 345, 350},
}};
// The combined output line; each of its bits in the colour of the stream it comes from.
inline constexpr int kOutputBaseline = 445, kOutputAxisY = 450;
// x of the left edge of the newest bit when a column has just entered.
inline constexpr int kFirstWaveX = 40;

// StreamBits[s - 1][p]: bit p of stream s; position 1 is the oldest bit on screen.
extern std::array<std::array<std::uint8_t, kStreamPositions>, kStreamCount> StreamBits;
// Bit columns in play, x of the newest bit's left edge, pause per frame (ms), and in the second
// demonstration the columns since the output block last started over.
extern int ColumnCount, WaveX, FrameDelay, BlockCount;

// A random bit: the run time's random real rounded.
std::uint8_t RandomBit();
// From the pen on the baseline at the left edge of a cell 2w wide: a pulse 35 pixels high for 1,
// 5 pixels for 0, over the cell's first half; the pen ends at the cell's right edge.
void DrawBit(int bit, int w);
// Light-grey axes of the four streams and of the output, from x 30 to `right`, with ticks 3 pixels
// down at x = 40 + tickStep k, k = 0 .. lastTick.
void DrawStreamAxes(int right, int tickStep, int lastTick);
// The labels "1" to "4", Triplex size 4, each in its stream's colour.
void DrawStreamLabels();

// One demonstration's animation: how its columns are laid out and what its output line shows.
struct Animation {
    int w;                // half the width of an input bit
    int shownColumns;     // columns drawn of each stream
    int lastWaveX;        // past it a new column enters
    int maxColumns;       // past it the oldest column is dropped
    int bandRight;        // right edge of the bands erased after each frame
    int outputLeft;       // left edge of the output band erased after each frame
    bool countsBlocks;    // a new column counts in BlockCount
    void (*drawOutput)(); // the output line of the frame
};

// The animation from its first column at the speed of 20 ms a frame, frame after frame, until Esc
// or Enter is read; Left and Right change the speed. Returns the key that ended it.
std::uint8_t Animate(const Animation& a);

} // namespace muxlab
