#pragma once
// The flood fill of the DOS stand-in, on any picture: iterative scanline filling with an explicit
// stack of seeds, never recursive. It is the one fill of the stand-in: the graphics library fills
// the screen with it, and the stroked font checks its fill points with it, so that a point checked
// inside an outline fills inside the outline on the screen.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "dos/point.h"

namespace dos {

class AreaFill {
  public:
    // Fills the area of the width x height picture that is 4-connected to `seed` and not of the
    // `border` colour, whatever colour the fill itself paints: colour(x, y) reads a pixel and
    // paint(y, x1, x2) fills the columns x1..x2 (x1 <= x2) of row y, each pixel of the area exactly
    // once. False, with nothing painted, when the seed lies off the picture or on the border colour.
    template <class Colour, class Paint>
    bool fill(int width, int height, Point seed, std::uint8_t border, Colour&& colour, Paint&& paint) {
        const int W = width, H = height;
        if (seed.x < 0 || seed.y < 0 || seed.x >= W || seed.y >= H || colour(seed.x, seed.y) == border)
            return false;
        // Pixels already filled are marked, one bit per pixel, 64 pixels a word.
        seen_.assign((static_cast<std::size_t>(W) * H + 63) / 64, 0);
        std::uint64_t* const marks = seen_.data(); // a local, which the loops keep at hand
        auto seen = [&](int i) { return (marks[i >> 6] >> (i & 63)) & 1; };
        auto open = [&](int px, int py) { return !seen(py * W + px) && colour(px, py) != border; };

        std::vector<std::pair<int, int>> seeds;
        seeds.reserve(256);
        seeds.emplace_back(seed.x, seed.y);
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
                marks[i >> 6] |= std::uint64_t{1} << (i & 63);
            paint(sy, left, right);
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
        return true;
    }

  private:
    std::vector<std::uint64_t> seen_; // kept between fills: one no larger than the last allocates nothing
};

} // namespace dos
