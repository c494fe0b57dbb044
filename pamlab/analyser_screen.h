#pragma once
// The spectrum analyser's screen at the bottom right (x 337..MaxX - 5, y 300..MaxY - 50) and the
// spectra the model puts on it: 10 pixels a division, 0.1 kHz a pixel, frequency 0 at x 350 (the
// red axis), baseline y 380, amplitudes upward.

namespace pamlab {

// Attaches the screen: dotted white arrow, light cyan screen in a black frame, grid, axis, baseline
// and labels ("U:1дел-0.25 В"); leaves the colour black and solid lines.
void ShowAnalyserScreen();
// Repaints the screen empty in a green frame with the label "U:1дел-0.5 В", leaving the arrow.
void ClearAnalyserScreen();

// The source spectrum from component `first` (1 or 3) as a green envelope, 2 pixels a unit.
void DrawLineSpectrum(int first);
// The carriers and sidebands of the PAM signal, apart or overlapping, with the alias count in the
// number corner when they overlap.
void DrawPamSpectrum();
// The spectrum at the amplifier output, with the aliased amplitudes when the rate is too low.
void DrawReceiverSpectrum();

} // namespace pamlab
