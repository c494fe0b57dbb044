#include <vector>

#include "dos_test.h"

namespace dos::test {
namespace {

using PolyFillTest = DosTest;

TEST_F(PolyFillTest, FillsInsideAndOutlineSparingTheBorderColour) {
    struct Case {
        std::vector<Point> corners;
        std::function<bool(int, int)> inside;
    };
    const Case cases[] = {
        {{{10, 10}, {50, 10}, {50, 30}, {10, 30}},
         [](int x, int y) { return x >= 10 && x <= 50 && y >= 10 && y <= 29; }},
        // A right triangle: the corner rows and the hypotenuse's pixel centres count.
        {{{0, 0}, {20, 0}, {0, 20}}, [](int x, int y) { return x >= 0 && y >= 0 && y < 20 && x + y <= 20; }},
        // Off the screen's edges: only what lies on it.
        {{{-10, 470}, {700, 470}, {700, 500}, {-10, 500}}, [](int, int y) { return y >= 470; }},
        // Fewer than three corners fill nothing.
        {{{5, 5}, {60, 60}}, [](int, int) { return false; }},
    };
    for (const Case& c : cases) {
        SetFillStyle(SolidFill, 0);
        Bar(0, 0, 639, 479);
        SetFillStyle(SolidFill, 3);
        FillPolygon(c.corners, 14);
        EXPECT_TRUE(exactly(3, c.inside));
    }
    // A border-coloured line across the rectangle stays.
    SetFillStyle(SolidFill, 0);
    Bar(0, 0, 639, 479);
    SetColor(14);
    Line(10, 20, 50, 20);
    SetFillStyle(SolidFill, 3);
    FillPolygon(std::vector<Point>{{10, 10}, {50, 10}, {50, 30}, {10, 30}}, 14);
    EXPECT_EQ(count(14), 41);
    EXPECT_EQ(count(3), 41 * 20 - 41);
}

} // namespace
} // namespace dos::test
