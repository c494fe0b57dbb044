#include "dos/fonts/bitmap_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using dos::BitmapFont;

std::vector<std::uint8_t> rowsOf(const BitmapFont& f, unsigned char code) {
    return {f.rows(code), f.rows(code) + f.height()};
}

TEST(BitmapFont, KnownGlyphsSitAtTheirCp866Places) {
    const BitmapFont& f8 = BitmapFont::vga8();
    const BitmapFont& f16 = BitmapFont::vga16();
    EXPECT_EQ(f8.height(), 8);
    EXPECT_EQ(f16.height(), 16);
    EXPECT_EQ(rowsOf(f8, 'A'), (std::vector<std::uint8_t>{0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}));
    // "д" (0xA4) with its descender below the cell's baseline.
    EXPECT_EQ(rowsOf(f16, 0xA4), (std::vector<std::uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x3C, 0x6C, 0x6C,
                                                            0x6C, 0x6C, 0x6C, 0xFE, 0xC6, 0x82, 0x00, 0x00}));
    // "Б", "Г", "Д", "б" and "я" differ from every Latin letter.
    for (const BitmapFont* f : {&f8, &f16}) {
        for (unsigned char cyr : {0x81, 0x83, 0x84, 0xA1, 0xEF})
            for (int latin = 'A'; latin <= 'Z'; ++latin)
                EXPECT_NE(rowsOf(*f, cyr), rowsOf(*f, static_cast<unsigned char>(latin)));
        EXPECT_EQ(rowsOf(*f, ' '), std::vector<std::uint8_t>(f->height(), 0));
    }
}

TEST(BitmapFont, ArrowsAt24And25PointUpAndDown) {
    for (const BitmapFont* f : {&BitmapFont::vga8(), &BitmapFont::vga16()}) {
        auto up = rowsOf(*f, 24), down = rowsOf(*f, 25);
        ASSERT_NE(up, std::vector<std::uint8_t>(f->height(), 0));
        EXPECT_NE(up, down);
        // The widest row (the arrow head) lies in the upper half of the up arrow, the lower half of the down.
        auto widest = [](const std::vector<std::uint8_t>& r) {
            return std::max_element(r.begin(), r.end(),
                                    [](std::uint8_t a, std::uint8_t b) {
                                        return __builtin_popcount(a) < __builtin_popcount(b);
                                    }) -
                   r.begin();
        };
        EXPECT_LT(widest(up), f->height() / 2);
        EXPECT_GE(widest(down), f->height() / 2);
    }
}

} // namespace
