#pragma once
// The bench's global state as its drawing routines and dialogues share it: the signal model, the two
// trace offsets, and the colours and screen places that several screens name.
#include <cstdint>

#include "pamlab/signal_model.h"

namespace pamlab {

// Colours of the 16-colour default palette.
inline constexpr int Black = 0, Green = 2, Red = 4, Brown = 6, LightGrey = 7, DarkGrey = 8, LightCyan = 11,
                     Yellow = 14, White = 15;

// The model's arrays and numbers, zero at start and never reset.
extern SignalModel Model;
// Offsets of the movable (filtered) and the fixed (speech) scope trace, in steps of 10 pixels,
// positive downward; zero at start and never reset.
extern std::int16_t TraceShift;
extern std::int16_t FixedShift;

// Right edge of the scope screen, bottom edge of the analyser screen, and the like: they follow the
// screen's size.
int ScopeRight();     // MaxX / 2 - 5
int ZeroLineRight();  // MaxX / 2 - 30, where the scope's zero lines end
int AnalyserRight();  // MaxX - 5
int AnalyserBottom(); // MaxY - 50

// Fills x1..x2, y1..y2 solid in `colour`.
void FillBox(int x1, int y1, int x2, int y2, int colour);

} // namespace pamlab
