// The flood fill: iterative scanline filling with an explicit stack of seeds, never recursive.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "dos/graph.h"

namespace dos {

void Graph::floodFill(int x, int y, int border) {
    checkPlanar();
    const auto wall = static_cast<std::uint8_t>(border & 15);
    if (!Surface::inside(x, y) || screen_.get(x, y) == wall) return;
    const std::uint8_t paint = fillPattern_ == EmptyFill ? 0 : fillColor_;
    constexpr int W = Surface::kWidth, H = Surface::kHeight;
    // Pixels already filled are marked, so the area is everything 4-connected to the seed that is
    // not of the border colour, whatever colour the fill itself paints.
    fillSeen_.assign(static_cast<std::size_t>(W) * H, 0);
    auto open = [&](int px, int py) { return !fillSeen_[py * W + px] && screen_.get(px, py) != wall; };

    std::vector<std::pair<int, int>> seeds;
    seeds.reserve(256);
    seeds.emplace_back(x, y);
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(left - 1, sy)) --left;
        while (right < W - 1 && open(right + 1, sy)) ++right;
        std::memset(fillSeen_.data() + sy * W + left, 1, static_cast<std::size_t>(right - left + 1));
        screen_.fillSpan(sy, left, right, paint);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= H) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) seeds.emplace_back(px, ny);
                inRun = o;
            }
        }
    }
    screen_.touch();
}

} // namespace dos
