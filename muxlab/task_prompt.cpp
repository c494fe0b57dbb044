// The prompt that comes before each task of parts 3 and 4.
#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"
#include "muxlab/shift_tasks.h"

namespace muxlab {

std::uint8_t ShiftTaskPrompt() {
    TextSize(4);
    TextAt(30, 150, "Сейчас вам предлагается решить", LightGrey);
    TextAt(30, 190, "задачу.", LightGrey);
    TextAt(30, 230, "Если вы готовы ее решить,", LightGrey);
    TextAt(30, 270, "нажмите", LightGrey);
    TextAt(200, 270, "Enter.", LightRed);
    TextAt(30, 310, "При нажатии", LightGrey);
    TextAt(270, 310, "Esc,", LightRed);
    TextAt(30, 350, "вы вернетесь на демонстрацию.", LightGrey);
    // Backspace skips the task; no text says so.
    do
        ReadCode();
    while (LastKey != KeyEnter && LastKey != KeyEsc && LastKey != KeyBackspace);
    return LastKey;
}

} // namespace muxlab
