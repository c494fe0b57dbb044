#pragma once
// The program block of pamlab: start-up, then the rate entry and, for ever, the connection codes.
#include <cstdint>

namespace pamlab {

// The code last typed.
extern std::int16_t ConnectionCode;

// Starts the graphics (when they cannot start, one line on the error output and exit code 1),
// draws the bench, computes the source signals, takes the first Fd, then carries out code after
// code. Ends only by a failed start or by "O" after code 84 (exit code 0, the screen left as is).
[[noreturn]] void RunBench();
// The rate entry: Fd, then the first prompt, the code box label and a white code box.
void RateEntry();
// What one connection code stands for; false after code 84 answered by "R" (the rate entry comes
// next). A code that matches nothing does nothing.
bool CarryOut(std::int16_t code);

} // namespace pamlab
