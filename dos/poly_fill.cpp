// The polygon fill: row by row, the pixels between the crossings of a closed polygon's edges
// (even-odd rule), sparing the pixels of a border colour.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dos/graph.h"

namespace dos {

void Graph::fillPolygon(std::span<const Point> corners, int border) {
    checkPlanar();
    if (corners.size() < 3) return;
    const auto wall = static_cast<std::uint8_t>(border & 15);
    const std::uint8_t paint = fillPattern_ == EmptyFill ? 0 : fillColor_;
    int top = corners[0].y, bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, Surface::kHeight - 1);
    std::vector<double> crossings;
    const std::size_t n = corners.size();
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = corners[i], b = corners[(i + 1) % n];
            // Each edge holds the rows from its upper end to just above its lower end, so that a
            // corner between two edges is crossed once.
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
            crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x1 = std::max(static_cast<int>(std::ceil(crossings[i] - 1e-9)), 0);
            const int x2 =
                std::min(static_cast<int>(std::floor(crossings[i + 1] + 1e-9)), Surface::kWidth - 1);
            for (int x = x1; x <= x2; ++x)
                if (screen_.get(x, y) != wall) screen_.set(x, y, paint);
        }
    }
    screen_.touch();
}

} // namespace dos
