#include "dos/frame.h"

namespace dos {
namespace {

std::uint32_t toXrgb(Rgb6 c) {
    auto eight = [](std::uint8_t v) { return static_cast<std::uint32_t>((v << 2) | (v >> 4)); };
    return eight(c.r) << 16 | eight(c.g) << 8 | eight(c.b);
}

} // namespace

std::array<std::uint32_t, 17> screenColours(const Vga& vga) {
    std::array<std::uint32_t, 17> lut{};
    for (int i = 0; i < 16; ++i) lut[i] = toXrgb(vga.dac(vga.paletteRegister(i)));
    lut[16] = toXrgb(vga.dac(vga.border()));
    return lut;
}

void convertFrame(const Surface& screen, const Vga& vga, std::uint32_t* out) {
    const auto lut = screenColours(vga);
    const std::uint8_t* in = screen.data();
    for (int i = 0; i < Surface::kWidth * Surface::kHeight; ++i) out[i] = lut[in[i] & 15];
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
