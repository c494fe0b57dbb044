#pragma once
// The pixels of a straight line between two points, both ends included: Bresenham's walk, one pixel
// for each step along the major axis. It is the one line of the DOS stand-in: the graphics library
// draws every line and every text stroke with it, and the font checks its fill points with it, so a
// point checked inside an outline is inside the outline on the screen.
//
// The pixels do not depend on the order of the ends: a line is always walked from its left end (its
// top end when steep), so a line drawn back in black erases itself and the shared stretch of two
// wires exactly.
#include <cstdlib>
#include <utility>

#include "dos/point.h"

namespace dos {

// True when the line runs more up and down than across (its major axis is y).
inline bool isSteep(Point a, Point b) {
    return std::abs(b.y - a.y) > std::abs(b.x - a.x);
}

// The number of the pixel `end` (one of the line's two ends) in the walk: 0 or the line's length
// along its major axis.
inline int walkStepOf(Point a, Point b, Point end) {
    const bool steep = isSteep(a, b);
    const Point first = (steep ? a.y > b.y : a.x > b.x) ? b : a;
    const int major = steep ? std::abs(b.y - a.y) : std::abs(b.x - a.x);
    return end == first ? 0 : major;
}

// Calls plot(x, y, step) for every pixel of the line, step counting from 0 along the walk.
template <class Plot> void walkLine(Point a, Point b, Plot&& plot) {
    const bool steep = isSteep(a, b);
    if (steep ? a.y > b.y : a.x > b.x) std::swap(a, b);
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    const int major = steep ? dy : dx, minor = steep ? dx : dy;
    int err = major / 2;
    int x = a.x, y = a.y;
    for (int i = 0; i <= major; ++i) {
        plot(x, y, i);
        err -= minor;
        if (err < 0) {
            err += major;
            if (steep)
                x += sx;
            else
                y += sy;
        }
        if (steep)
            y += sy;
        else
            x += sx;
    }
}

} // namespace dos
