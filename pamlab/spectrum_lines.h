#pragma once
// What the analyser's spectra are drawn with: the zero-frequency axis and the baseline, edge lines,
// sideband envelopes of the model's line spectrum, and the green fill of an area they close.

namespace pamlab {

inline constexpr int kZeroX = 350;    // frequency 0
inline constexpr int kBaseline = 380; // amplitude 0

// A line from the baseline at column x up `height` pixels, in the current colour.
void EdgeLine(int x, int height);
// The sideband of the carrier at column `carrier`, above it (`side` +1) or below it (-1): a polyline
// from the baseline at component 3 through components 3..20 at 1 pixel a LineAmp unit, in the
// current colour.
void Sideband(int carrier, int side);
// A green flood fill from (x, 375) to the black border; leaves the colour as it was.
void GreenFill(int x);

} // namespace pamlab
