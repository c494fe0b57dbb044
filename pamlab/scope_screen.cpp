/*
 * Paints the oscilloscope screen and plots the shared Model's samples on it. A sample is a pixel
 * height subtracted from its zero row, as y grows downwards, and one shift step moves a trace 10
 * pixels down. Pulses and PAM lines are spaced by Model.PulseStep, so a non-zero sampling rate
 * must be set before they are drawn; the receiver trace needs the alias samples computed for that
 * rate.
 */
#include "pamlab/scope_screen.h"

#include <algorithm>

#include "dos/dos.h"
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

// A vertical trace line at column x, left out where it would pass the screen's right edge.
void ScopeColumn(int x, int y1, int y2) {
    if (x <= ScopeRight()) dos::Line(x, y1, x, y2);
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
    dos::Line(x1, y, x2, y);
    dos::OutTextXY(290, 405, "мкс");
}

void DrawFilteredTrace() {
    const int shift = 10 * TraceShift;
    dos::MoveTo(0, 380 + shift);
    for (int k = 1; k <= kModelSamples; ++k) {
        // The colour is set before LineTo, so point k colours the whole segment leading to it:
        // unshifted, v = 80 lands on y 300 and is brown, v = 81 lands on 299 and is black.
        const int v = Model.FilteredSamples[k];
        // A point above the screen's top edge is joined in black, the colour of the background there.
        dos::SetColor(v > shift + 80 ? Black : Brown);
        dos::LineTo(5 * k, 380 - v + shift);
    }
    DrawZeroLines(ZeroLineRight());
}

void DrawZeroLines(int right) {
    dos::SetColor(Black);
    dos::Line(0, 380 + 10 * TraceShift, right, 380 + 10 * TraceShift);
    DrawZeroLine(0, right, 400 + 10 * FixedShift);
}

void DrawBrownFilteredTrace() {
    dos::SetColor(Brown);
    dos::MoveTo(0, 380 + 10 * TraceShift);
    for (int k = 1; k <= kModelSamples; ++k)
        dos::LineTo(5 * k, 380 - Model.FilteredSamples[k] + 10 * TraceShift);
}

void DrawSamplingPulses() {
    Model.ComputePulseStep();
    // At 8 kHz the step is 25 and the pulses stand at 10, 35 and so on to 235; at 4 kHz it is 50
    // and ScopeColumn drops those past the right edge.
    for (int i = 1; i <= 10; ++i)
        ScopeColumn(10 + (i - 1) * Model.PulseStep, kZeroY, 350);
}

void DrawSpeechTrace(std::int16_t shift, int colour) {
    dos::SetColor(colour);
    dos::MoveTo(0, kZeroY + 10 * shift);
    for (int k = 1; k <= kModelSamples; ++k)
        dos::LineTo(5 * k, kZeroY - Model.SpeechSamples[k] + 10 * shift);
}

void DrawPamSampleLines(int colour) {
    dos::SetColor(colour);
    for (int i = 1; i <= 10; ++i) {
        const int x = i * Model.PulseStep;
        const int k = Model.PamSampleIndex(i);
        // At 4 kHz the tenth line has k = 100, inside the array though past the 50 computed
        // samples; at 200 kHz the first would have k = 0.
        if (k < 1 || k > ModelArray::kSize) continue;
        ScopeColumn(x, kZeroY - Model.FilteredSamples[k], kZeroY);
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
        dos::LineTo(5 * k, 399 - Model.ReceiverSamples[k]);
    }
}

} // namespace pamlab
