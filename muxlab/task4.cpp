// Task 4: how many negative time shifts come in a second.
#include <cstdint>

#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"
#include "muxlab/shift_tasks.h"
#include "muxlab/task_entry.h"

namespace muxlab {
namespace {

void Statement(const Task4Values& v) {
    TextSize(4);
    TextAt(30, 120, "Определите сколько раз в секунду", LightGrey);
    TextAt(30, 160, "будут происходить временные ", LightGrey);
    TextAt(30, 200, "сдвиги при таких условиях :", LightGrey);
    PeriodText(240, "Тз=", 80, v.WritePeriod, 140, " мкс.", LightCyan);
    PeriodText(280, "Тсч=", 110, v.ReadPeriod, 150, " мкс.", LightCyan);
}

} // namespace

std::int32_t ShiftCountFor(int readPeriod, int writePeriod) {
    const std::int64_t d = readPeriod - writePeriod, wr = std::int64_t{writePeriod} * readPeriod;
    // Adding wr before dividing by 2 wr rounds halves up: for Тсч 12 and Тз 11, 2000132 / 264
    // gives 7576, where the exact rate is about 7575.76. Both periods must be positive and Тз not
    // above Тсч, since integer division truncates towards zero.
    return static_cast<std::int32_t>((2'000'000 * d + wr) / (2 * wr));
}

Task4Values DrawTask4() {
    Random.Randomize();
    const int read = dos::Round(12.0 * Random.Real()) * 6 + 12;
    // The difference is 2 about twice as often as 1 or 3. As Тсч is at least 12, Тз is at least 9,
    // so ShiftCountFor never divides by zero.
    const int write = read - dos::Round(2.0 * Random.Real() + 1.0);
    return {read, write, ShiftCountFor(read, write)};
}

TaskEnd Task4() {
    for (;;) {
        const Task4Values v = DrawTask4();
        ClearArea(20, 102, 630, 475);
        Statement(v);
        if (const auto end = FinalQuestion(30, "Сколько раз ?", 270, 390, 5, v.ShiftCount)) return *end;
    }
}

} // namespace muxlab
