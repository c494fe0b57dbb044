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
    bool scope; // drawn on the oscilloscope's screen, else on the analyser's
    std::function<void()> draw;
};

void ScopeWith(std::initializer_list<Wire> wires) {
    for (Wire w : wires)
        DrawWire(w, White);
    ShowScopeScreen();
    DrawScopeGrid();
}

const View kViews[] = {
    {"sampling_pulses", true,
     [] {
         ScopeWith({Wire::W5_7});
         DrawZeroLine(5, ZeroLineRight(), 400);
         DrawSamplingPulses();
     }},
    {"speech", true,
     [] {
         ScopeWith({Wire::W1_6});
         DrawZeroLine(0, ZeroLineRight(), 400);
         DrawSpeechTrace(TraceShift, Black);
     }},
    {"filtered", true,
     [] {
         ScopeWith({Wire::W2_7});
         DrawFilteredTrace();
     }},
    {"filter_comparison", true,
     [] {
         ScopeWith({Wire::W1_6, Wire::W2_7});
         DrawSpeechTrace(FixedShift, Black);
         DrawFilteredTrace();
     }},
    {"pam_samples", true,
     [] {
         ScopeWith({Wire::W2_7, Wire::W3_6});
         DrawFilteredTrace();
         DrawPamSamples();
     }},
    {"receiver", true,
     [] {
         ScopeWith({Wire::W2_7, Wire::W4_6});
         DrawFilteredTrace();
         Model.ComputeAliasSamples();
         DrawReceiverTrace();
     }},
    {"line_spectrum_1", false,
     [] {
         DrawWire(Wire::W1_8, White);
         ShowAnalyserScreen();
         DrawLineSpectrum(1);
     }},
    {"line_spectrum_3", false,
     [] {
         DrawWire(Wire::W2_8, White);
         ShowAnalyserScreen();
         DrawLineSpectrum(3);
     }},
    {"pam_spectrum", false,
     [] {
         DrawWire(Wire::W3_8, White);
         ShowAnalyserScreen();
         DrawPamSpectrum();
     }},
    {"receiver_spectrum", false,
     [] {
         DrawWire(Wire::W4_8, White);
         ShowAnalyserScreen();
         DrawReceiverSpectrum();
     }},
};

// The rates whose pictures are fixtures, and the edges of the accepted range and of aliasing.
class ViewsTest : public ::testing::TestWithParam<long double> {};

TEST_P(ViewsTest, EachViewStaysOnItsScreen) {
    const long double rate = GetParam();
    const bool pictured = rate == 8 || rate == 5;
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        Bench b;
        DrawBench();
        ClearPromptBar();
        Bench::SetRate(rate);
        const auto bench = b.Frame();
        v.draw();
        if (pictured) {
            const std::string name =
                "pamlab_view_" + std::string(v.name) + "_" + std::to_string(static_cast<int>(rate));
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

INSTANTIATE_TEST_SUITE_P(Rates, ViewsTest, ::testing::Values(8.0L, 5.0L, 4.0L, 6.8L, 6.81L, 79.99L));

} // namespace
} // namespace pamlab::test
