/*
 * Turns a key press into a move of the shared TraceShift. ReadControlKey must run first, since
 * ShiftKey and ApplyTraceShift only look at the ControlKey it stored.
 */
#include "pamlab/trace_controls.h"

#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/scope_screen.h"

namespace pamlab {

std::uint8_t ControlKey = 0;

void ReadControlKey() {
    ControlKey = dos::ReadKey();
    // A 0 announces a second code; left unread, it would be taken for the next key.
    if (ControlKey == 0) {
        ControlKey = dos::ReadKey();
        FillBox(0, 300, ScopeRight(), dos::GetMaxY(), LightGrey);
        DrawScopeGrid();
    }
    if (ControlKey == KeyEnter) BlackenPromptBar();
}

bool ShiftKey() {
    return ControlKey == 'H' || ControlKey == 'P';
}

void ApplyTraceShift() {
    if (ControlKey == 'H' && TraceShift > -kShiftBound) --TraceShift;
    if (ControlKey == 'P' && TraceShift < kShiftBound) ++TraceShift;
}

void ShowShiftHelp() {
    dos::OutTextXY(20, 5, "Для перемещения изображения используйте клавиши управления курсором ↑ и ↓.");
    dos::OutTextXY(20, 20, "Для продолжения работы нажмите \"Enter\".");
}

} // namespace pamlab
