/*
 * Draws spectrum lines and sideband envelopes upwards from a common baseline and fills areas
 * outlined in black.
 */
#include "pamlab/spectrum_lines.h"

#include "dos/dos.h"
#include "pamlab/bench_state.h"

namespace pamlab {

void EdgeLine(int x, int height) {
    dos::Line(x, kBaseline, x, kBaseline - height);
}

void Sideband(int carrier, int side) {
    dos::MoveTo(carrier + side * Model.LineFreq[3], kBaseline);
    for (int j = 3; j <= kComponents; ++j)
        dos::LineTo(carrier + side * Model.LineFreq[j], kBaseline - Model.LineAmp[j]);
}

void GreenFill(int x) {
    dos::SetFillStyle(dos::SolidFill, Green);
    // A gap in the black outline lets the fill spread through it.
    dos::FloodFill(x, 375, Black);
}

} // namespace pamlab
