/*
 * Paints the spectrum analyser's screen and draws spectra from the shared Model on it.
 * AnalyserFace covers the whole area, so a spectrum has to follow the face, not precede it. The
 * spectrum functions first have Model compute its lines, then place LineFreq to the right of
 * kZeroX and LineAmp upward from kBaseline.
 */
#include "pamlab/analyser_screen.h"

#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/spectrum_lines.h"

namespace pamlab {
namespace {

constexpr int kTop = 300;

// Steps 2 to 5 of attaching the screen: face, grid, axis, baseline to `baselineRight`, labels.
void AnalyserFace(int frame, int baselineRight, const char* amplitudeLabel) {
    const int right = AnalyserRight(), bottom = AnalyserBottom();
    // The fill would cover everything else, so it comes first; the axis and baseline follow the
    // grid because they run along its lines at x 350 and y 380.
    FillBox(337, kTop, right, bottom, LightCyan);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    dos::SetColor(frame);
    dos::Rectangle(337, kTop, right, bottom);
    dos::SetColor(LightGrey);
    for (int x = kZeroX; x <= 630; x += 10)
        dos::Line(x, kTop, x, bottom);
    dos::SetColor(DarkGrey);
    for (int y = kTop; y <= 420; y += 10)
        dos::Line(340, y, right, y);
    dos::SetColor(Red);
    dos::Line(kZeroX, kTop, kZeroX, kBaseline);
    dos::SetColor(Black);
    dos::Line(340, kBaseline, baselineRight, kBaseline);
    dos::OutTextXY(343, 302, "В");
    dos::OutTextXY(520, 410, "F:1дел-1.0 кГц");
    dos::OutTextXY(345, 410, amplitudeLabel);
    dos::OutTextXY(600, 385, "кГц");
    dos::OutTextXY(345, 385, "0");
}

} // namespace

void ShowAnalyserScreen() {
    DrawScreenArrow(430, 195, White);
    AnalyserFace(Black, AnalyserRight(), "U:1дел-0.25 В");
}

void ClearAnalyserScreen() {
    AnalyserFace(Green, dos::GetMaxX() - 10, "U:1дел-0.5 В");
}

void DrawLineSpectrum(int first) {
    Model.ComputeLineSpectrum(first);
    dos::SetColor(Black);
    // Starting on the baseline makes the first LineTo a vertical left edge; an amplitude of 20
    // then reaches y 340.
    dos::MoveTo(kZeroX + Model.LineFreq[first], kBaseline);
    for (int j = first; j <= kComponents; ++j)
        dos::LineTo(kZeroX + Model.LineFreq[j], kBaseline - 2 * Model.LineAmp[j]);
    EdgeLine(kZeroX + Model.LineFreq[kComponents], 2 * Model.LineAmp[kComponents]);
    GreenFill(kZeroX + Model.LineFreq[10]);
}

void DrawReceiverSpectrum() {
    Model.ComputeAliasCount();
    Model.ComputeLineSpectrum(3);
    // Tests the AliasCount computed above. Amplitudes are drawn below at one pixel a unit, half
    // the scale of DrawLineSpectrum.
    if (Model.SidebandsOverlap() && Model.AliasCount >= 3) Model.SumOverlapAmplitudes();
    dos::SetColor(Black);
    EdgeLine(kZeroX + Model.LineFreq[kComponents], Model.LineAmp[kComponents]);
    EdgeLine(kZeroX + Model.LineFreq[3], Model.LineAmp[3]);
    Sideband(kZeroX, +1);
    GreenFill(kZeroX + Model.LineFreq[4]);
}

} // namespace pamlab
