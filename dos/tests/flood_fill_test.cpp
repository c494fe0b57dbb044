#include "dos/flood_fill.h"
#include "dos_test.h"

#include <string>
#include <vector>

namespace dos::test {
namespace {

using FloodFillTest = DosTest;

TEST_F(FloodFillTest, DoesNotLeakThroughADiagonalLine) {
    SetColor(14);
    Line(0, 100, 100, 0); // a one-pixel diagonal: 8-connected, closed for a 4-connected fill
    SetFillStyle(SolidFill, 2);
    FloodFill(10, 10, 14);
    EXPECT_TRUE(exactly(2, [](int x, int y) { return x + y < 100; }));
}

TEST_F(FloodFillTest, SeedOnTheBorderColourOrOffTheScreenDoesNothing) {
    SetColor(14);
    Rectangle(10, 10, 50, 50);
    const auto before = backend.frame();
    SetFillStyle(SolidFill, 4);
    // The left side of the rectangle is at x = 10, so this seed lies on the border itself; the
    // next two lie off the screen.
    FloodFill(10, 30, 14);
    FloodFill(-5, 30, 14);
    FloodFill(30, 480, 14);
    EXPECT_EQ(describeFrameDifference(backend.frame(), before), "");
}

TEST_F(FloodFillTest, FillsEverythingUpToTheBorderWhateverItsColours) {
    // A spiral-like maze with islands of the fill colour and of other colours inside.
    SetColor(0);
    SetFillStyle(SolidFill, 7);
    Bar(100, 100, 300, 300);
    Rectangle(100, 100, 300, 300);
    Line(150, 100, 150, 250);
    Line(200, 150, 200, 300);
    Line(250, 100, 250, 250);
    SetFillStyle(SolidFill, 2);
    Bar(120, 120, 130, 130); // already the fill colour
    SetFillStyle(SolidFill, 5);
    Bar(270, 270, 280, 280); // another colour: filled over
    SetFillStyle(SolidFill, 2);
    FloodFill(120, 280, 0);
    EXPECT_EQ(count(7, 101, 101, 299, 299), 0);
    EXPECT_EQ(count(5), 0);
    // The inside is 199 x 199 pixels, and each of the three walls takes 150 of them, since one end
    // of each lies on the frame.
    EXPECT_EQ(count(2), 199 * 199 - 3 * 150);
}

TEST_F(FloodFillTest, WholeScreenAndFillColourEqualToBorder) {
    SetFillStyle(SolidFill, 9);
    FloodFill(320, 240, 15);
    EXPECT_EQ(count(9), 640 * 480);
    SetColor(3);
    Line(0, 240, 639, 240);
    SetFillStyle(SolidFill, 3);
    FloodFill(5, 5, 3);
    // The 240 rows above the line are filled and the line itself already has the colour: 241 rows.
    EXPECT_EQ(count(3), 640 * 241);
}

TEST_F(FloodFillTest, EmptyFillStyleFillsBlack) {
    SetFillStyle(SolidFill, 6);
    Bar(0, 0, 639, 479);
    SetColor(15);
    Rectangle(10, 10, 20, 20);
    SetFillStyle(EmptyFill, 6);
    FloodFill(15, 15, 15);
    // The frame encloses columns and rows 11 to 19.
    EXPECT_EQ(count(0), 9 * 9);
}

// The fill on a picture of another size than the screen's (as the font checks its outlines with it),
// painting the border colour itself: the area is still everything 4-connected to the seed that was
// not of the border colour, each pixel painted once.
TEST(FloodFillOnAnyPicture, PaintsTheAreaOnceWhateverItPaints) {
    const std::vector<std::string> picture = {
        "..#......", //
        "..#.###..", //
        "..#.#o#..", //
        "###.###..", //
        "........#",
    };
    struct Case {
        Point seed;
        std::vector<std::string> painted; // empty: the fill does nothing
    };
    const Case cases[] = {
        {{0, 0}, {"xx.......", "xx.......", "xx.......", ".........", "........."}},
        {{8, 3}, {"...xxxxxx", "...x...xx", "...x...xx", "...x...xx", "xxxxxxxx."}},
        {{5, 2}, {".........", ".........", ".....x...", ".........", "........."}},
        {{2, 0}, {}}, // on the border
        {{9, 0}, {}}, // off the picture
        {{-1, 2}, {}},
        {{0, 5}, {}},
    };
    AreaFill fill;
    for (const Case& c : cases) {
        SCOPED_TRACE("seed (" + std::to_string(c.seed.x) + "," + std::to_string(c.seed.y) + ")");
        std::vector<std::string> pixels = picture;
        std::vector<std::string> painted(pixels.size(), std::string(pixels[0].size(), '.'));
        const bool filled = fill.fill(
            9, 5, c.seed, '#', [&](int x, int y) { return static_cast<std::uint8_t>(pixels[y][x]); },
            [&](int y, int x1, int x2) {
                for (int x = x1; x <= x2; ++x) {
                    EXPECT_EQ(painted[y][x], '.') << "(" << x << "," << y << ") painted twice";
                    painted[y][x] = 'x';
                    pixels[y][x] = '#';
                }
            });
        EXPECT_EQ(filled, !c.painted.empty());
        if (filled) {
            EXPECT_EQ(painted, c.painted);
        } else {
            EXPECT_EQ(pixels, picture);
        }
    }
}

} // namespace
} // namespace dos::test
