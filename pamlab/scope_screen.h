#pragma once
// The oscilloscope screen at the bottom left (x 0..MaxX/2 - 5, y 300..MaxY) and the waveforms the
// model puts on it: 10 pixels a division, 5 us and 0.01 V a pixel, model sample k at column 5k.
// Traces stay on the screen: what they draw is clipped to it pixel by pixel (rows 300 and below,
// columns up to its right edge), wherever the trace shifts put them.
#include <cstdint>

namespace pamlab {

// Attaches the screen: the dotted white arrow from the oscilloscope block and the light grey
// screen in its green frame; solid lines.
void ShowScopeScreen();
// The green grid and the black labels; leaves the colour black.
void DrawScopeGrid();
// Erases wire 5-7, the arrow and the screen (black, solid lines) and clears the code box.
void DetachScope();

// The filtered trace at TraceShift, with both zero lines and the "мкс" label; black.
void DrawFilteredTrace();
// The ten sampling pulses at the PulseStep of the current rate, in the current colour.
void DrawSamplingPulses();
// The speech trace at `shift` in `colour`; drawn in light grey it erases the trace at that shift.
void DrawSpeechTrace(std::int16_t shift, int colour);
// The ten PAM samples at the PulseStep of the current rate; black.
void DrawPamSamples();
// The ten PAM sample lines at the present PulseStep in `colour`, without setting PulseStep; a
// sample whose model index lies outside the arrays is left out.
void DrawPamSampleLines(int colour);
// Fills ReceiverSamples and draws the receiver trace; black.
void DrawReceiverTrace();

// A black zero line at `y` from x `x1` to `x2`, and the "мкс" label at (290, 405).
void DrawZeroLine(int x1, int x2, int y);
// The black zero lines of the filtered trace (380 + 10 TraceShift) and of the speech trace (400 +
// 10 FixedShift) from x 0 to `right`, and the "мкс" label.
void DrawZeroLines(int right);
// The filtered trace at TraceShift in brown throughout: no black for the points above the screen.
void DrawBrownFilteredTrace();

} // namespace pamlab
