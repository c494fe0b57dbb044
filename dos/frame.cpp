#include "dos/frame.h"

#include <cstring>

namespace dos {
namespace {

std::uint32_t toXrgb(Rgb6 c) {
    auto eight = [](std::uint8_t v) { return static_cast<std::uint32_t>((v << 2) | (v >> 4)); };
    return eight(c.r) << 16 | eight(c.g) << 8 | eight(c.b);
}

} // namespace

std::array<std::uint32_t, 17> screenColours(const Vga& vga) {
    std::array<std::uint32_t, 17> lut{};
    for (int i = 0; i < 16; ++i)
        lut[i] = toXrgb(vga.dac(vga.paletteRegister(i)));
    lut[16] = toXrgb(vga.dac(vga.border()));
    return lut;
}

void convertFrame(const Surface& screen, const Vga& vga, std::uint32_t* out) {
    const auto lut = screenColours(vga);
    // Two pixels at a time through a table of all 256 colour pairs.
    std::array<std::uint64_t, 256> pairs;
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) {
            const std::uint32_t word[2] = {lut[a], lut[b]};
            std::memcpy(&pairs[a | b << 4], word, 8);
        }
    const std::uint8_t* in = screen.data();
    for (int i = 0; i < Surface::kWidth * Surface::kHeight; i += 2) {
        const std::uint64_t two = pairs[(in[i] & 15) | (in[i + 1] & 15) << 4];
        std::memcpy(out + i, &two, 8);
    }
}

void convertFrameRgb(const Surface& screen, const Vga& vga, std::uint8_t* out) {
    const auto lut = screenColours(vga);
    const std::uint8_t* in = screen.data();
    for (int i = 0; i < Surface::kWidth * Surface::kHeight; ++i) {
        const std::uint32_t c = lut[in[i] & 15];
        out[3 * i] = static_cast<std::uint8_t>(c >> 16);
        out[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
        out[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
}

} // namespace dos
