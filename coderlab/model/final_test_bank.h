#pragma once
// The final test's question bank and its draws: two different block questions answered in words,
// listed questions on coding and decoding answered by digits, and the question on the order of the
// blocks in the first clock.
#include "coderlab/model/test_engine.h"

#include <array>
#include <cstdint>

namespace coderlab {

// The tries of the two block draws: the first stands, the second must differ from it.
inline constexpr int kBlockTries[] = {1, 101};
// The multiple-choice question.
inline constexpr int kBlockOrderQuestion = 7;

// BlockVariants: two draws of 0..5, the index of a block question.
std::array<std::int32_t, 2> DrawBlockVariants(lab::RandomGenerator& random);
// CurrentVariant of question n (3..6, 8..10), drawn when the question is set up: the index 1..k of
// a listed variant. Question 7 draws only its option order.
std::int32_t DrawFinalVariant(int n, lab::RandomGenerator& random);
// How many listed variants question n (3..6, 8..10) has.
int FinalVariantCount(int n);
// Question n (1..10) as `state` has drawn it: questions 1 and 2 from BlockVariants, questions 3 to
// 6 and 8 to 10 from CurrentVariant.
Question FinalQuestion(int n, const TestState& state);

// The result page's list label before the wrong questions (no blank at its end), and the caption
// over the names of two students.
inline constexpr const char* kFinalWrongListCaption = "Ошибки в вопросах:";
inline constexpr const char* kTwoStudentsCaption = "Студенты, выполнившие работу:";

} // namespace coderlab
