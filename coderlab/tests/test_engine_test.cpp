/*
 * Tests the rules of a ten-question test: reading whole numbers, comparing answers, drawing
 * distinct numbers and keeping the score. Draws run on a scripted counter, so both the numbers and
 * the count of readings can be predicted. The score tests call Start and then Answer once per
 * question; TestState moves on by itself, and the tenth accepted answer brings the result.
 */
#include "coderlab/model/test_engine.h"
#include "coderlab/tests/scripted_clock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace coderlab;
using tests::kSeven;
using tests::kThree;

TEST(StrToInt, AcceptsWhatTheClassLibraryConversionAccepts) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // An empty optional stands for refused text, which keeps it apart from a valid 0.
    const std::optional<std::int32_t> no;
    // Leading spaces, one sign and a hexadecimal prefix are accepted in that order, so "-$10" is
    // -16 but "$-1" is refused. The limits depend on the sign: 2147483648 is refused while
    // -2147483648 is accepted. A trailing space or a leading tab makes the text invalid.
    for (const Case& c : std::vector<Case>{
             {"62", 62},
             {"062", 62},
             {"+62", 62},
             {"-400", -400},
             {"   5", 5},
             {" -5", -5},
             {"-0", 0},
             {"0", 0},
             {"000000000000000000001", 1},
             {"$1F", 31},
             {"0x1F", 31},
             {"0X1f", 31},
             {"x1f", 31},
             {"-$10", -16},
             {"$7FFFFFFF", 2147483647},
             {"2147483647", 2147483647},
             {"-2147483648", -2147483647 - 1},
             {"2147483648", no},
             {"-2147483649", no},
             {"$80000000", no},
             {"99999999999999999999", no},
             {"5 ", no},
             {"- 5", no},
             {"+-5", no},
             {"", no},
             {" ", no},
             {"-", no},
             {"$", no},
             {"0x", no},
             {"$-1", no},
             {"1e3", no},
             {"12a", no},
             {"1F", no},
             {"1 000", no},
             {"1,5", no},
             {"\t5", no},
             {"５", no}, // a full-width digit
             {"٥", no},  // an Arabic-Indic digit
         }) {
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(Comparison, ExactTextsAndNumbers) {
    Question choice;
    choice.kind = AnswerKind::Choice;
    choice.options = {"Не изменяется.", "Уменьшается в 2 раза.", "Увеличивается в 2 раза."};
    // Option numbers start at 1, so 3 means the last of the three texts.
    choice.rightOption = 3;
    Question typed;
    typed.kind = AnswerKind::Typed;
    typed.rightText = "62";
    Question number;
    number.kind = AnswerKind::Number;
    number.rightNumber = 0.128;
    struct Case {
        const Question* q;
        Given given;
        bool right;
    };
    // Each kind looks at its own field of Given: the right option text put into the typed field
    // counts as wrong. Typed answers are compared as text, not by value, so "062" fails against
    // "62". Numbers get no tolerance that would let 0.1280001 pass for 0.128.
    for (const Case& c : std::vector<Case>{
             {&choice, {"Увеличивается в 2 раза.", "", 0}, true},
             {&choice, {"Увеличивается в 2 раза. ", "", 0}, false},
             {&choice, {"Не изменяется.", "", 0}, false},
             {&choice, {"", "Увеличивается в 2 раза.", 0}, false},
             {&typed, {"", "62", 0}, true},
             {&typed, {"", "062", 0}, false},
             {&typed, {"", "+62", 0}, false},
             {&typed, {"", " 62", 0}, false},
             {&number, {"", "", 0.128}, true},
             {&number, {"", "", 0.1280001}, false},
             {&number, {"", "", 128}, false},
         }) {
        EXPECT_EQ(IsRight(*c.q, c.given), c.right)
            << c.given.choice << "|" << c.given.typed << "|" << c.given.number;
    }
}

TEST(Draws, DistinctDrawsRedrawUntilTheyDiffer) {
    struct Case {
        std::int32_t n;
        // One entry per number to draw, giving the most draws allowed for it; the length sets how
        // many numbers come back.
        std::vector<int> tries;
        std::vector<std::uint64_t> counters;
        std::vector<std::int32_t> drawn;
        long reads;
    };
    // The index into kSeven or kThree is the number that the draw will give. In the first row 7
    // stands, 6 differs at once, the third place draws 6 and then 1, the fourth 7 and then 3: 1 +
    // 1 + 2 + 2 = 6 readings.
    for (const Case& c : std::vector<Case>{
             // Theory variants: 7 and 6 at once; then 6 repeats before 1; 7 repeats before 3.
             {7,
              {1, 101, 10001, 10001},
              {kSeven[7], kSeven[6], kSeven[6], kSeven[1], kSeven[7], kSeven[3]},
              {7, 6, 1, 3},
              6},
             {7, {1, 101, 10001, 10001}, {kSeven[2], kSeven[4], kSeven[5], kSeven[6]}, {2, 4, 5, 6}, 4},
             // The first draw stands even when a later one would have liked it.
             {7, {1, 101}, {kSeven[3], kSeven[3], kSeven[3], kSeven[1]}, {3, 1}, 4},
             // Option orders.
             {3, {1, 10001, 100001}, {kThree[2], kThree[2], kThree[2], kThree[3], kThree[1]}, {2, 3, 1}, 5},
             {3, {1, 10001, 100001}, {kThree[3], kThree[1], kThree[3], kThree[1], kThree[2]}, {3, 1, 2}, 5},
         }) {
        tests::ScriptedClock clock;
        lab::RandomGenerator random(clock.source());
        // Scripting restarts the count, so a reading made while the generator was being built
        // would not show in the total.
        clock.script(c.counters);
        EXPECT_EQ(DrawDistinct(random, c.n, 1, c.tries), c.drawn);
        EXPECT_EQ(clock.reads(), c.reads);
    }
}

TEST(Draws, WithAnUnchangingCounterEveryLoopUsesAllItsTries) {
    tests::ScriptedClock clock;
    lab::RandomGenerator random(clock.source());
    static constexpr int kTheory[] = {1, 101, 10001, 10001};
    // A single scripted value is repeated for ever, so each later draw equals the first. The loops
    // must still end, and the last draw is kept although it is a duplicate.
    clock.script({kSeven[4]});
    EXPECT_EQ(DrawDistinct(random, 7, 1, kTheory), (std::vector<std::int32_t>{4, 4, 4, 4}));
    EXPECT_EQ(clock.reads(), 1 + 101 + 10001 + 10001);

    clock.script({kThree[2]});
    EXPECT_EQ(ShuffleThree(random), (std::array<int, 3>{2, 2, 2}));
    // ShuffleThree has its own limits, 1, 10001 and 100001, which add up to 110003 readings here.
    EXPECT_EQ(clock.reads(), 1 + 10001 + 100001);

    // The options repeat: option 2 three times, options 1 and 3 not at all.
    Question q;
    q.options = {"a", "b", "c"};
    EXPECT_EQ(OptionsInOrder(q, {2, 2, 2}), (std::array<std::string, 3>{"b", "b", "b"}));
    EXPECT_EQ(OptionsInOrder(q, {3, 1, 2}), (std::array<std::string, 3>{"c", "a", "b"}));
}

namespace {

Question typedQuestion(const char* key, bool digitOnly) {
    Question q;
    q.kind = AnswerKind::Typed;
    q.rightText = key;
    q.digitOnly = digitOnly;
    return q;
}

// Answers questions 1..10 of `state` with "r" (right) or "w" (wrong) per question.
PressOutcome answerAll(TestState& state, const char* marks) {
    const Question q = typedQuestion("1", false);
    // Returned unchanged when marks is empty. Numbering continues from the current TestStep, so a
    // shorter string can finish a run already begun.
    PressOutcome last = PressOutcome::Rejected;
    for (const char* m = marks; *m; ++m)
        last = state.Answer(q, {"", *m == 'r' ? "1" : "0", 0});
    return last;
}

} // namespace

TEST(TestRun, ResultCountsAndWrongList) {
    struct Case {
        const char* marks;
        const char* list;
        const char* right;
        const char* wrong;
    };
    for (const Case& c : std::vector<Case>{
             {"rrrrrrrrrr", "", "Правильных ответов: 10", "Неправильных ответов: 0"},
             {"wrwrrrrrrr", " 1 3", "Правильных ответов: 8", "Неправильных ответов: 2"},
             {"rrrrrrrrrw", " 10", "Правильных ответов: 9", "Неправильных ответов: 1"},
             {"wwwwwwwwww", " 1 2 3 4 5 6 7 8 9 10", "Правильных ответов: 0", "Неправильных ответов: 10"},
         }) {
        TestState s;
        s.Start();
        EXPECT_EQ(answerAll(s, c.marks), PressOutcome::Result) << c.marks;
        // One past the last question, which marks the result page.
        EXPECT_EQ(s.TestStep, 11);
        // Every number in the list brings its own leading space, so a non-empty list starts with
        // one.
        EXPECT_EQ(s.WrongList, c.list);
        EXPECT_EQ(s.RightCountText(), c.right);
        EXPECT_EQ(s.WrongCountText(), c.wrong);
    }
}

TEST(TestRun, RejectedDigitAnswerLeavesEverythingThenTheValidOneCountsOnce) {
    TestState s;
    s.Start();
    const Question digits = typedQuestion("1000001", true);
    EXPECT_EQ(s.Answer(digits, {"", "1000001", 0}), PressOutcome::Next);
    EXPECT_EQ(s.TestStep, 2);
    // None of these converts to a whole number, so the question stays open and no error is
    // recorded against it.
    for (const char* bad : {"abc", "5 ", "", "1000001В"}) {
        EXPECT_EQ(s.Answer(digits, {"", bad, 0}), PressOutcome::Rejected) << bad;
        EXPECT_EQ(s.TestStep, 2);
        EXPECT_EQ(s.ErrorFlags[2], 0);
    }
    // Converts to 1000001, but the text differs from the key because of the leading zero, so
    // question 2 is marked wrong.
    EXPECT_EQ(s.Answer(digits, {"", "01000001", 0}), PressOutcome::Next); // passes the check, wrong
    EXPECT_EQ(s.TestStep, 3);
    // A minus sign passes the digit check as well; question 3 is answered wrongly, and seven right
    // answers then complete the ten.
    EXPECT_EQ(s.Answer(digits, {"", "-400", 0}), PressOutcome::Next);
    EXPECT_EQ(answerAll(s, "rrrrrrr"), PressOutcome::Result);
    EXPECT_EQ(s.WrongList, " 2 3");
    EXPECT_EQ(s.WrongCount, 2);
    // The result page takes no more answers.
    EXPECT_EQ(s.Answer(digits, {"", "1000001", 0}), PressOutcome::Rejected);
    EXPECT_EQ(s.TestStep, 11);
    EXPECT_EQ(s.WrongList, " 2 3");

    // A restart clears the flags and the list: the next result lists only its own run.
    s.Start();
    EXPECT_EQ(s.TestStep, 1);
    EXPECT_EQ(s.WrongList, "");
    EXPECT_EQ(answerAll(s, "rrrrrrrrrw"), PressOutcome::Result);
    EXPECT_EQ(s.WrongList, " 10");
    EXPECT_EQ(s.WrongCount, 1);
}

TEST(TestRun, QuestionCaptions) {
    EXPECT_EQ(QuestionCaption(1), "Вопрос 1");
    EXPECT_EQ(QuestionCaption(10), "Вопрос 10");
}
