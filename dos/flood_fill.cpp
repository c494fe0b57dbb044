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
    // One bit per pixel, 64 pixels a word.
    fillSeen_.assign(static_cast<std::size_t>(W) * H / 64, 0);
    auto seen = [&](int i) { return (fillSeen_[i >> 6] >> (i & 63)) & 1; };
    auto open = [&](int px, int py) { return !seen(py * W + px) && screen_.get(px, py) != wall; };

    std::vector<std::pair<int, int>> seeds;
    seeds.reserve(256);
    seeds.emplace_back(x, y);
    while (!seeds.empty()) {
        auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && open(left - 1, sy))
            --left;
        while (right < W - 1 && open(right + 1, sy))
            ++right;
        for (int i = sy * W + left; i <= sy * W + right; ++i)
            fillSeen_[i >> 6] |= std::uint64_t{1} << (i & 63);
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
