#pragma once
// The bench screen: the block diagram with its eight numbered connection points, the wires between
// them, and the prompt bar at the top. Nothing is ever redrawn whole: a wire is erased by drawing
// its course again in black.
#include <span>

#include "dos/point.h"

namespace pamlab {

// The block diagram, in one pass at start.
void DrawBench();
// Fills the prompt bar (x 15..MaxX, y 0..30) white; leaves the colour black.
void ClearPromptBar();
// Fills the prompt bar black.
void BlackenPromptBar();

// The wires, named by the two points they join.
enum class Wire { W5_7, W1_6, W2_7, W3_6, W4_6, W1_8, W2_8, W3_8, W4_8 };
// The corners of a wire's course, from its first end to its other end.
std::span<const dos::Point> WireCourse(Wire wire);
// The lower course of 3-6 and 4-6: the corners from (102,215) on.
std::span<const dos::Point> LowerCourse(Wire wire);
// Draws the course through `corners` in `colour` (white draws, black erases); leaves that colour.
void DrawCourse(std::span<const dos::Point> corners, int colour);
inline void DrawWire(Wire wire, int colour) {
    DrawCourse(WireCourse(wire), colour);
}

// The dotted arrow from an instrument block down to its screen: two shafts at x `left` and
// `left` + 10 from y `top` to 280 and a head at (left + 5, 290); in `colour`, leaving solid lines.
void DrawScreenArrow(int left, int top, int colour);

// The code box (x 80..140, y 255..275), filled white: cleared for the next code.
void ClearCodeBox();

} // namespace pamlab
