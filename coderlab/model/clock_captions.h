#pragma once
// The status line of the two coder windows: the start or end of a clock and what the clock
// determines. Each window keeps its own table of what each phase's caption speaks of.
#include <string>

namespace coderlab {

// What a clock of the coder determines, as a caption names it.
enum class ClockTopic {
    Sign, // "Определение знака входного сигнала"
    Segment, // "Определение номера сегмента амплитудной характеристики"
    Step, // "Определение шага внутри сегмента"
    Done, // "Кодирование завершено."
};

// "Начало k-го такта. " for a start phase (2k - 1), "Конец k-го такта. " for an end phase (2k), then
// the topic; UTF-8. `phase` is 1..16.
std::string ClockCaption(int phase, ClockTopic topic);

// The status line's value text before the phase captions: the text, then the value and the rest.
inline constexpr const char* kValueCaption = "Значение Uаим для кодирования = ";

} // namespace coderlab
