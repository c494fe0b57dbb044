// Text through the graphics primitives: placement, erasure, directions, the closed "1", and the
// glyph sheets kept as fixtures.
#include "dos/frame.h"
#include "dos/image_diff.h"
#include "dos_test.h"

namespace dos::test {
namespace {

using TextTest = DosTest;

struct Box {
    int x1 = 640, y1 = 480, x2 = -1, y2 = -1;
};
// The box of the screen's pixels that `in` holds.
Box boxWhere(const std::function<bool(int, int)>& in) {
    Box b;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (in(x, y)) b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
    return b;
}
Box inkBox(const Machine& m, int c) {
    return boxWhere([&](int x, int y) { return m.screen.get(x, y) == c; });
}

TEST_F(TextTest, StrokedTextSitsBelowAndRightOfItsCorner) {
    SetTextStyle(TriplexFont, HorizDir, 4);
    SetColor(7);
    OutTextXY(100, 190, "ПРОГРАММНОГО");
    const Box caps = inkBox(m, 7);
    EXPECT_GE(caps.x1, 100);
    EXPECT_LE(caps.x2, 100 + TextWidth("ПРОГРАММНОГО"));
    EXPECT_NEAR(caps.y1, 190 + 8, 2);  // capital tops
    EXPECT_NEAR(caps.y2, 190 + 30, 2); // the baseline
    ClearDevice();
    OutTextXY(100, 190, "программного обеспечения");
    const Box lower = inkBox(m, 7);
    EXPECT_LE(lower.y2, 190 + 35); // descenders
    EXPECT_NEAR(TextWidth("о"), 18, 3);
    EXPECT_NEAR(TextWidth(" "), 16, 3);
}

TEST_F(TextTest, RedrawingInBlackErasesTextExactly) {
    SetFillStyle(SolidFill, 7);
    Bar(22, 70, 618, 408);
    const auto panel = backend.frame();
    SetTextStyle(TriplexFont, HorizDir, 3);
    SetColor(0);
    OutTextXY(25, 370, "Сейчас вам предлагается решить задачу.");
    SetColor(15);
    SetTextStyle(TriplexFont, HorizDir, 4);
    OutTextXY(300, 300, "период ВС");
    EXPECT_NE(backend.frame(), panel);
    SetColor(7);
    OutTextXY(300, 300, "период ВС");
    SetTextStyle(TriplexFont, HorizDir, 3);
    OutTextXY(25, 370, "Сейчас вам предлагается решить задачу.");
    EXPECT_EQ(describeFrameDifference(backend.frame(), panel), "");
    // The default font too; it is transparent, so redrawing in the panel colour restores the panel.
    SetTextStyle(DefaultFont, HorizDir, 1);
    SetColor(0);
    OutTextXY(40, 80, "U:1дел-0.1В ↑↓");
    EXPECT_EQ(count(7, 40, 80, 40 + 8 * 14 - 1, 87) + count(0, 40, 80, 40 + 8 * 14 - 1, 87), 8 * 8 * 14);
    EXPECT_GT(count(0, 40, 80, 40 + 8 * 14 - 1, 87), 0);
    SetColor(7);
    OutTextXY(40, 80, "U:1дел-0.1В ↑↓");
    EXPECT_EQ(describeFrameDifference(backend.frame(), panel), "");
}

TEST_F(TextTest, DefaultFontKeepsToItsCellsAndArrowsAreItsCodes24And25) {
    SetColor(15);
    OutTextXY(8, 16, "↑↓");
    EXPECT_EQ(ToCp866("↑a↓"), std::string("\x18"
                                          "a\x19"));
    const Box b = inkBox(m, 15);
    EXPECT_GE(b.x1, 8);
    EXPECT_LE(b.x2, 23);
    EXPECT_GE(b.y1, 16);
    EXPECT_LE(b.y2, 23);
    EXPECT_EQ(TextWidth("abc"), 24);
    EXPECT_EQ(TextHeight("abc"), 8);
}

TEST_F(TextTest, VerticalTextRunsUpwardsFromBelowItsCorner) {
    SetTextStyle(TriplexFont, VertDir, 4);
    SetColor(10);
    OutTextXY(313, 205, "Тз");
    const Box b = inkBox(m, 10);
    SetTextStyle(TriplexFont, HorizDir, 4);
    const int w = TextWidth("Тз"), h = TextHeight("Тз");
    EXPECT_GE(b.x1, 313);
    EXPECT_LE(b.x2, 313 + h);
    EXPECT_GE(b.y1, 205);
    EXPECT_LE(b.y2, 205 + w);
    ClearDevice();
    OutTextXY(313, 205, "Тз");
    const Box flat = inkBox(m, 10);
    // Turned a quarter counter-clockwise: the extents swap, the glyph tops face left.
    EXPECT_EQ(b.x2 - b.x1, flat.y2 - flat.y1);
    EXPECT_EQ(b.y2 - b.y1, flat.x2 - flat.x1);
    EXPECT_EQ(b.x1 - 313, flat.y1 - 205);
}

TEST_F(TextTest, TheClosedOneFillsExactlyInsideTheNumberBox) {
    SetFillStyle(SolidFill, 4);
    Bar(20, 5, 80, 90);
    SetColor(12);
    Rectangle(20, 5, 80, 90);
    SetColor(14);
    SetTextStyle(TriplexFont, HorizDir, 8);
    OutTextXY(35, 0, "1");
    const Box outline = inkBox(m, 14);
    EXPECT_GT(outline.x1, 20);
    EXPECT_LT(outline.x2, 80);
    EXPECT_GT(outline.y1, 5);
    EXPECT_LT(outline.y2, 90);
    const int strokes = count(14);
    const auto p = GlyphFillPoint("1", 35, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(GetPixel(p->x, p->y), 4);
    const auto before = backend.frame();
    SetFillStyle(SolidFill, 14);
    FloodFill(p->x, p->y, 14);
    // The inside of the outline turned yellow; nothing outside it did.
    EXPECT_GT(count(14), strokes + 100);
    EXPECT_EQ(inkBox(m, 14).x1, outline.x1);
    EXPECT_EQ(inkBox(m, 14).y2, outline.y2);
    EXPECT_EQ(count(4) + count(14), 59 * 84);
    EXPECT_EQ(count(12), 2 * 61 + 2 * 84);
    // The fill covers the stem from near the top to the foot; the demonstration's own seed (54,70)
    // lies inside it as well.
    const auto after = backend.frame();
    const Box filled = boxWhere([&](int x, int y) { return after[y * 640 + x] != before[y * 640 + x]; });
    EXPECT_LT(filled.y1, outline.y1 + 8);
    EXPECT_GT(filled.y2, outline.y2 - 8);
    EXPECT_EQ(before[70 * 640 + 54], 4);
    EXPECT_EQ(after[70 * 640 + 54], 14);
    EXPECT_EQ(GlyphFillPoint("Ж", 0, 0), std::nullopt);
}

// Every glyph at every size, in both directions: where the font gives a fill point, it is off the
// glyph's ink as the screen draws it, and a fill from it stays strictly inside the glyph's ink box.
// Only the closed "1" has one, and not where its outline is too small to hold a point clear of it.
TEST_F(TextTest, FillPointsLieInsideTheOutlineAsTheScreenDrawsIt) {
    std::vector<std::string> checked;
    for (int size = 1; size <= 10; ++size)
        for (int dir : {HorizDir, VertDir})
            for (int code = 32; code <= 254; ++code) {
                const std::string what = "code " + std::to_string(code) + " size " + std::to_string(size) +
                                         " direction " + std::to_string(dir);
                SCOPED_TRACE(what);
                SetTextStyle(TriplexFont, dir, size);
                const auto p = m.graph.glyphFillPoint(static_cast<unsigned char>(code), 200, 100);
                if (!p) continue;
                ClearDevice();
                SetColor(15);
                m.graph.outTextXY(200, 100, std::string(1, static_cast<char>(code)));
                const Box ink = inkBox(m, 15);
                ASSERT_EQ(GetPixel(p->x, p->y), 0) << "the fill point is on the ink";
                SetFillStyle(SolidFill, 14);
                FloodFill(p->x, p->y, 15);
                const Box filled = inkBox(m, 14);
                EXPECT_GT(filled.x1, ink.x1);
                EXPECT_GT(filled.y1, ink.y1);
                EXPECT_LT(filled.x2, ink.x2);
                EXPECT_LT(filled.y2, ink.y2);
                checked.push_back(what);
            }
    std::vector<std::string> closedOne;
    for (int size = 5; size <= 10; ++size)
        for (int dir : {HorizDir, VertDir})
            closedOne.push_back("code 49 size " + std::to_string(size) + " direction " + std::to_string(dir));
    EXPECT_EQ(checked, closedOne);
}

TEST_F(TextTest, TitlesAtTheLargeSizesStayOnTheScreen) {
    SetColor(15);
    SetTextStyle(TriplexFont, HorizDir, 7);
    OutTextXY(75, 2, "Кафедра  ОЦТ");
    SetTextStyle(TriplexFont, HorizDir, 6);
    OutTextXY(50, 120, "    выполнена.");
    SetTextStyle(TriplexFont, HorizDir, 5);
    OutTextXY(45, 190, "Сообщите преподавателю!");
    const Box b = inkBox(m, 15);
    EXPECT_LT(b.x2, 640);
    EXPECT_GE(b.y1, 2);
}

// Glyph sheets: every glyph of the stroked font at sizes 2, 4 and 8 and every glyph of the 8x8
// font, drawn on screens of the stand-in, compared with the PNG fixtures kept beside this test.
// After a deliberate change of a font, copy NAME.new.png from $LAB_SNAPSHOT_DIR over the fixture.
int drawGlyphs(int first, int size, int top) {
    SetTextStyle(TriplexFont, HorizDir, size);
    const int h = TextHeight("A");
    int x = 4, y = top, code = first;
    for (; code <= 254; ++code) {
        const std::string s(1, static_cast<char>(code));
        const int w = machine().graph.textWidth(s);
        if (x + w > 636) x = 4, y += h + 2;
        if (y + h > 476) break;
        SetColor(8);
        Rectangle(x, y, x + w - 1, y + h - 1);
        SetColor(15);
        machine().graph.outTextXY(x, y, s);
        x += w + 2;
    }
    return code;
}

void expectSheet(const Machine& m, HeadlessBackend& backend, const std::string& name) {
    backend.snapshot(name);
    RgbImage now{640, 480, std::vector<std::uint8_t>(640 * 480 * 3)};
    convertFrameRgb(m.screen, m.vga, now.rgb.data());
    EXPECT_EQ(differenceFromFixture(now, std::string(LAB_DOS_FIXTURE_DIR "/") + name + ".png", name), "");
}

TEST_F(TextTest, GlyphSheetsMatchTheirFixtures) {
    int code = drawGlyphs(32, 2, 4);
    EXPECT_EQ(code, 255);
    SetColor(7);
    SetTextStyle(DefaultFont, HorizDir, 1);
    for (int c = 0; c < 256; ++c)
        m.graph.outTextXY(4 + (c % 64) * 10, 400 + (c / 64) * 10, std::string(1, static_cast<char>(c)));
    expectSheet(m, backend, "glyphs_size2_8x8");
    ClearDevice();
    EXPECT_EQ(drawGlyphs(32, 4, 4), 255);
    expectSheet(m, backend, "glyphs_size4");
    for (int part = 1, from = 32; from <= 254; ++part) {
        ClearDevice();
        from = drawGlyphs(from, 8, 4);
        expectSheet(m, backend, "glyphs_size8_" + std::to_string(part));
        ASSERT_LT(part, 5);
    }
}

} // namespace
} // namespace dos::test
