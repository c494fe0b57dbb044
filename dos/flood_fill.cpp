// The graphics library's flood fill: the stand-in's one fill (dos/flood_fill.h) on the screen.
#include "dos/flood_fill.h"

#include "dos/graph.h"

namespace dos {

void Graph::floodFill(int x, int y, int border) {
    checkPlanar();
    const auto wall = static_cast<std::uint8_t>(border & 15);
    const std::uint8_t paint = fillPattern_ == EmptyFill ? 0 : fillColor_;
    // The screen as a local, which the fill's loops then keep at hand rather than read again.
    Surface& screen = screen_;
    const bool filled = fill_.fill(
        Surface::kWidth, Surface::kHeight, {x, y}, wall, [&](int px, int py) { return screen.get(px, py); },
        [&](int py, int x1, int x2) { screen.fillSpan(py, x1, x2, paint); });
    if (filled) screen.touch();
}

} // namespace dos
