#pragma once
// The pieces that both tasks of parts 3 and 4 use for their answers: the entry of a number digit by
// digit into a row of cells, and what follows a right answer, a wrong one and an Esc.
#include <cstdint>
#include <optional>
#include <string_view>

#include "muxlab/shift_tasks.h"

namespace muxlab {

// The row of the answers.
inline constexpr int kAnswerY = 420;

enum class EntryEnd { Enter, Esc };

// Reads codes until Enter with a number other than 0, or Esc. A digit while fewer than `maxDigits`
// are typed is drawn in white at x firstX + 20 i (i = 0, 1, ...), row kAnswerY; Backspace clears
// the last digit's cell and removes that digit from `number`. Other codes are ignored.
EntryEnd NumberEntry(int firstX, int maxDigits, std::int32_t& number);

// A period in a task's statement: `label` at (20, y), the value at (valueX, y), `unit` at (unitX, y).
void PeriodText(int y, std::string_view label, int valueX, int value, int unitX, std::string_view unit,
                int colour);

// The last question of a task: `question` in white at (questionX, 420), a blue box from boxLeft to
// boxRight, the entry into its cells from boxLeft + 10, then the check against `expected`. Right:
// "Правильно !" and a key, Solved. Esc: LeaveEntry. Wrong: WrongAnswer and nothing, for a new attempt.
std::optional<TaskEnd> FinalQuestion(int questionX, std::string_view question, int boxLeft, int boxRight,
                                     int maxDigits, std::int32_t expected);

// Clears (20,420)-(right,460) and writes "Правильно !" in light green.
void RightAnswer(int right);
// Clears (20,420)-(right,460), writes "Вы ошиблись !!!" in light red, sounds 1500 Hz for 100 ms
// and waits for a key without reading it: that key is the first one the next attempt reads.
void WrongAnswer(int right);
// Esc in an entry: 200 Hz for 500 ms, light grey, the work area (20,110)-(630,470) cleared.
TaskEnd LeaveEntry();

} // namespace muxlab
