// Task 3: after how many read periods a positive time shift comes, and its period.
#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"
#include "muxlab/shift_tasks.h"
#include "muxlab/task_entry.h"

namespace muxlab {
namespace {

void Statement(const Task3Values& v) {
    TextAt(20, 110, "Цифровой поток с периодом Тз", LightGrey);
    PeriodText(145, "[ Тз=", 100, v.WritePeriod, 140, " мкс. ]  поступает в ЗУ.", LightGrey);
    TextAt(20, 190, "Оттуда он считывается с периодом", LightGrey);
    PeriodText(225, "Тсч=", 110, v.ReadPeriod, 150, " мкс.", LightGrey);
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
        // A second digit is ignored until Backspace removes the first. '0' is refused, which
        // leaves 0 free to mean "none typed" here and Esc in the result.
        if (LastKey >= '1' && LastKey <= '9' && digit == 0) {
            digit = LastKey - '0';
            TextAt(290, kAnswerY, NumToStr(digit), White);
        } else if (LastKey == KeyBackspace && digit != 0) {
            // Clears one pixel inside the frame, so the blue box stays.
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
    // With unit 4 and h 5, Тсч is 20 and Тз is 24: each read gains 4 on the writing, so 5 reads
    // gain a whole Тсч. The shift period is then 6 * 20 = 120, the same time as 5 writes.
    const int read = readsPerShift * periodUnit;
    return {periodUnit, readsPerShift, read, read + periodUnit};
}

Task3Values DrawTask3() {
    Random.Randomize();
    // Real stays below 1, so rounding gives 1 to 9, with the two ends half as likely as the values
    // between; h below spreads over 3 to 9 in the same way.
    const int unit = dos::Round(8.0 * Random.Real() + 1.0);
    const int reads = dos::Round(6.0 * Random.Real() + 3.0);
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
        // No value means another attempt, which begins again at the first question with new
        // periods.
        if (const auto end = FinalQuestion(320, "А период ?", 520, 600, 3, v.ShiftPeriod())) return *end;
    }
}

} // namespace muxlab
