/*
 * Turns the screen's colour indices into pixels to show or save. screenColours resolves the
 * palette registers and the DAC into a small table once per call, and the two frame converters
 * then only index that table. RowScaler works from colours handed in by its caller, so setup has
 * to run before convert, and again when the colours or the scale change. convertFrame and
 * RowScaler look pixels up in pairs, with the left pixel in the low four bits of the table index
 * and the right one in the next four.
 */
#include "dos/frame.h"

#include <algorithm>
#include <cstring>

namespace dos {
namespace {

// Widens each 6-bit level to 8 bits by repeating its top two bits at the bottom, so 63 becomes 252
// | 3 = 255 and 0 stays 0; the shift alone would leave full white at 252.
std::uint32_t toXrgb(Rgb6 c) {
    auto eight = [](std::uint8_t v) { return static_cast<std::uint32_t>((v << 2) | (v >> 4)); };
    return eight(c.r) << 16 | eight(c.g) << 8 | eight(c.b);
}

// The middle of a row, two screen pixels (2 * Scale words) per look-up stored on each of `Rows`
// rows, the rest of the Scale rows copied; `n` is even.
template <int Scale, int Rows>
void scalePairs(const std::uint8_t* in, int n, const std::uint32_t* pairs, std::uint32_t* out,
                std::ptrdiff_t pitch) {
    constexpr int kWords = 2 * Scale;
    std::uint32_t* o = out;
    for (int i = 0; i < n; i += 2, o += kWords) {
        const std::uint32_t* two = pairs + ((in[i] & 15) | (in[i + 1] & 15) << 4) * kWords;
        for (int k = 0; k < Rows; ++k)
            std::memcpy(o + k * pitch, two, kWords * sizeof(std::uint32_t));
    }
    // The source is the finished first row, so this has to follow the look-up loop. With Scale 4
    // and Rows 1, rows 1 to 3 are copied.
    for (int k = Rows; k < Scale; ++k)
        std::memcpy(out + k * pitch, out, static_cast<std::size_t>(n) * Scale * sizeof(std::uint32_t));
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
            // Copying the words in memory order keeps the left pixel first whatever the byte
            // order. Left 2 and right 5 land at 2 | 5 << 4 = 82.
            const std::uint32_t word[2] = {lut[a], lut[b]};
            std::memcpy(&pairs[a | b << 4], word, 8);
        }
    const std::uint8_t* in = screen.data();
    for (int i = 0; i < Surface::kWidth * Surface::kHeight; i += 2) {
        const std::uint64_t two = pairs[(in[i] & 15) | (in[i + 1] & 15) << 4];
        std::memcpy(out + i, &two, 8);
    }
}

void RowScaler::setup(const std::uint32_t* colours, int scale) {
    scale = std::max(scale, 1);
    // scale_ starts at 0 while scale is at least 1 here, so the first call cannot return early
    // with an empty table.
    if (scale == scale_ && std::equal(colours_.begin(), colours_.end(), colours)) return;
    scale_ = scale;
    std::copy_n(colours, 16, colours_.begin());
    pairs_.resize(static_cast<std::size_t>(256) * 2 * scale);
    for (int pair = 0; pair < 256; ++pair) {
        std::uint32_t* p = pairs_.data() + static_cast<std::size_t>(pair) * 2 * scale;
        std::fill_n(p, scale, colours_[pair & 15]);
        std::fill_n(p + scale, scale, colours_[pair >> 4]);
    }
}

void RowScaler::convert(const std::uint8_t* row, int x1, int x2, std::uint32_t* out,
                        std::ptrdiff_t pitch) const {
    const int s = scale_;
    // Writes one pixel as an s by s block and, through the captured reference, moves out past it.
    auto single = [&](int x) {
        for (int k = 0; k < s; ++k)
            std::fill_n(out + k * pitch, s, colours_[row[x] & 15]);
        out += s;
    };
    // A leading odd column goes alone, as does a last one without a partner. For columns 3 to 8,
    // column 3 is written first, n is 4 for columns 4 to 7, and column 8 ends the row.
    if (x1 & 1) single(x1++);
    const int n = (x2 - x1 + 1) & ~1; // pairs from x1
    const std::uint8_t* in = row + x1;
    switch (s) {
    case 1:
        scalePairs<1, 1>(in, n, pairs_.data(), out, pitch);
        break;
    case 2:
        scalePairs<2, 2>(in, n, pairs_.data(), out, pitch);
        break;
    case 3:
        scalePairs<3, 3>(in, n, pairs_.data(), out, pitch);
        break;
    case 4:
        scalePairs<4, 1>(in, n, pairs_.data(), out, pitch);
        break;
    default: // the first row by look-ups, the others copied
        for (int i = 0; i < n; i += 2)
            std::copy_n(pairs_.data() + ((in[i] & 15) | (in[i + 1] & 15) << 4) * 2 * s, 2 * s, out + i * s);
        for (int k = 1; k < s; ++k)
            std::copy_n(out, static_cast<std::ptrdiff_t>(n) * s, out + k * pitch);
    }
    out += static_cast<std::ptrdiff_t>(n) * s;
    if (x1 + n <= x2) single(x2);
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
