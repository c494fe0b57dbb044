#pragma once
// The program block of pamlab.

namespace pamlab {

// Starts the graphics (a failed start ends the program at once, silently, with exit code 0),
// draws the bench and computes the source signals, then waits for a key and ends with exit code 0.
[[noreturn]] void RunBench();

} // namespace pamlab
