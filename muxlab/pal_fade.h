#pragma once
// PalFade: the palette unit of muxlab. FadeOut dims the 16 screen colours and the border to black,
// FadeIn brings back what the last FadeOut read; each of the 33 steps of a fade writes its colours
// to the VGA's DAC at the start of its own vertical retrace, so a fade lasts 33 display frames.
// On an adapter that is not a VGA both return at once and change nothing.
#include <array>
#include <cstdint>

#include "dos/vga.h"

namespace muxlab {

// Unit start-up: sets the VGA flag when the video BIOS offers the display-combination service.
void DetectVga();

// The colour tables have room for the whole 64-entry range the scaling runs over; only the first
// 17 (16 palette registers and the border) are read from the DAC or written to it.
inline constexpr int kDacEntries = 17;
using ColourTable = std::array<dos::Rgb6, 64>;

// Reads the palette registers with the border register, then the colours of the DAC entries they select.
void SaveDac();
// Writes the saved colours scaled by level / 64 (0..64), rounded down.
void ScaleDac(int level);
// Writes the first 17 triples of `table` to the selected DAC entries at the next vertical retrace.
void SetDac(const ColourTable& table);

void FadeOut();
void FadeIn();

} // namespace muxlab
