/*
 * Fills a red panel with yellow text, then keeps taking keys until LastKey is Backspace, so the
 * caller regains control only then.
 */
#include "muxlab/closing_screen.h"

#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"

namespace muxlab {

void ClosingScreen() {
    dos::ClearDevice();
    dos::SetFillStyle(dos::SolidFill, Red);
    dos::SetColor(LightRed);
    dos::Rectangle(0, 0, 639, 479);
    // One pixel inside the rectangle, so the fill spares its border.
    dos::Bar(1, 1, 638, 478);
    TextSize(6);
    TextAt(50, 50, "Лабораторная работа", Yellow);
    TextAt(50, 120, "    выполнена.", Yellow);
    TextSize(5);
    TextAt(45, 190, "Сообщите преподавателю!", Yellow);
    do
        WaitKey();
    while (LastKey != KeyBackspace);
}

} // namespace muxlab
