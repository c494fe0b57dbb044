#pragma once
// The run time's random generator of muxlab: one generator for the whole program, so that the
// random bits of parts 1 and 2 and the random periods of parts 3 and 4 come from the same sequence.
// Its seed is 0 at program start; only Randomize changes it.
#include "common/run_random.h"

namespace muxlab {

// The program's one generator.
extern lab::RunTimeRandom RunRandom;

// Reseeds it from the DOS clock: the seed's low 16 bits are hours * 256 + minutes, its high 16 bits
// seconds * 256 + hundredths of the current time of day.
void Randomize();

} // namespace muxlab
