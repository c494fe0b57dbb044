// Every glyph of the stroked font at sizes 2, 4 and 8 and every glyph of the 8x8 font on one sheet,
// compared with the kept fixture glyph_sheet.png so that any change of a glyph is noticed. The sheet
// goes to $LAB_SNAPSHOT_DIR; after a deliberate change, copy glyph_sheet.new.png from there over
// the fixture.
#include "mini_raster.h"

#include <gtest/gtest.h>

#include "dos/image_diff.h"

#include <cstdlib>
#include <string>

namespace {

using fonts_test::Canvas;

constexpr int kWidth = 1600, kHeight = 880;

// One section of the sheet: the glyphs of one size side by side, each in a grey box of its advance
// and the text height, lines wrapped at the sheet's edge; returns the next free row.
int strokeSection(Canvas& c, int top, int size) {
    const auto& font = dos::StrokeFont::triplex();
    const int h = font.textHeight(size);
    int x = 10, y = top;
    for (int code = 32; code <= 254; ++code) {
        const std::string s(1, static_cast<char>(code));
        const int w = font.textWidth(s, size);
        if (x + w > kWidth - 10) x = 10, y += h + 4;
        c.frame(x, y, x + w - 1, y + h - 1, 8);
        std::vector<dos::Segment> segs;
        font.layout(s, x, y, size, dos::TextDir::Horizontal, segs);
        c.draw(segs, 15);
        if (auto p = font.fillPoint(static_cast<unsigned char>(code), x, y, size, dos::TextDir::Horizontal))
            c.floodFill(*p, 14, 15);
        x += w + 3;
    }
    return y + h + 12;
}

Canvas renderSheet() {
    Canvas c(kWidth, kHeight);
    int top = strokeSection(c, 10, 2);
    top = strokeSection(c, top, 4);
    top = strokeSection(c, top, 8);
    const auto& vga8 = dos::BitmapFont::vga8();
    for (int code = 0; code < 256; ++code)
        c.glyph(vga8, static_cast<unsigned char>(code), 10 + (code % 128) * 12, top + (code / 128) * 12, 7);
    return c;
}

TEST(GlyphSheet, MatchesTheKeptFixture) {
    const Canvas sheet = renderSheet();
    if (const char* dir = std::getenv("LAB_SNAPSHOT_DIR")) {
        EXPECT_TRUE(sheet.writePng(std::string(dir) + "/glyph_sheet.png"));
    }
    const dos::RgbImage now{kWidth, kHeight, sheet.rgb()};
    EXPECT_EQ(dos::differenceFromFixture(now, LAB_FONTS_FIXTURE_DIR "/glyph_sheet.png", "glyph_sheet"), "");
}

} // namespace
