// Every view on the whole bench, at a rate where the sidebands stand apart (8 kHz) and at one where
// they overlap (5 kHz): the oscilloscope's traces stay on its screen, the analyser's spectra on
// theirs, and the diagram above is left as it was.
#include <functional>
#include <string>

#include "bench_test.h"
#include "pamlab/analyser_screen.h"
#include "pamlab/bench_screen.h"
#include "pamlab/scope_screen.h"

namespace pamlab::test {
namespace {

struct View {
    const char* name;
    bool scope;    // drawn on the oscilloscope's screen, else on the analyser's
    bool rateFree; // drawn from the source signals alone, the same at every rate
    std::function<void()> draw;
};

void ScopeWith(std::initializer_list<Wire> wires) {
    for (Wire w : wires)
        DrawWire(w, White);
    ShowScopeScreen();
    DrawScopeGrid();
}

const View kViews[] = {
    {"sampling_pulses", true, false,
     [] {
         ScopeWith({Wire::W5_7});
         DrawZeroLine(5, ZeroLineRight(), 400);
         DrawSamplingPulses();
     }},
    {"speech", true, true,
     [] {
         ScopeWith({Wire::W1_6});
         DrawZeroLine(0, ZeroLineRight(), 400);
         DrawSpeechTrace(TraceShift, Black);
     }},
    {"filtered", true, true,
     [] {
         ScopeWith({Wire::W2_7});
         DrawFilteredTrace();
     }},
    {"filter_comparison", true, true,
     [] {
         ScopeWith({Wire::W1_6, Wire::W2_7});
         DrawSpeechTrace(FixedShift, Black);
         DrawFilteredTrace();
     }},
    {"pam_samples", true, false,
     [] {
         ScopeWith({Wire::W2_7, Wire::W3_6});
         DrawFilteredTrace();
         DrawPamSamples();
     }},
    {"receiver", true, false,
     [] {
         ScopeWith({Wire::W2_7, Wire::W4_6});
         DrawFilteredTrace();
         Model.ComputeAliasSamples();
         DrawReceiverTrace();
     }},
    {"line_spectrum_1", false, true,
     [] {
         DrawWire(Wire::W1_8, White);
         ShowAnalyserScreen();
         DrawLineSpectrum(1);
     }},
    {"line_spectrum_3", false, true,
     [] {
         DrawWire(Wire::W2_8, White);
         ShowAnalyserScreen();
         DrawLineSpectrum(3);
     }},
    {"pam_spectrum", false, false,
     [] {
         DrawWire(Wire::W3_8, White);
         ShowAnalyserScreen();
         DrawPamSpectrum();
     }},
    {"receiver_spectrum", false, false,
     [] {
         DrawWire(Wire::W4_8, White);
         ShowAnalyserScreen();
         DrawReceiverSpectrum();
     }},
};

// The diagram with a white prompt bar at `rate`: what each view is drawn on.
void PrepareBench(long double rate) {
    DrawBench();
    ClearPromptBar();
    Bench::SetRate(rate);
}

// The rates whose pictures are fixtures, and the edges of the accepted range and of aliasing.
class ViewsTest : public ::testing::TestWithParam<long double> {};

TEST_P(ViewsTest, EachViewStaysOnItsScreen) {
    const long double rate = GetParam();
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        Bench b;
        PrepareBench(rate);
        const auto bench = b.Frame();
        v.draw();
        // A view drawn the same at every rate has one picture, compared at 8 kHz (and at 5 kHz by
        // the test below).
        if (rate == 8 || (rate == 5 && !v.rateFree)) {
            std::string name = "pamlab_view_";
            name += v.name;
            if (!v.rateFree) name += '_' + std::to_string(static_cast<int>(rate));
            b.backend.snapshot(name);
            EXPECT_EQ(b.DifferenceFromFixture(name), "");
        }
        for (const dos::Point& p : Bench::Changed(bench, b.Frame())) {
            if (p.y < 230) continue; // wires and the number corner
            if (v.scope)
                ASSERT_TRUE(p.x <= 314 || (p.y < 300)) << p.x << "," << p.y;
            else
                ASSERT_TRUE(p.x >= 337 && p.x <= 634) << p.x << "," << p.y;
        }
    }
}

// The views drawn from the source signals alone give the same frame at both pictured rates.
TEST(RateFreeViewsTest, SameFrameAt8And5kHz) {
    const auto frameAt = [](const View& v, long double rate) {
        Bench b;
        PrepareBench(rate);
        v.draw();
        return b.Frame();
    };
    for (const View& v : kViews) {
        if (!v.rateFree) continue;
        SCOPED_TRACE(v.name);
        EXPECT_EQ(Bench::Changed(frameAt(v, 8), frameAt(v, 5)).size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, ViewsTest, ::testing::Values(8.0L, 5.0L, 4.0L, 6.8L, 6.81L, 79.99L));

} // namespace
} // namespace pamlab::test
