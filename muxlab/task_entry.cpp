/*
 * Reads typed numbers and carries out what follows an answer, for both tasks. FinalQuestion joins
 * the pieces: NumberEntry builds the value, and the outcome becomes Solved, Escaped or an empty
 * optional, on which the task's loop starts over. Keys arrive through LastKey, which each ReadCode
 * renews.
 */
#include "muxlab/task_entry.h"

#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"
#include "muxlab/shift_tasks.h"

namespace muxlab {

EntryEnd NumberEntry(int firstX, int maxDigits, std::int32_t& number) {
    number = 0;
    // Counted apart from the value because leading zeros fill cells without changing it: after 0
    // and 7 there are two digits and the number 7, and one Backspace leaves one digit and 0, which
    // Enter does not accept. Up to nine digits fit the 32-bit number.
    int digits = 0;
    for (;;) {
        ReadCode();
        if (LastKey >= '0' && LastKey <= '9' && digits < maxDigits) {
            TextAt(firstX + 20 * digits, kAnswerY, NumToStr(LastKey - '0'), White);
            number = 10 * number + (LastKey - '0');
            ++digits;
        } else if (LastKey == KeyBackspace && digits > 0) {
            --digits;
            const int x = firstX + 20 * digits;
            ClearArea(x + 1, kAnswerY + 1, x + 19, kAnswerY + 39);
            number /= 10;
        } else if (LastKey == KeyEnter && number != 0) {
            return EntryEnd::Enter;
        } else if (LastKey == KeyEsc) {
            return EntryEnd::Esc;
        }
    }
}

void PeriodText(int y, std::string_view label, int valueX, int value, int unitX, std::string_view unit,
                int colour) {
    TextAt(20, y, label, colour);
    TextAt(valueX, y, NumToStr(value), colour);
    TextAt(unitX, y, unit, colour);
}

std::optional<TaskEnd> FinalQuestion(int questionX, std::string_view question, int boxLeft, int boxRight,
                                     int maxDigits, std::int32_t expected) {
    TextAt(questionX, kAnswerY, question, White);
    dos::SetColor(Blue);
    dos::Rectangle(boxLeft, kAnswerY, boxRight, kAnswerY + 40);
    std::int32_t typed = 0;
    if (NumberEntry(boxLeft + 10, maxDigits, typed) == EntryEnd::Esc) return LeaveEntry();
    if (typed != expected) {
        WrongAnswer(620);
        return std::nullopt;
    }
    RightAnswer(620);
    WaitKey();
    return TaskEnd::Solved;
}

void RightAnswer(int right) {
    ClearArea(20, kAnswerY, right, kAnswerY + 40);
    TextAt(20, kAnswerY, "Правильно !", LightGreen);
}

void WrongAnswer(int right) {
    ClearArea(20, kAnswerY, right, kAnswerY + 40);
    TextAt(20, kAnswerY, "Вы ошиблись !!!", LightRed);
    Tone(1500, 100);
    // A key already waiting in the buffer ends this at once, and the message is then soon cleared
    // by the next attempt.
    while (!dos::KeyPressed()) {
    }
}

TaskEnd LeaveEntry() {
    // The tone runs its half second before the clearing, so the unfinished entry stays in view
    // that long.
    Tone(200, 500);
    dos::SetColor(LightGrey);
    ClearArea(20, 110, 630, 470);
    return TaskEnd::Escaped;
}

} // namespace muxlab
