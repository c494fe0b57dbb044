/*
 * Holds the single copy of the state the drawing routines share, and derives screen edges on each
 * call: with MaxX 639, ScopeRight is 314.
 */
#include "pamlab/bench_state.h"

#include "dos/dos.h"

namespace pamlab {

SignalModel Model;
std::int16_t TraceShift = 0;
std::int16_t FixedShift = 0;

int ScopeRight() {
    return dos::GetMaxX() / 2 - 5;
}
int ZeroLineRight() {
    return dos::GetMaxX() / 2 - 30;
}
int AnalyserRight() {
    return dos::GetMaxX() - 5;
}
int AnalyserBottom() {
    return dos::GetMaxY() - 50;
}

void FillBox(int x1, int y1, int x2, int y2, int colour) {
    dos::SetFillStyle(dos::SolidFill, colour);
    dos::Bar(x1, y1, x2, y2);
}

} // namespace pamlab
