#pragma once
// What the monitor shows: the indexed screen seen through the palette registers and the DAC.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dos/surface.h"
#include "dos/vga.h"

namespace dos {

// 0x00RRGGBB of each of the 16 screen colours, and of the border as the 17th.
std::array<std::uint32_t, 17> screenColours(const Vga& vga);
// The whole frame as 0x00RRGGBB words, row by row.
void convertFrame(const Surface& screen, const Vga& vga, std::uint32_t* out);
// The whole frame as RGB bytes (for PNG files).
void convertFrameRgb(const Surface& screen, const Vga& vga, std::uint8_t* out);

// Screen rows to 32-bit pixels through the 16 screen colours (as the target stores them), each pixel
// repeated `scale` times across; two screen pixels per table look-up.
class RowScaler {
  public:
    // Builds the table; nothing to do when neither the colours nor the scale changed.
    void setup(const std::uint32_t* colours, int scale);
    // Columns x1..x2 of `row` into scale * (x2 - x1 + 1) words at `out`, and the same on the
    // scale - 1 rows below it (`pitch` words apart).
    void convert(const std::uint8_t* row, int x1, int x2, std::uint32_t* out, std::ptrdiff_t pitch) const;

  private:
    int scale_ = 0;
    std::array<std::uint32_t, 16> colours_{};
    std::vector<std::uint32_t> pairs_; // for each pair of indices (first | second << 4): 2 * scale words
};

} // namespace dos
