// Task 3: after how many read periods a positive time shift comes, and its period.
#include "dos/dos.h"
#include "muxlab/pending_shared.h"
#include "muxlab/randomize.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"
#include "muxlab/shift_tasks.h"
#include "muxlab/task_entry.h"

namespace muxlab {
namespace {

void Statement(const Task3Values& v) {
    TextAt(20, 110, "Цифровой поток с периодом Тз", LightGrey);
    TextAt(20, 145, "[ Тз=", LightGrey);
    TextAt(100, 145, NumToStr(v.WritePeriod), LightGrey);
    TextAt(140, 145, " мкс. ]  поступает в ЗУ.", LightGrey);
    TextAt(20, 190, "Оттуда он считывается с периодом", LightGrey);
    TextAt(20, 225, "Тсч=", LightGrey);
    TextAt(110, 225, NumToStr(v.ReadPeriod), LightGrey);
    TextAt(150, 225, " мкс.", LightGrey);
    TextAt(20, 270, "Необходимо определить, через", Cyan);
    TextAt(20, 303, "сколько периодов считывания", Cyan);
    TextAt(20, 340, "происходит временной сдвиг,", Cyan);
    TextAt(20, 375, "период этого временного сдвига.", Cyan);
}

// The first answer: one digit 1 to 9 in the box (280,420)-(320,460). Gives 0 on Esc.
int ReadsAnswer() {
    TextAt(20, kAnswerY, "Сколько Тсч ?", White);
    dos::SetColor(Blue);
    dos::Rectangle(280, 420, 320, 460);
    int digit = 0; // none typed
    for (;;) {
        ReadCode();
        if (LastKey >= '1' && LastKey <= '9' && digit == 0) {
            digit = LastKey - '0';
            TextAt(290, kAnswerY, NumToStr(digit), White);
        } else if (LastKey == KeyBackspace && digit != 0) {
            ClearArea(281, 421, 319, 459);
            digit = 0;
        } else if (LastKey == KeyEnter && digit != 0) {
            return digit;
        } else if (LastKey == KeyEsc) {
            return 0;
        }
    }
}

} // namespace

Task3Values Task3ValuesFor(int periodUnit, int readsPerShift) {
    const int read = readsPerShift * periodUnit;
    return {periodUnit, readsPerShift, read, read + periodUnit};
}

Task3Values DrawTask3() {
    Randomize();
    const int unit = lab::N(8.0 * Random.Real() + 1.0);
    const int reads = lab::N(6.0 * Random.Real() + 3.0);
    return Task3ValuesFor(unit, reads);
}

TaskEnd Task3() {
    for (;;) {
        const Task3Values v = DrawTask3();
        dos::SetColor(LightGrey);
        ClearArea(10, 150, 635, 470);
        TextSize(4);
        Statement(v);
        const int reads = ReadsAnswer();
        if (reads == 0) return LeaveEntry();
        if (reads != v.ReadsPerShift) {
            WrongAnswer(320);
            continue;
        }
        RightAnswer(320);
        dos::ReadLn(); // a line ended by Enter, neither shown nor used
        TextAt(320, kAnswerY, "А период ?", White);
        dos::SetColor(Blue);
        dos::Rectangle(520, 420, 600, 460);
        std::int32_t period = 0;
        if (NumberEntry(530, 3, period) == EntryEnd::Esc) return LeaveEntry();
        if (period != v.ShiftPeriod()) {
            WrongAnswer(620);
            continue;
        }
        RightAnswer(620);
        WaitKey();
        return TaskEnd::Solved;
    }
}

} // namespace muxlab
