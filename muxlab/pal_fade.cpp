/*
 * Fades the screen by rewriting the VGA's colour entries with scaled copies of a saved set.
 * FadeOut takes that set before its first step and FadeIn reuses it, so a FadeOut must come before
 * a FadeIn. While vgaFlag is false, saving and scaling do nothing.
 */
#include "muxlab/pal_fade.h"

#include "dos/dos.h"

namespace muxlab {
namespace {

bool vgaFlag = false;
std::array<std::uint8_t, kDacEntries> paletteRegisters{}; // DAC entry selected by each register
ColourTable savedColours{};
ColourTable workingColours{};

constexpr std::uint8_t kDisplayCombinationService = 0x1A;

// At level 32 a component of 63 gives 2016 >> 6 = 31; at level 64 it comes back unchanged.
std::uint8_t Scale(std::uint8_t component, int level) {
    return static_cast<std::uint8_t>((component * level) >> 6);
}

} // namespace

void DetectVga() {
    vgaFlag = false;
    if (dos::BiosDisplayCombination() == kDisplayCombinationService) vgaFlag = true;
}

void SaveDac() {
    if (!vgaFlag) return;
    paletteRegisters = dos::BiosReadPaletteRegisters();
    for (int i = 0; i < kDacEntries; ++i) {
        // The DAC moves on by itself after each component, so red, green and blue must be read in
        // this order.
        dos::OutPortB(dos::kDacReadIndex, paletteRegisters[i]);
        savedColours[i].r = dos::InPortB(dos::kDacData);
        savedColours[i].g = dos::InPortB(dos::kDacData);
        savedColours[i].b = dos::InPortB(dos::kDacData);
    }
}

void SetDac(const ColourTable& table) {
    dos::WaitRetrace();
    for (int i = 0; i < kDacEntries; ++i) {
        dos::OutPortB(dos::kDacWriteIndex, paletteRegisters[i]);
        dos::OutPortB(dos::kDacData, table[i].r);
        dos::OutPortB(dos::kDacData, table[i].g);
        dos::OutPortB(dos::kDacData, table[i].b);
    }
}

void ScaleDac(int level) {
    if (!vgaFlag) return;
    for (std::size_t i = 0; i < workingColours.size(); ++i) {
        const dos::Rgb6& c = savedColours[i];
        workingColours[i] = {Scale(c.r, level), Scale(c.g, level), Scale(c.b, level)};
    }
    SetDac(workingColours);
}

void FadeOut() {
    // Has to precede the dimming; on a screen already faded out it would save black.
    SaveDac();
    for (int level = 64; level >= 0; level -= 2)
        ScaleDac(level);
}

void FadeIn() {
    for (int level = 0; level <= 64; level += 2)
        ScaleDac(level);
}

} // namespace muxlab
