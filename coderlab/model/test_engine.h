#pragma once
// The mechanism shared by the two ten-question tests: the state of one run, the random draws with
// their bounded numbers of tries, the option order of a multiple-choice question, the whole-number
// check of digit-only answers, the comparison of an answer with its question's key, and the texts of
// the result page. Each test window keeps its own TestState and its own question bank.
#include "common/fresh_random.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace coderlab {

// How a question is answered.
enum class AnswerKind {
    Choice, // one of three options in the radio group
    Typed,  // text in the edit field
    Number, // a number in the numeric field (entry test)
};

// One question as set up on screen: its text, its options, its key. Texts are UTF-8.
struct Question {
    AnswerKind kind = AnswerKind::Typed;
    std::string text;
    std::array<std::string, 3> options; // Choice: options 1..3 as stored
    int rightOption = 0;                // Choice: 1..3
    std::string rightText;              // Typed: the exact text that is right
    double rightNumber = 0;             // Number: the exact value that is right
    bool digitOnly = false;             // Typed: the text must pass the whole-number check first
    bool deltaMark = false;             // the answer is a voltage in steps: the mark beside the field
};

// What the student gave, as read from the answer controls at the press.
struct Given {
    std::string choice; // the text of the chosen option ("" when none is chosen)
    std::string typed;  // the text of the edit field
    double number = 0;  // the value of the numeric field
};

// Whether `given` is the right answer of `q`: the chosen option's text equals the right option's
// character for character; a typed text equals the key exactly (case, blanks, no numeric
// equivalence); a number equals the key exactly.
bool IsRight(const Question& q, const Given& given);

// The class library's string-to-integer conversion: optional leading blanks, one optional sign,
// then decimal digits, or hexadecimal digits after "$", "x" or "0x", within the signed 32-bit range,
// and nothing after them. Any other text gives nothing.
std::optional<std::int32_t> StrToInt(std::string_view text);

// A set of draws FreshRandom(n) + offset where draw k must differ from draws 0..k-1: draw k is
// repeated until it differs or tries[k] draws (the first included) are used up; the last draw then
// stays, even when it repeats an earlier one. Every draw reseeds.
std::vector<std::int32_t> DrawDistinct(lab::RandomGenerator& random, std::int32_t n, std::int32_t offset,
                                       std::span<const int> tries);

// The option order p1, p2, p3 (each 1..3) of a multiple-choice question: up to 10001 draws for p2
// and 100001 for p3, so that where the tries run out an option comes twice and another not at all.
std::array<int, 3> ShuffleThree(lab::RandomGenerator& random);
// The options of `q` in the order `order`.
std::array<std::string, 3> OptionsInOrder(const Question& q, const std::array<int, 3>& order);

// What the answer press leads to.
enum class PressOutcome {
    Rejected, // the digit check refused the typed text; nothing changed
    Next,     // the answer was judged; set up question TestStep
    Result,   // the tenth answer was judged; show the result page
};

// The state of one run of ten questions.
struct TestState {
    std::int32_t TestStep = 1;                    // question on screen 1..10; 11 on the result page
    std::array<std::int32_t, 11> ErrorFlags{};    // [1..10]: 1 = answered wrong
    std::int32_t WrongCount = 0;                  // set on the result page
    std::string WrongList;                        // " 1 3 10": the wrong questions, each after a blank
    std::array<std::int32_t, 4> TheoryVariants{}; // entry test: the theory questions 1..4
    std::array<std::int32_t, 2> BlockVariants{};  // final test: the block questions 1 and 2
    std::int32_t CurrentVariant = 0;              // what was drawn for the question on screen

    // A new run: no wrong answers, question 1.
    void Start();
    // The answer press for `q`, the question on screen, answered with `given`.
    PressOutcome Answer(const Question& q, const Given& given);

    // The result page's counts: "Правильных ответов: N" and "Неправильных ответов: N".
    std::string RightCountText() const;
    std::string WrongCountText() const;

  private:
    void CountWrong();
};

// The box that a digit-only answer gets when the check refuses it (error icon, one OK).
inline constexpr const char* kDigitsOnlyCaption = "Ошибка ввода";
inline constexpr const char* kDigitsOnlyText = "Пишите только цифры";

// The frame caption of question n: "Вопрос n".
std::string QuestionCaption(int n);

} // namespace coderlab
