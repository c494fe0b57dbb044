/*
 * Halves the phase into a clock number and uses the topic as an index into the caption table.
 */
#include "coderlab/model/clock_captions.h"

namespace coderlab {

std::string ClockCaption(int phase, ClockTopic topic) {
    static const char* const topics[] = {
        "Определение знака входного сигнала",
        "Определение номера сегмента амплитудной характеристики",
        "Определение шага внутри сегмента",
        "Кодирование завершено.",
    };
    // Rounds up: phases 5 and 6 both give 3.
    const int clock = (phase + 1) / 2;
    return std::string(phase % 2 == 1 ? "Начало " : "Конец ") + std::to_string(clock) + "-го такта. " +
           topics[static_cast<int>(topic)];
}

} // namespace coderlab
