#pragma once
// The reseed of the run time's random generator (Random, muxlab/shell.h) from the DOS clock.
namespace muxlab {

// The seed's low 16 bits become hours * 256 + minutes, its high 16 bits seconds * 256 + hundredths
// of the current time of day.
void Randomize();

} // namespace muxlab
