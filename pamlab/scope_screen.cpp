#include "pamlab/scope_screen.h"

#include <algorithm>

#include "dos/dos.h"
#include "dos/line_walk.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"

namespace pamlab {
namespace {

constexpr int kScopeTop = 300;
constexpr int kZeroY = 400;

// The scope screen filled with `fill` in a frame of `frame`.
void ScopeFace(int fill, int frame) {
    FillBox(0, kScopeTop, ScopeRight(), dos::GetMaxY(), fill);
    dos::SetColor(frame);
    dos::Rectangle(0, kScopeTop, ScopeRight(), dos::GetMaxY());
}

// Whether (x, y) lies on the scope screen, frame included.
bool OnScope(int x, int y) {
    return x >= 0 && x <= ScopeRight() && y >= kScopeTop && y <= dos::GetMaxY();
}

// A trace line in the current colour, clipped pixel by pixel to the scope screen: of a line that
// leaves the screen only the pixels on it are drawn, the very pixels the whole line puts there (the
// traces are solid and one pixel wide, so the line is its walk). A line with both ends on the screen
// lies on it whole.
void ScopeLine(int x1, int y1, int x2, int y2) {
    if (OnScope(x1, y1) && OnScope(x2, y2)) {
        dos::Line(x1, y1, x2, y2);
        return;
    }
    const int colour = dos::GetColor();
    dos::walkLine({x1, y1}, {x2, y2}, [colour](int x, int y, int) {
        if (OnScope(x, y)) dos::PutPixel(x, y, colour);
    });
}

// The next segment of a trace, from the current position to (x, y), clipped as by ScopeLine.
void ScopeLineTo(int x, int y) {
    ScopeLine(dos::GetX(), dos::GetY(), x, y);
    dos::MoveTo(x, y);
}

} // namespace

void ShowScopeScreen() {
    DrawScreenArrow(160, 160, White);
    ScopeFace(LightGrey, Green);
}

void DrawScopeGrid() {
    const int maxY = dos::GetMaxY();
    dos::SetColor(Green);
    // With maxY at 479 the verticals end at 459, just above the scale labels written at y 460.
    for (int x = 0; x <= 290; x += 10)
        dos::Line(x, kScopeTop, x, maxY - 20);
    for (int y = kScopeTop; y <= 450; y += 10)
        dos::Line(0, y, 300, y);
    dos::SetColor(Black);
    dos::OutTextXY(5, 305, "В");
    dos::OutTextXY(5, 460, "T:1дел-50 мкс");
    dos::OutTextXY(200, 460, "U:1дел-0.1В");
    dos::OutTextXY(290, 405, "мкс");
}

void DetachScope() {
    DrawWire(Wire::W5_7, Black);
    DrawScreenArrow(160, 160, Black);
    ScopeFace(Black, Black);
    ClearCodeBox();
}

void DrawZeroLine(int x1, int x2, int y) {
    dos::SetColor(Black);
    ScopeLine(x1, y, x2, y);
    dos::OutTextXY(290, 405, "мкс");
}

void DrawFilteredTrace() {
    const int shift = 10 * TraceShift;
    dos::MoveTo(0, 380 + shift);
    for (int k = 1; k <= kModelSamples; ++k) {
        const int v = Model.FilteredSamples[k];
        // A point above the screen's top edge is joined in black: the segment's part on the screen
        // is black, the rest is clipped.
        dos::SetColor(v > shift + 80 ? Black : Brown);
        ScopeLineTo(5 * k, 380 - v + shift);
    }
    DrawZeroLines(ZeroLineRight());
}

void DrawZeroLines(int right) {
    dos::SetColor(Black);
    ScopeLine(0, 380 + 10 * TraceShift, right, 380 + 10 * TraceShift);
    DrawZeroLine(0, right, 400 + 10 * FixedShift);
}

void DrawBrownFilteredTrace() {
    dos::SetColor(Brown);
    dos::MoveTo(0, 380 + 10 * TraceShift);
    for (int k = 1; k <= kModelSamples; ++k)
        ScopeLineTo(5 * k, 380 - Model.FilteredSamples[k] + 10 * TraceShift);
}

void DrawSamplingPulses() {
    Model.ComputePulseStep();
    for (int i = 1; i <= 10; ++i) {
        const int x = 10 + (i - 1) * Model.PulseStep;
        ScopeLine(x, kZeroY, x, 350);
    }
}

void DrawSpeechTrace(std::int16_t shift, int colour) {
    dos::SetColor(colour);
    dos::MoveTo(0, kZeroY + 10 * shift);
    for (int k = 1; k <= kModelSamples; ++k)
        ScopeLineTo(5 * k, kZeroY - Model.SpeechSamples[k] + 10 * shift);
}

void DrawPamSampleLines(int colour) {
    dos::SetColor(colour);
    for (int i = 1; i <= 10; ++i) {
        const int x = i * Model.PulseStep;
        const int k = Model.PamSampleIndex(i);
        if (k < 1 || k > ModelArray::kSize) continue;
        ScopeLine(x, kZeroY - Model.FilteredSamples[k], x, kZeroY);
    }
}

void DrawPamSamples() {
    Model.ComputePulseStep();
    DrawPamSampleLines(Black);
}

void DrawReceiverTrace() {
    dos::SetColor(Black);
    dos::MoveTo(0, kZeroY);
    for (int k = 1; k <= kModelSamples; ++k) {
        Model.ComputeReceiverSample(k);
        ScopeLineTo(5 * k, 399 - Model.ReceiverSamples[k]);
    }
}

} // namespace pamlab
