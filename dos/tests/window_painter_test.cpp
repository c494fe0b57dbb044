// What the window is sent: the screen's record of written rows, and the painter that converts only
// what changed into a scaled, bordered picture equal to the reference conversion.
#include <functional>
#include <string>
#include <vector>

#include "dos/frame.h"
#include "dos/window_painter.h"
#include "dos_test.h"

namespace dos::test {
namespace {

using Action = std::function<void(Machine&)>;

// Goes through the ports as a program would: writing the index restarts the triple at red, and the
// entry changes only when the third byte arrives.
void setDac(int index, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    OutPortB(kDacWriteIndex, static_cast<std::uint8_t>(index));
    for (std::uint8_t v : {r, g, b})
        OutPortB(kDacData, v);
}

using SurfaceChangesTest = DosTest;

TEST_F(SurfaceChangesTest, EachWriteRecordsItsRowsAndColumns) {
    // Bounds are inclusive, and each row from top to bottom is expected to have the same left and
    // right.
    struct Case {
        std::string name;
        Action draw;
        int top, bottom, left, right; // top -1: nothing recorded
    };
    // The planar write's offset 80 * 7 + 2 is byte 2 of row 7, which holds columns 16 to 23.
    const std::vector<Case> cases = {
        {"pixel", [](Machine&) { PutPixel(10, 20, 3); }, 20, 20, 10, 10},
        {"pixel off the screen", [](Machine&) { PutPixel(-1, 20, 3); }, -1, 0, 0, 0},
        {"bar",
         [](Machine&) {
             SetFillStyle(SolidFill, 4);
             Bar(5, 100, 50, 102);
         },
         100, 102, 5, 50},
        {"bar cut by the screen's edges",
         [](Machine&) {
             SetFillStyle(SolidFill, 4);
             Bar(-10, 470, 700, 490);
         },
         470, 479, 0, 639},
        {"whole screen cleared", [](Machine&) { ClearDevice(); }, 0, 479, 0, 639},
        {"planar byte write", [](Machine&) { VideoWrite(80 * 7 + 2, 0xFF); }, 7, 7, 16, 23},
        {"echoed character cell",
         [this](Machine&) {
             // Character cells are 8 by 16 pixels and count from 1, so column 3, row 2 covers x
             // 16..23 and y 16..31. The input is queued before the read that echoes it, and the
             // Enter must record nothing beyond the digit's cell.
             GotoXY(3, 2);
             backend.type("5\r");
             ReadLnInteger();
         },
         16, 31, 16, 23},
        {"pixel read", [](Machine&) { GetPixel(10, 20); }, -1, 0, 0, 0},
        {"palette and DAC (the screen's pixels stay)",
         [](Machine& m) {
             // The screen holds colour numbers, not RGB, so new colours must not mark any row. The
             // painter learns of them from the colour table it is given.
             m.vga.setPaletteRegister(3, 9);
             setDac(3, 1, 2, 3);
         },
         -1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine fresh(backend);
        // Drops whatever was recorded before the case draws, so that only the case's own writes
        // are counted.
        fresh.screen.clearChanges();
        c.draw(fresh);
        const bool any = c.top >= 0;
        EXPECT_EQ(fresh.screen.changed(), any);
        for (int y = 0; y < Surface::kHeight; ++y) {
            const bool inRows = any && y >= c.top && y <= c.bottom;
            // Rows outside the drawing must still hold the default span, which is the empty one.
            const Surface::Span expected =
                inRows ? Surface::Span{static_cast<std::int16_t>(c.left), static_cast<std::int16_t>(c.right)}
                       : Surface::Span{};
            ASSERT_EQ(fresh.screen.changedSpan(y), expected) << "row " << y;
        }
        // With nothing recorded, no particular top or bottom is expected, so neither is checked.
        if (any) {
            EXPECT_EQ(fresh.screen.changedTop(), c.top);
            EXPECT_EQ(fresh.screen.changedBottom(), c.bottom);
        }
        fresh.screen.clearChanges();
        EXPECT_FALSE(fresh.screen.changed());
        // A top of -1 is no row, so such cases look at row 0 instead.
        EXPECT_TRUE(fresh.screen.changedSpan(c.top < 0 ? 0 : c.top).empty());
    }
}

// A window buffer with the machine's colours, painted as the window backend does.
struct Window {
    // The fill has a non-zero top byte, unlike the 0xRRGGBB colours, so a pixel the painter misses
    // cannot pass for a painted one.
    Window(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0xDEADBEEF) {}
    std::vector<PixelRect> paint(const Machine& m) {
        std::vector<PixelRect> painted;
        // The colours are taken anew at each paint, which is how a palette, DAC or border change
        // reaches the painter.
        const auto lut = screenColours(m.vga);
        painter.paint(m.screen, lut, {pixels.data(), width, height, width}, painted);
        return painted;
    }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width, height;
    std::vector<std::uint32_t> pixels;
    WindowPainter painter;
};

// Every pixel of the window against the reference conversion: the screen pixel (x / s, y / s) inside
// the centred picture, the border colour around it.
void expectMatchesReference(const Machine& m, const Window& w, int scale) {
    std::vector<std::uint32_t> frame(Surface::kWidth * Surface::kHeight);
    convertFrame(m.screen, m.vga, frame.data());
    const std::uint32_t border = screenColours(m.vga)[16];
    // An odd margin gives its extra pixel to the right or bottom: 15 spare columns become 7 on the
    // left and 8 on the right.
    const int left = (w.width - Surface::kWidth * scale) / 2, top = (w.height - Surface::kHeight * scale) / 2;
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            const int sx = x - left, sy = y - top;
            // The signs are tested before dividing because -1 / 2 is 0, which would take a margin
            // pixel for screen column 0.
            const bool inside =
                sx >= 0 && sy >= 0 && sx < Surface::kWidth * scale && sy < Surface::kHeight * scale;
            const std::uint32_t expected =
                inside ? frame[static_cast<std::size_t>(sy / scale) * Surface::kWidth + sx / scale] : border;
            if (w.at(x, y) != expected) {
                ADD_FAILURE() << "scale " << scale << ": window pixel (" << x << "," << y << ") is "
                              << std::hex << w.at(x, y) << ", the reference " << expected;
                // One mismatch is enough; going on could report hundreds of thousands of pixels.
                return;
            }
        }
}

// Fills the screen with colours 0..15 that depend on both coordinates, so a shifted or swapped
// pixel tends to show: (1, 0) is 7, (0, 1) is 13 and (1, 1) is 21 & 15 = 5.
void pattern(Machine& m) {
    for (int y = 0; y < Surface::kHeight; ++y)
        for (int x = 0; x < Surface::kWidth; ++x)
            m.screen.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 13 + x * y) & 15));
}

using WindowPainterTest = DosTest;

TEST_F(WindowPainterTest, ScaledPictureEqualsTheReferenceConversionWithTheBorderAround) {
    pattern(m);
    // Colour 2 now goes through DAC entry 44, which no default register selects, so the picture is
    // right only if both steps of the lookup are followed.
    m.vga.setPaletteRegister(2, 44);
    setDac(44, 10, 50, 33);
    m.vga.setBorder(4);
    for (int scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        // Margins of odd widths on every side.
        Window w(Surface::kWidth * scale + 15, Surface::kHeight * scale + 11);
        EXPECT_EQ(WindowPainter::scaleFor(w.width, w.height), scale);
        w.paint(m);
        expectMatchesReference(m, w, scale);
        // What is painted after a change is what a whole paint would give.
        SetFillStyle(SolidFill, 12);
        // The machine is shared by all rounds, so the bar moves down with the scale to keep
        // changing pixels: rows 10..20 at scale 1, 40..80 at scale 4.
        Bar(300, 10 * scale, 333, 20 * scale);
        PutPixel(639, 479, 1);
        w.paint(m);
        expectMatchesReference(m, w, scale);
    }
}

TEST_F(WindowPainterTest, BufferSmallerThanTheScreenShowsItsTopLeftAtScaleOne) {
    pattern(m);
    // Both sides are too short for even one whole screen, yet the scale must not fall to 0.
    Window w(600, 470);
    EXPECT_EQ(WindowPainter::scaleFor(w.width, w.height), 1);
    const auto painted = w.paint(m);
    EXPECT_EQ(painted, (std::vector<PixelRect>{{0, 0, 600, 470}}));
    // The centred reference check does not fit here: it would put the picture at (-20, -5), while
    // the painter keeps the screen's top left at (0, 0).
    std::vector<std::uint32_t> frame(Surface::kWidth * Surface::kHeight);
    convertFrame(m.screen, m.vga, frame.data());
    for (int y : {0, 469})
        for (int x : {0, 599})
            EXPECT_EQ(w.at(x, y), frame[static_cast<std::size_t>(y) * Surface::kWidth + x]) << x << "," << y;
}

TEST_F(WindowPainterTest, EachChangePaintsWhatItShould) {
    // Scale 2 with margins of 10 (left, right) and 20 (top, bottom).
    constexpr int W = 1300, H = 1000, L = 10, T = 20;
    // The top and bottom strips run the full width and own the corners; the side strips are only
    // as high as the picture, so no two overlap.
    const std::vector<PixelRect> border = {
        {0, 0, W, T}, {0, T + 960, W, T}, {0, T, L, 960}, {L + 1280, T, L, 960}};
    const std::vector<PixelRect> picture = {{L, T, 1280, 960}};
    struct Case {
        std::string name;
        Action change;
        std::vector<PixelRect> painted;
    };
    // Expected rectangles are in window pixels: margin plus screen position times 2. Setting
    // register 1 to its default raises the VGA's version but alters no colour, so nothing may be
    // painted. Entry 20 is shown through default register 6, while no register selects entry 40.
    const std::vector<Case> cases = {
        {"nothing", [](Machine&) {}, {}},
        {"the same colour set again", [](Machine& m) { m.vga.setPaletteRegister(1, 1); }, {}},
        {"pixel", [](Machine&) { PutPixel(10, 20, 3); }, {{L + 20, T + 40, 2, 2}}},
        {"bar",
         [](Machine&) {
             // Columns 5..50 are 46 pixels, hence 92 wide; rows 100..102 are 3, hence 6 high.
             SetFillStyle(SolidFill, 4);
             Bar(5, 100, 50, 102);
         },
         {{L + 10, T + 200, 92, 6}}},
        {"rows apart",
         [](Machine&) {
             // Rows 20 and 21 touch, so they share a rectangle over the union of their columns:
             // 10..600 is 591 pixels, 1182 in the window. Row 300 stands apart and gets its own.
             PutPixel(10, 20, 3);
             PutPixel(600, 21, 3);
             PutPixel(100, 300, 3);
         },
         {{L + 20, T + 40, 1182, 4}, {L + 200, T + 600, 2, 2}}},
        {"many rows apart: one rectangle around them",
         [](Machine&) {
             // Draws on every second row, one row more than kMaxRects. The expected 66 by 66 is 33
             // screen pixels doubled, which holds for a kMaxRects of 16; change the two together.
             for (int y = 0; y < 2 * static_cast<int>(WindowPainter::kMaxRects) + 2; y += 2)
                 PutPixel(y, y, 3);
         },
         {{L, T, 66, 66}}},
        {"palette register", [](Machine& m) { m.vga.setPaletteRegister(3, 9); }, picture},
        {"DAC entry that a palette register selects", [](Machine&) { setDac(20, 1, 2, 3); }, picture},
        {"DAC entry that nothing shows", [](Machine&) { setDac(40, 1, 2, 3); }, {}},
        {"border register", [](Machine& m) { m.vga.setBorder(9); }, border},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine fresh(backend);
        Window w(W, H);
        std::vector<PixelRect> first = w.paint(fresh);
        // The picture comes last in a first paint; without it only the border strips remain.
        first.pop_back();
        EXPECT_EQ(first, border); // the first paint: the border, then the whole picture
        c.change(fresh);
        EXPECT_EQ(w.paint(fresh), c.painted);
        // Checks the whole window, so a rectangle that is reported but too small for the change
        // fails here.
        expectMatchesReference(fresh, w, 2);
        EXPECT_TRUE(w.paint(fresh).empty()) << "a paint after nothing changed";
    }
}

TEST_F(WindowPainterTest, InvalidatedOrResizedBufferIsPaintedWhole) {
    // Exactly twice the screen, so there are no margins and a whole paint is a single rectangle.
    Window w(1280, 960);
    w.paint(m);
    w.painter.invalidate();
    EXPECT_EQ(w.paint(m), (std::vector<PixelRect>{{0, 0, 1280, 960}}));
    Window bigger(1290, 960);
    // The copied painter remembers the 1280-wide buffer and must notice the new width by itself.
    // The ten extra columns give two side strips of 5; strips without height are left out.
    bigger.painter = w.painter;
    EXPECT_EQ(bigger.paint(m),
              (std::vector<PixelRect>{{0, 0, 5, 960}, {1285, 0, 5, 960}, {5, 0, 1280, 960}}));
}

} // namespace
} // namespace dos::test
