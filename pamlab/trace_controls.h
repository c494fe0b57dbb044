#pragma once
// The trace controls of the oscilloscope views: a key read in a view, the movable trace's offset
// moved by Up and Down (or by a typed "H" and "P", which are their second codes), and the help line.
#include <cstdint>

namespace pamlab {

inline constexpr std::uint8_t KeyEnter = 13;
// The offsets stay within this many steps either way; a press beyond changes nothing.
inline constexpr int kShiftBound = 100;

// The key last read in a trace view: a plain key's code, or the second code of a two-code key.
extern std::uint8_t ControlKey;

// Reads one key into ControlKey. A two-code key also clears the scope screen (light grey, grid);
// Enter blackens the prompt bar.
void ReadControlKey();
// True when ControlKey moves the trace: Up ("H") or Down ("P").
bool ShiftKey();
// Moves TraceShift one step up for "H", one down for "P".
void ApplyTraceShift();
// The two-line help of the speech view, in the current colour.
void ShowShiftHelp();

} // namespace pamlab
