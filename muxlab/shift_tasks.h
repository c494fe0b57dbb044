#pragma once
// The tasks of parts 3 and 4, on time shifts with random periods, and their common prompt. Every
// attempt draws new periods after reseeding the generator from the clock.
#include <cstdint>

namespace muxlab {

enum class TaskEnd {
    Solved,  // answered right and the key after "Правильно !" read
    Escaped, // Esc in an entry: the work area is cleared for the prompt
};

// The prompt of either task on the cleared work area; waits for Enter, Esc or Backspace (other
// keys are ignored) and gives it, also in LastKey.
std::uint8_t ShiftTaskPrompt();

// Task 3 (positive shifts): periods in whole microseconds of a unit x, 1 to 9: Тсч = h x and
// Тз = Тсч + x, h 3 to 9. A shift comes after h read periods and lasts (h + 1) Тсч.
struct Task3Values {
    int PeriodUnit, ReadsPerShift, ReadPeriod, WritePeriod;
    int ShiftPeriod() const { return (ReadsPerShift + 1) * ReadPeriod; }
};
Task3Values Task3ValuesFor(int periodUnit, int readsPerShift);
// Reseeds the generator from the clock and draws the unit, then h.
Task3Values DrawTask3();
// Attempts until both answers are right or Esc leaves an entry.
TaskEnd Task3();

// Task 4 (negative shifts): Тсч 12 to 84 in steps of 6, Тз = Тсч - d with d 1 to 3.
struct Task4Values {
    int ReadPeriod, WritePeriod, ShiftCount;
};
// Shifts a second, rounded: with W = Тз and R = Тсч the reads fall one write behind every
// W R / d microseconds, so 10^6 d / (W R) of them a second; in whole numbers, halves upwards.
std::int32_t ShiftCountFor(int readPeriod, int writePeriod);
// Reseeds the generator from the clock and draws Тсч, then d.
Task4Values DrawTask4();
// Attempts until the answer is right or Esc leaves the entry.
TaskEnd Task4();

} // namespace muxlab
