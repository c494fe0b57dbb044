// The oscilloscope screen and its waveforms, placed from the model.
#include <cstdint>
#include <set>

#include "bench_test.h"
#include "pamlab/bench_screen.h"
#include "pamlab/round.h"
#include "pamlab/scope_screen.h"

namespace pamlab::test {
namespace {

class ScopeTest : public BenchTest {
  protected:
    ScopeTest() {
        DrawBench();
        ShowScopeScreen();
        DrawScopeGrid();
    }
    // The columns of the scope screen that hold a black pixel in row y.
    std::set<int> BlackColumns(int y) const {
        std::set<int> xs;
        for (int x = 1; x < 314; ++x)
            if (Pixel(x, y) == Black) xs.insert(x);
        return xs;
    }
};

TEST_F(ScopeTest, ScreenGridAndLabels) {
    EXPECT_EQ(dos::GetColor(), Black);
    EXPECT_EQ(Pixel(0, 300), Green);
    EXPECT_EQ(Pixel(314, 479), Green);
    EXPECT_EQ(Pixel(305, 305), LightGrey); // right of the grid
    EXPECT_EQ(Pixel(290, 459), Green);
    EXPECT_EQ(Pixel(290, 461), LightGrey); // the verticals end at MaxY - 20
    EXPECT_EQ(Pixel(300, 450), Green);
    EXPECT_EQ(Pixel(160, 160), White); // the dotted arrow's start
    EXPECT_EQ(Pixel(155, 275), White); // its head
    EXPECT_TRUE(TextAt(5, 305, "В", Black));
    EXPECT_TRUE(TextAt(5, 460, "T:1дел-50 мкс", Black));
    EXPECT_TRUE(TextAt(200, 460, "U:1дел-0.1В", Black));
    EXPECT_TRUE(TextAt(290, 405, "мкс", Black));
}

TEST_F(ScopeTest, DetachErasesArrowScreenAndWireAndClearsTheCodeBox) {
    DrawWire(Wire::W5_7, White);
    DetachScope();
    EXPECT_EQ(Count(White, 80, 255, 140, 275), 61 * 21);
    EXPECT_EQ(Count(Black, 0, 230, 639, 479), 640 * 250 - 61 * 21);
    EXPECT_EQ(Count(White, 150, 201, 180, 289), 0);
    EXPECT_EQ(Pixel(230, 150), Black);
}

TEST_F(ScopeTest, SamplingPulsesStandAtThePulseStepAndStayOnTheScreen) {
    struct Case {
        long double rate;
        int step;
    };
    for (const Case c : {Case{8, 25}, Case{4, 50}, Case{16, 12}}) {
        SCOPED_TRACE(static_cast<double>(c.rate));
        ShowScopeScreen();
        DrawScopeGrid();
        const auto before = Frame();
        SetRate(c.rate);
        DrawSamplingPulses();
        EXPECT_EQ(Model.PulseStep, c.step);
        std::set<int> expected;
        for (int i = 1; i <= 10; ++i)
            if (10 + (i - 1) * c.step <= 314) expected.insert(10 + (i - 1) * c.step);
        EXPECT_EQ(BlackColumns(355), expected);
        EXPECT_EQ(BlackColumns(349), std::set<int>{});
        for (int x : expected)
            EXPECT_EQ(Count(Black, x, 350, x, 400), 51);
        // Nothing outside the scope screen.
        for (const dos::Point& p : Changed(before, Frame()))
            EXPECT_LE(p.x, 314);
    }
}

TEST_F(ScopeTest, PamSamplesTakeTheFilteredSignalAtTheNearestModelSample) {
    SetRate(8);
    DrawPamSamples();
    ASSERT_EQ(Model.PulseStep, 25);
    std::set<int> columns;
    for (int i = 1; i <= 10; ++i) {
        const int x = 25 * i, v = Model.FilteredSamples[5 * i];
        columns.insert(x);
        const int top = std::min(400 - v, 400), bottom = std::max(400 - v, 400);
        EXPECT_EQ(Count(Black, x, top, x, bottom), bottom - top + 1) << x;
        EXPECT_NE(Pixel(x, top - 1), Black) << x;
        EXPECT_NE(Pixel(x, bottom + 1), Black) << x;
    }
    // Row 401 lies below every sample's foot: only the negative samples reach it.
    std::set<int> below;
    for (int x : columns)
        if (Model.FilteredSamples[x / 5] < 0) below.insert(x);
    EXPECT_EQ(BlackColumns(401), below);
}

TEST_F(ScopeTest, PamSamplesAtALowRateStayOnTheScreen) {
    SetRate(4);
    const auto before = Frame();
    DrawPamSamples();
    for (const dos::Point& p : Changed(before, Frame()))
        EXPECT_LE(p.x, 300); // the samples at 50, 100, ..., 300
}

TEST_F(ScopeTest, ReceiverTraceRunsAt399LessTheReceiverSample) {
    SetRate(5);
    Model.ComputeAliasSamples();
    DrawReceiverTrace();
    EXPECT_EQ(dos::GetColor(), Black);
    for (int k = 1; k <= kModelSamples; ++k) {
        EXPECT_EQ(Model.ReceiverSamples[k], Model.FilteredSamples[k] + Model.AliasSamples[k]);
        EXPECT_EQ(Pixel(5 * k, 399 - Model.ReceiverSamples[k]), Black) << k;
    }
    EXPECT_EQ(Pixel(0, 400), Black);
}

TEST_F(ScopeTest, SpeechTraceInLightGreyErasesItself) {
    const auto screen = Frame();
    DrawSpeechTrace(2, Black);
    for (int k = 1; k <= kModelSamples; ++k)
        EXPECT_EQ(Pixel(5 * k, 420 - Model.SpeechSamples[k]), Black) << k;
    DrawSpeechTrace(2, LightGrey);
    // Erased but for the grid pixels the trace crossed.
    for (const dos::Point& p : Changed(screen, Frame()))
        EXPECT_EQ(screen[p.y * 640 + p.x], Green);
}

// The filtered trace at TraceShift -3 reaches above the screen's top edge at y 300: nothing is drawn
// above it; the segments that run up there are black on the screen, the rest brown, each segment in
// the colour of the point it ends at.
TEST_F(ScopeTest, FilteredTraceAboveTheScreenIsClipped) {
    TraceShift = -3;
    FillBox(0, 250, 314, 299, White); // so that any drawing above the screen shows
    const auto before = Frame();
    DrawFilteredTrace();
    EXPECT_EQ(dos::GetColor(), Black);
    int drawnAbove = 0;
    for (const dos::Point& p : Changed(before, Frame()))
        drawnAbove += p.y < 300;
    EXPECT_EQ(drawnAbove, 0);
    const auto above = [](int k) { return Model.FilteredSamples[k] > 50; };
    int aboveCount = 0;
    for (int k = 1; k < kModelSamples; ++k) {
        const int y = 350 - Model.FilteredSamples[k];
        aboveCount += above(k);
        if (y == 350 || y == 400 || y <= 300) continue; // a zero line, the frame, above the screen
        EXPECT_EQ(Pixel(5 * k, y), above(k + 1) ? Black : Brown) << k;
    }
    EXPECT_GT(aboveCount, 0);
    EXPECT_EQ(Pixel(25, 297), White); // model sample 5, 53 above the zero line at 350
    EXPECT_EQ(Pixel(20, 300), Black); // the black segment's start on the frame
    EXPECT_EQ(Count(Black, 0, 350, 289, 350), 290);
    EXPECT_EQ(Count(Black, 0, 400, 289, 400), 290);
    EXPECT_TRUE(TextAt(290, 405, "мкс", Black));
}

// A trace moved up over the screen's top edge keeps on the screen the very pixels of its lines (a
// line's pixels move with its ends): from row 300 down it is the same trace drawn lower, moved up;
// above row 300 nothing is drawn.
TEST_F(ScopeTest, TraceOverTheTopEdgeKeepsItsPixelsOnTheScreen) {
    struct Case {
        const char* name;
        std::int16_t shift; // where the edge cuts the trace; at shift 0 it lies on the screen
        void (*draw)(std::int16_t shift);
    };
    const Case cases[] = {
        {"speech", -8, [](std::int16_t shift) { DrawSpeechTrace(shift, Black); }},
        {"brown filtered", -6,
         [](std::int16_t shift) {
             TraceShift = shift;
             DrawBrownFilteredTrace();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillBox(0, 0, 639, 479, White);
        c.draw(0);
        const auto low = Frame();
        FillBox(0, 0, 639, 479, White);
        c.draw(c.shift);
        const auto high = Frame();
        const int rows = -10 * c.shift;
        int offLow = 0, cut = 0, wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const std::uint8_t was = y + rows < 480 ? low[(y + rows) * 640 + x] : White;
                const std::uint8_t is = high[y * 640 + x];
                offLow += y < 300 && low[y * 640 + x] != White;
                cut += y < 300 && was != White;
                wrong += is != (y < 300 ? White : was);
            }
        EXPECT_EQ(offLow, 0);
        EXPECT_GT(cut, 0);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace
} // namespace pamlab::test
