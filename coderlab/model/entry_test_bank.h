#pragma once
// The entry test's question bank and its draws: four different questions of the theory pool, the
// code width and the segment questions computed from a drawn number, and four listed questions
// answered by digits.
#include "coderlab/model/test_engine.h"

#include <array>
#include <cstdint>

namespace coderlab {

// The tries of the four theory draws: the first stands, the others must differ from those before.
inline constexpr int kTheoryTries[] = {1, 101, 10001, 10001};
// The theory variant answered with a number rather than by an option.
inline constexpr int kNumericTheoryVariant = 6;

// TheoryVariants: four draws of 1..7.
std::array<std::int32_t, 4> DrawTheoryVariants(lab::RandomGenerator& random);
// CurrentVariant of question n (5..10), drawn when the question is set up: the code width m (2..11)
// for 5, the sample value U (0..2047) for 6, the index of a listed variant for 7 to 10.
std::int32_t DrawEntryVariant(int n, lab::RandomGenerator& random);
// Question n (1..10) as `state` has drawn it: questions 1 to 4 from TheoryVariants, the others from
// CurrentVariant.
Question EntryQuestion(int n, const TestState& state);

// The result page's list label before the wrong questions (with its trailing blank).
inline constexpr const char* kEntryWrongListCaption = "Ошибки в вопросах: ";

} // namespace coderlab
