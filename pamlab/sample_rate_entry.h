#pragma once
// The sampling-frequency dialogues: the first entry of Fd, and the question whether to change it
// (answered by a lower-case Latin "y" or "n" only) in the oscilloscope and the analyser views.
#include <cstdint>

namespace pamlab {

// The key given to the Fd question (of a key with two codes, each code in turn).
extern std::uint8_t Answer;

// The first entry of Fd, at start and after "R".
void EnterSampleRate();
// The question in the scope views: on "y" a new Fd and PulseStep, the entry prompt erased after;
// on "n" the red prompt to disconnect the oscilloscope. The zero line and "мкс" are drawn whatever
// the key; leaves the colour black.
void AskSampleRate();
// The question in the analyser views: on "y" a new Fd, the entry prompt left showing; nothing else.
void AskSampleRateOnly();
// Asks with `ask` until the answer is "y" or "n"; true for "y".
bool AskedForNewRate(void (*ask)());

} // namespace pamlab
