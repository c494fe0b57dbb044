#pragma once
// The pixels of a straight line between two points, both ends included: the classic Bresenham
// walk, 8-connected, the same pixels for the same ends. The font uses it to check its fill points;
// anything that rasterises the font's segments may use it too.
#include "dos/fonts/stroke_font.h"

#include <cstdlib>

namespace dos {

template <class Plot> void walkLine(Point a, Point b, Plot&& plot) {
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(a.x, a.y);
        if (a.x == b.x && a.y == b.y) return;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            a.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            a.y += sy;
        }
    }
}

} // namespace dos
