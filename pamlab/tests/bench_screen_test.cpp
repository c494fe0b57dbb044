// The bench screen: the block diagram's texts and marks at their places, and wires drawn and erased.
#include <algorithm>

#include "bench_test.h"
#include "pamlab/bench_screen.h"

namespace pamlab::test {
namespace {

using dos::Point;

class BenchScreenTest : public BenchTest {
  protected:
    BenchScreenTest() { DrawBench(); }
};

TEST_F(BenchScreenTest, TextsStandAtTheirPlacesInTheirColours) {
    backend.snapshot("pamlab_bench");
    EXPECT_EQ(DifferenceFromFixture("pamlab_bench"), "");
    struct Case {
        int x, y;
        const char* text;
        int colour;
    };
    const Case cases[] = {
        {25, 80, "И Р С", Yellow},
        {120, 40, "ФНЧ-3.4 кГц", Yellow},
        {235, 40, "АИМ-модулятор", Yellow},
        {250, 150, "Fд  кГц", Yellow},
        {380, 40, "ФНЧ-3.4 кГц", Yellow},
        {146, 118, "ОСЦИЛ.", Yellow},
        {135, 165, "Y1", Yellow},
        {180, 165, "Y2", Yellow},
        {385, 118, "АНАЛИЗАТОР СПЕКТРА", Yellow},
        {98, 65, "1", White},
        {212, 65, "2", White},
        {332, 65, "3", White},
        {552, 65, "4", White},
        {290, 106, "5", White},
        {120, 185, "6", White},
        {205, 185, "7", White},
        {380, 175, "8", White},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(TextAt(c.x, c.y, c.text, c.colour));
}

TEST_F(BenchScreenTest, MarksAndScreensOfTheBlocks) {
    struct Case {
        int x, y, colour;
    };
    const Case cases[] = {
        {10, 60, White},       {80, 100, White},  // simulator box corners
        {100, 80, White},      {104, 80, White},  // point 1 circle and its outgoing line
        {102, 78, White},      {102, 82, White},  // circle of radius 2
        {102, 80, Black},                         // its centre
        {145, 75, White},      {150, 73, White},  // sine stroke: 2 sin(5 pi / 10) = 2 above 75 at i = 5
        {155, 75, White},      {160, 72, White},  // the slash's upper end
        {355, 80, Black},      {340, 80, White},  // the dotted line's gaps and dashes
        {279, 80, Black},      {279, 60, White},  // inside the modulator, its apex
        {515, 80, White},      {505, 80, White},  // the amplifier's triangle
        {165, 150, LightGrey}, {145, 150, White}, // the oscilloscope's small screen and its edge
        {435, 180, LightCyan}, {405, 180, White}, // the analyser's small screen and its edge
        {140, 205, White},     {140, 210, White}, // under Y1: the lower circle's line and the bar
        {136, 210, White},     {144, 210, White}, {145, 210, Black}, {390, 165, White}, {386, 165, White},
        {394, 165, White},     {280, 160, White}, {279, 125, White}, // the generator's divider, point 5's
                                                                     // line down
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << "(" << c.x << "," << c.y << ")";
    // Nothing drawn below the diagram.
    EXPECT_EQ(Count(Black, 0, 230, 639, 479), 640 * 250);
}

// Drawing a wire and erasing it in black gives the bench back, but for the pixels that its course
// shares with the diagram: one pixel of each end circle, and where the course crosses a box edge.
TEST_F(BenchScreenTest, WireDrawnAndErasedRestoresTheDiagramButForItsSharedPixels) {
    struct Case {
        Wire wire;
        std::vector<Point> taken;
    };
    const Case cases[] = {
        {Wire::W5_7, {{192, 180}, {277, 117}, {200, 180}}}, {Wire::W1_6, {{102, 82}, {138, 180}, {130, 180}}},
        {Wire::W2_7, {{216, 82}, {192, 180}, {200, 180}}},  {Wire::W3_6, {{138, 180}, {336, 82}, {130, 180}}},
        {Wire::W4_6, {{138, 180}, {552, 82}, {130, 180}}},  {Wire::W1_8, {{408, 150}, {102, 82}, {400, 150}}},
        {Wire::W2_8, {{408, 150}, {216, 82}, {400, 150}}},  {Wire::W3_8, {{408, 150}, {336, 82}, {400, 150}}},
        {Wire::W4_8, {{408, 150}, {552, 82}, {400, 150}}},
    };
    const auto bench = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wire));
        DrawWire(c.wire, White);
        const auto course = WireCourse(c.wire);
        for (const Point& p : course)
            EXPECT_EQ(Pixel(p.x, p.y), White);
        EXPECT_FALSE(Changed(bench, Frame()).empty());
        DrawWire(c.wire, Black);
        auto changed = Changed(bench, Frame());
        auto taken = c.taken;
        const auto order = [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(changed.begin(), changed.end(), order);
        std::sort(taken.begin(), taken.end(), order);
        EXPECT_EQ(changed, taken);
        for (const Point& p : c.taken) // give the diagram back for the next wire
            m.screen.set(p.x, p.y, White);
    }
}

TEST_F(BenchScreenTest, LowerCoursesStartBelowTheScopeInputs) {
    for (Wire w : {Wire::W3_6, Wire::W4_6}) {
        const auto lower = LowerCourse(w);
        ASSERT_EQ(lower.size(), 3u);
        EXPECT_EQ(lower.front(), (Point{102, 215}));
        EXPECT_EQ(lower.back(), WireCourse(w).back());
    }
}

TEST_F(BenchScreenTest, PromptBarAndCodeBox) {
    dos::SetColor(Yellow);
    ClearPromptBar();
    EXPECT_EQ(dos::GetColor(), Black);
    EXPECT_EQ(Count(White, 15, 0, 639, 30), 625 * 31);
    EXPECT_EQ(Pixel(14, 10), Black);
    ClearCodeBox();
    EXPECT_EQ(Count(White, 80, 255, 140, 275), 61 * 21);
}

} // namespace
} // namespace pamlab::test
