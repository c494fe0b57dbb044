#pragma once
// What the monitor shows: the indexed screen seen through the palette registers and the DAC.
#include <array>
#include <cstdint>

#include "dos/surface.h"
#include "dos/vga.h"

namespace dos {

// 0x00RRGGBB of each of the 16 screen colours, and of the border as the 17th.
std::array<std::uint32_t, 17> screenColours(const Vga& vga);
// The whole frame as 0x00RRGGBB words, row by row.
void convertFrame(const Surface& screen, const Vga& vga, std::uint32_t* out);
// The whole frame as RGB bytes (for PNG files).
void convertFrameRgb(const Surface& screen, const Vga& vga, std::uint8_t* out);

} // namespace dos
