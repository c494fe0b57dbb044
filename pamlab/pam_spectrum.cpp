// The spectrum at the PAM modulator's output: six carriers at the harmonics of the sampling
// frequency, each with its two sidebands, drawn pass by pass from carrier 0 (the baseband) on.
// While the rate lies above 6.8 kHz the sidebands stand apart; at or below it the upper sideband of
// each carrier runs into the lower sideband of the next, their aliased components summed.
#include <string>
#include <vector>

#include "dos/dos.h"
#include "pamlab/analyser_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/spectrum_lines.h"

namespace pamlab {
namespace {

constexpr int kCarriers = 6;
constexpr int kCarrierHeight = 55;
// The lower sideband's fill point, 5 pixels left of its component 3, lies inside the region that
// merges with the previous carrier's upper sideband only while the carriers stand at least this far
// apart; closer, the region is filled as the polygon of its outline.
constexpr int kSeededStep = 46;

// The number corner at (2, 5): blanked (black, and white where a two-digit count reaches into the
// prompt bar), so that a count never stands over or beside another.
void BlankAliasCount() {
    FillBox(2, 5, 14, 12, Black);
    FillBox(15, 5, 17, 12, White);
}

void WriteAliasCount() {
    BlankAliasCount();
    dos::SetColor(LightCyan);
    dos::OutTextXY(2, 5, std::to_string(Model.AliasCount));
    dos::SetColor(Black);
}

// The part of carrier 0's lower sideband that lies on the screen, left of the zero axis, painted
// over in light cyan.
void RepaintBasebandMirror() {
    const int edge = kZeroX - Model.LineFreq[kComponents];
    dos::SetColor(LightCyan);
    dos::MoveTo(edge, kBaseline);
    for (int j = 10; j <= kComponents; ++j)
        dos::LineTo(kZeroX - Model.LineFreq[j], kBaseline - Model.LineAmp[j]);
    EdgeLine(edge, Model.LineAmp[kComponents]);
    dos::SetColor(Black);
}

void ApartPass(int c) {
    EdgeLine(c - Model.LineFreq[3], Model.LineAmp[3]);
    EdgeLine(c - Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    EdgeLine(c + Model.LineFreq[3], Model.LineAmp[3]);
    EdgeLine(c + Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    Sideband(c, -1);
    Sideband(c, +1);
    EdgeLine(kZeroX + Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    EdgeLine(kZeroX + Model.LineFreq[3], Model.LineAmp[3]);
    GreenFill(kZeroX + Model.LineFreq[4]);
    GreenFill(c + Model.LineFreq[4]);
    GreenFill(c - 5 - Model.LineFreq[4]);
    BlankAliasCount();
    dos::SetColor(Black);
}

// The outline's corners from the carrier at c to the next one: the upper sideband down to its
// first aliased component, then the next carrier's lower sideband with the summed amplitudes.
std::vector<dos::Point> MergedOutline(int c) {
    const int h = Model.HarmonicStep;
    std::vector<dos::Point> corners{{c + Model.LineFreq[kComponents], kBaseline}};
    for (int j = kComponents; j >= Model.AliasCount + 1; --j)
        corners.push_back({c + Model.LineFreq[j], kBaseline - Model.LineAmp[j]});
    for (int j = 3; j <= kComponents; ++j)
        corners.push_back({c + h - Model.LineFreq[j], kBaseline - Model.LineAmp[j]});
    return corners;
}

void OverlapPass(int i, int c) {
    EdgeLine(c - Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    EdgeLine(c + Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    EdgeLine(kZeroX + Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    Model.ComputeAliasCount();
    WriteAliasCount();
    Model.SumOverlapAmplitudes();
    const std::vector<dos::Point> outline = MergedOutline(c);
    dos::MoveTo(outline[0].x, outline[0].y);
    for (std::size_t k = 1; k < outline.size(); ++k)
        dos::LineTo(outline[k].x, outline[k].y);
    // Each pass fills the merged region left of its carrier. Carrier 0 has none on the screen: its
    // fill point would lie on the oscilloscope's screen.
    if (i == 0) return;
    if (Model.HarmonicStep >= kSeededStep) {
        GreenFill(c - 5 - Model.LineFreq[3]);
        return;
    }
    // The region's outline, closed down its right edge to the baseline (that edge line reaches only
    // the unsummed height of component 20).
    std::vector<dos::Point> region = MergedOutline(c - Model.HarmonicStep);
    region.push_back({c - Model.LineFreq[kComponents], kBaseline});
    dos::SetFillStyle(dos::SolidFill, Green);
    dos::FillPolygon(region, Black);
}

} // namespace

void DrawPamSpectrum() {
    Model.ComputeHarmonicStep();
    dos::SetColor(Black);
    for (int i = 1; i <= kCarriers; ++i) {
        const int c = kZeroX + i * Model.HarmonicStep;
        dos::Line(c, kBaseline, c, kBaseline - kCarrierHeight);
        dos::Line(c + 1, kBaseline, c + 1, kBaseline - kCarrierHeight);
    }
    for (int i = 0; i <= kCarriers; ++i) {
        const int c = kZeroX + i * Model.HarmonicStep;
        Model.ComputeLineSpectrum(3);
        RepaintBasebandMirror();
        if (Model.SidebandsOverlap())
            OverlapPass(i, c);
        else
            ApartPass(c);
    }
}

} // namespace pamlab
