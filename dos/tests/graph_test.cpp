// Pixel-exact tests of the drawing primitives.
#include <functional>

#include "dos_test.h"

namespace dos::test {
namespace {

using GraphTest = DosTest;

TEST_F(GraphTest, BarFillsItsInclusiveRectangleAndNothingElse) {
    SetFillStyle(SolidFill, 4);
    Bar(20, 5, 80, 90);
    EXPECT_TRUE(exactly(4, [](int x, int y) { return x >= 20 && x <= 80 && y >= 5 && y <= 90; }));
    // Corners given the other way round, and an empty fill, which paints black.
    Bar(80, 90, 70, 80);
    // The bar with swapped corners lies inside the first one and has its colour, so the count
    // stays at 61 columns by 86 rows.
    EXPECT_EQ(count(4), 61 * 86);
    SetFillStyle(EmptyFill, 4);
    Bar(70, 80, 80, 90);
    EXPECT_EQ(count(4), 61 * 86 - 11 * 11);
    EXPECT_EQ(count(0, 70, 80, 80, 90), 121);
}

TEST_F(GraphTest, BarAndPixelsAreClippedAtTheScreenEdge) {
    SetFillStyle(SolidFill, 2);
    Bar(-10, -10, 5, 5);
    Bar(630, 470, 5000, 5000);
    // What remains is columns and rows 0 to 5, 36 pixels, and the last ten columns and rows, 100
    // pixels.
    EXPECT_EQ(count(2), 36 + 100);
    PutPixel(-1, 0, 3);
    // Without clipping, this pixel would be at index 479 * 640 + 640 = 307200, one past the end of
    // the screen's array.
    PutPixel(640, 479, 3);
    EXPECT_EQ(count(3), 0);
    EXPECT_EQ(GetPixel(-1, -1), 0);
    EXPECT_EQ(GetPixel(639, 479), 2);
}

// Rounding must not depend on the direction. At x = 15 the ideal row is 10 + 5 * 27 / 90 = 11.5:
// rounding halves away from the starting end would give 12 one way and 11 the other, and erasing
// backwards would leave pixels behind.
TEST_F(GraphTest, LineIsInclusiveAndTheSameInBothDirections) {
    SetColor(15);
    Line(10, 10, 100, 37);
    const auto forward = backend.frame();
    EXPECT_EQ(count(15), 91); // one pixel per column of the major axis
    EXPECT_EQ(GetPixel(10, 10), 15);
    EXPECT_EQ(GetPixel(100, 37), 15);
    SetColor(0);
    Line(100, 37, 10, 10); // the same line given backwards erases it exactly
    EXPECT_TRUE(blank());
    SetColor(15);
    Line(100, 37, 10, 10);
    EXPECT_EQ(describeFrameDifference(backend.frame(), forward), "");
}

// Thickness is added across the line only, one pixel on either side; the ends of a single line
// stay where they were given.
TEST_F(GraphTest, ThickLineCoversThreeRowsOrColumns) {
    SetColor(14);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(200, 100, 350, 100);
    EXPECT_TRUE(exactly(14, [](int x, int y) { return x >= 200 && x <= 350 && y >= 99 && y <= 101; }));
    SetColor(0);
    Line(200, 100, 350, 100);
    SetColor(12);
    Line(350, 100, 350, 50);
    EXPECT_TRUE(exactly(12, [](int x, int y) { return x >= 349 && x <= 351 && y >= 50 && y <= 100; }));
    EXPECT_EQ(m.graph.lineThickness(), ThickWidth);
}

// Where thick lines meet, in a rectangle or a path of joined lines, the corner is a full square:
// the outer corner pixel is there too. Drawn again in black, the figure is gone without a trace.
TEST_F(GraphTest, ThickCornersAreFullSquares) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::function<bool(int, int)> inSet;
    };
    auto in = [](int x, int y, int x1, int y1, int x2, int y2) {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    };
    // The path goes through (40,160) and (72,160). Drawn separately, the upward line would cover
    // rows from 160 and the top line columns from 40, leaving (39,159) empty; the join has to fill
    // it. The open ends at row 195 are not lengthened.
    const Case cases[] = {
        {"rectangle", [] { Rectangle(100, 100, 200, 150); },
         [&](int x, int y) { return in(x, y, 99, 99, 201, 151) && !in(x, y, 102, 102, 198, 148); }},
        {"rectangle given by its other corners", [] { Rectangle(200, 150, 100, 100); },
         [&](int x, int y) { return in(x, y, 99, 99, 201, 151) && !in(x, y, 102, 102, 198, 148); }},
        {"path up, right, down",
         [] {
             MoveTo(40, 195);
             LineRel(0, -35);
             LineRel(32, 0);
             LineRel(0, 35);
         },
         [&](int x, int y) {
             return in(x, y, 39, 159, 41, 195) || in(x, y, 39, 159, 73, 161) || in(x, y, 71, 159, 73, 195);
         }},
        {"path broken by a move",
         [] {
             MoveTo(40, 100);
             LineTo(80, 100);
             // This moves to where the position already is, yet it ends the path: the next line is
             // not joined to the last, and the corner pixel (81,99) stays empty.
             MoveTo(80, 100);
             LineTo(80, 140);
         },
         [&](int x, int y) { return in(x, y, 40, 99, 80, 101) || in(x, y, 79, 100, 81, 140); }},
    };
    SetLineStyle(SolidLn, 0, ThickWidth);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetColor(14);
        c.draw();
        EXPECT_TRUE(exactly(14, c.inSet));
        SetColor(0);
        // Erasing must cover the same pixels, corner squares included. It also gives the next case
        // the empty screen that its exact comparison needs.
        c.draw();
        EXPECT_TRUE(blank());
    }
}

TEST_F(GraphTest, ThickFrameAtTheScreenEdgeIsClipped) {
    SetColor(15);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Rectangle(0, 0, 639, 479);
    // The outer pixel of each side falls off the screen: two pixels remain on every side.
    EXPECT_TRUE(exactly(15, [](int x, int y) { return x <= 1 || x >= 638 || y <= 1 || y >= 478; }));
}

TEST_F(GraphTest, DottedLineAndRelativeLinesFromTheCurrentPosition) {
    SetColor(7);
    SetLineStyle(DottedLn, 0, NormWidth);
    // The pattern is two pixels on, two off.
    Line(0, 0, 15, 0);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(GetPixel(x, 0), (x % 4) < 2 ? 7 : 0) << x;
    SetLineStyle(SolidLn, 0, NormWidth);
    MoveTo(40, 195);
    LineRel(0, -35); // one bit 1 of a stream trace: up, right, down, right
    LineRel(32, 0);
    LineRel(0, 35);
    LineRel(32, 0);
    EXPECT_EQ(GetX(), 104);
    EXPECT_EQ(GetY(), 195);
    // Lines include both ends, but a corner shared by two lines counts once: the first has 36
    // pixels and the others add 32, 35 and 32. The dotted line in row 0 lies outside the counted
    // area.
    EXPECT_EQ(count(7, 40, 160, 104, 195), 36 + 32 + 35 + 32);
    LineTo(104, 100);
    EXPECT_EQ(GetY(), 100);
}

TEST_F(GraphTest, CircleIsSymmetricAndOfItsRadius) {
    SetColor(9);
    Circle(100, 100, 5);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Each lit pixel must lie within 0.6 of the radius and have its mirror images lit,
            // left to right, top to bottom and across the diagonal. These checks would pass on an
            // empty screen, so two points of the circle are tested afterwards.
            if (GetPixel(x, y) != 9) continue;
            const int dx = x - 100, dy = y - 100;
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 5.0, 0.6) << x << "," << y;
            EXPECT_EQ(GetPixel(200 - x, y), 9);
            EXPECT_EQ(GetPixel(x, 200 - y), 9);
            EXPECT_EQ(GetPixel(100 + dy, 100 + dx), 9);
        }
    EXPECT_EQ(GetPixel(105, 100), 9);
    EXPECT_EQ(GetPixel(100, 95), 9);
    SetColor(0);
    Circle(100, 100, 5);
    EXPECT_TRUE(blank());
}

TEST_F(GraphTest, EllipseReachesItsRadiiAndArcsKeepToTheirAngles) {
    SetColor(9);
    Ellipse(160, 165, 0, 360, 8, 18);
    EXPECT_EQ(GetPixel(168, 165), 9);
    EXPECT_EQ(GetPixel(152, 165), 9);
    EXPECT_EQ(GetPixel(160, 147), 9);
    EXPECT_EQ(GetPixel(160, 183), 9);
    // Nothing may lie outside the box from (152,147) to (168,183), which the two radii span around
    // the centre.
    EXPECT_EQ(count(9, 0, 0, 151, 479) + count(9, 169, 0, 639, 479) + count(9, 0, 0, 639, 146) +
                  count(9, 0, 184, 639, 479),
              0);
    SetColor(0);
    Ellipse(160, 165, 0, 360, 8, 18);
    SetColor(5);
    // Angles run counterclockwise from the right, so 0 to 180 is the half with the smaller y.
    Ellipse(300, 300, 0, 180, 40, 20); // upper half only
    EXPECT_EQ(count(5, 0, 302, 639, 479), 0);
    EXPECT_GT(count(5, 0, 0, 639, 299), 0);
    // A circle of radius 0 still draws its centre.
    Circle(50, 50, 0);
    EXPECT_EQ(GetPixel(50, 50), 5);
}

TEST_F(GraphTest, ClearDeviceBlanksTheScreenAndStateCarriesOver) {
    SetColor(3);
    SetFillStyle(SolidFill, 3);
    Bar(0, 0, 639, 479);
    MoveTo(10, 10);
    ClearDevice();
    EXPECT_TRUE(blank());
    // Clearing sends the current position back to the origin but keeps the drawing colour.
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetColor(), 3);
    EXPECT_EQ(GetMaxX(), 639);
    EXPECT_EQ(GetMaxY(), 479);
}

TEST_F(GraphTest, HugeCoordinatesAreHeldToSixteenBits) {
    SetColor(1);
    Line(-2000000000, 5, 2000000000, 5);
    // The line still crosses the whole screen, one pixel for each of the 640 columns.
    EXPECT_EQ(count(1), 640);
    // No pixels are checked for these two calls; an enormous or a negative radius just has to come
    // back without failing.
    Circle(10, 10, 2000000000);
    Ellipse(10, 10, 0, 360, -1, 5);
}

TEST_F(GraphTest, PixelOperationsCostEmulatedTime) {
    const auto t0 = backend.now();
    GetPixel(1, 1);
    PutPixel(1, 1, 2);
    // The two calls cost the same, one pixel cost each, and the virtual clock makes an exact
    // comparison possible.
    EXPECT_EQ(backend.now() - t0, 2 * kPixelCostNs);
    Bar(0, 0, 639, 479); // whole primitives cost nothing
    EXPECT_EQ(backend.now() - t0, 2 * kPixelCostNs);
}

} // namespace
} // namespace dos::test
