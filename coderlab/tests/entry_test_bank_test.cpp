/*
 * Checks the questions EntryQuestion builds, the grading done by IsRight and the draws that pick a
 * question's variant. The content tests fill a TestState by hand through questionWith, so they
 * need neither clock nor random generator. The draw test scripts a clock instead, to force the
 * ends of each range. For positions 7 to 10 the expected key is recomputed from the number in the
 * question's own text, so a text and a key that drift apart fail here.
 */
#include "coderlab/model/entry_test_bank.h"
#include "coderlab/tests/scripted_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace coderlab;

namespace {

// Puts the same variant into CurrentVariant and into all four theory slots, so a test can ask for
// a position without knowing which of the two fields it reads.
Question questionWith(int n, std::int32_t variant) {
    TestState s;
    s.CurrentVariant = variant;
    s.TheoryVariants = {variant, variant, variant, variant};
    return EntryQuestion(n, s);
}

// Prepends the lowest digit on each halving, so 6 grows as "0", "10", "110". There are no leading
// zeros, and zero or a negative value gives an empty string.
std::string binary(int v) {
    std::string out;
    for (; v > 0; v /= 2)
        out.insert(out.begin(), char('0' + v % 2));
    return out;
}

} // namespace

TEST(EntryBank, CodeWidthQuestionExpectsTheLargestLevel) {
    // The key is 2^m - 1, the largest level m binary digits can hold: m=3 gives 7, m=11 gives
    // 2047.
    for (const auto& [m, right] : std::vector<std::pair<int, double>>{{2, 3}, {3, 7}, {8, 255}, {11, 2047}}) {
        const Question q = questionWith(5, m);
        EXPECT_EQ(q.kind, AnswerKind::Number);
        EXPECT_TRUE(q.deltaMark);
        EXPECT_EQ(q.rightNumber, right) << m;
        EXPECT_TRUE(q.text.ends_with("Разрядность кода m=" + std::to_string(m)));
    }
}

TEST(EntryBank, SegmentQuestionAtTheSegmentBoundaries) {
    // Segment 0 holds 0 to 15. From 16 on the segment is the exponent of the highest power of two
    // in the value, less 3: 1023 has 512 = 2^9 and gives 6, 1024 = 2^10 gives 7.
    for (const auto& [u, segment] : std::vector<std::pair<int, double>>{{0, 0},
                                                                        {15, 0},
                                                                        {16, 1},
                                                                        {31, 1},
                                                                        {32, 2},
                                                                        {127, 3},
                                                                        {128, 4},
                                                                        {511, 5},
                                                                        {1023, 6},
                                                                        {1024, 7},
                                                                        {2047, 7}}) {
        const Question q = questionWith(6, u);
        EXPECT_EQ(q.kind, AnswerKind::Number);
        EXPECT_FALSE(q.deltaMark);
        EXPECT_EQ(q.rightNumber, segment) << u;
        EXPECT_EQ(q.text, "Определить номер сегмента при нелинейном кодирование отсчета UАИМ-2гр =" +
                              std::to_string(u));
        // Answering without typing gives 0: right only in segment 0.
        EXPECT_EQ(IsRight(q, {"", "", 0}), u <= 15) << u;
    }
}

// The stored keys of the listed questions follow the coding rules.
TEST(EntryBank, ListedKeysFollowTheCodingRules) {
    struct Case {
        int n, count;
    };
    // The counts are the numbers of listed variants per position and match the upper ends expected
    // in DrawsCoverTheirRanges; a question added to the bank needs both changed.
    for (const Case& c : std::vector<Case>{{7, 5}, {8, 5}, {9, 6}, {10, 5}}) {
        for (int v = 1; v <= c.count; ++v) {
            SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(v));
            const Question q = questionWith(c.n, v);
            EXPECT_EQ(q.kind, AnswerKind::Typed);
            EXPECT_TRUE(q.digitOnly);
            // The amplitude or level is the first number of the text.
            std::size_t at = q.text.find_first_of("0123456789");
            // The search stops at a digit, so a minus sign just before it has to be taken in by
            // stepping back, or -66 would be read as 66.
            if (at > 0 && q.text[at - 1] == '-') --at;
            const int shown = std::stoi(q.text.substr(at));
            std::string expected;
            if (c.n == 7) expected = binary(shown);
            // One sign digit, 1 for positive and 0 for negative, then the magnitude padded to
            // seven digits: -66 gives 0 and 1000010. A magnitude above 127 would not fit, and the
            // unsigned padding count would wrap.
            if (c.n == 8 || c.n == 10) {
                const std::string magnitude = binary(std::abs(shown));
                expected.assign(1, shown > 0 ? '1' : '0');
                expected.append(7 - magnitude.size(), '0');
                expected += magnitude;
            }
            if (c.n == 9) {
                int m = 0;
                // Finds the smallest m with 2^m not below the level: 214 lies above 128 and below
                // 256, so m is 8. An exact power of two gets its own exponent.
                while ((1 << m) < shown)
                    ++m;
                expected = std::to_string(m);
            }
            EXPECT_EQ(q.rightText, expected) << q.text;
        }
    }
    EXPECT_EQ(questionWith(7, 1).text, "Записать отсчет с амплитудой 65 натуральным кодом");
    EXPECT_EQ(questionWith(9, 6).text,
              "Определить разрядность кодовой группы (m) при уровне квантования (M), равным 214");
    EXPECT_EQ(questionWith(10, 1).text, "Записать отсчет с амплитудой -66 симметричным 8-ми разрядным кодом");
}

TEST(EntryBank, TypedAnswersAreComparedAsTexts) {
    struct Case {
        int n, variant;
        const char* typed;
        bool right;
    };
    for (const Case& c : std::vector<Case>{
             {7, 1, "1000001", true},
             {7, 1, "01000001", false}, // a leading zero passes the digit check, and is wrong
             {10, 1, "01000010", true},
             {10, 1, "1000010", false}, // the sign digit is missing
             {9, 1, "5", true},
             {9, 1, "+5", false},
         }) {
        const Question q = questionWith(c.n, c.variant);
        // Even the wrong answers parse as integers, "+5" included, so it is the text comparison
        // that turns them down and not the digit check.
        EXPECT_TRUE(StrToInt(c.typed).has_value());
        EXPECT_EQ(IsRight(q, {"", c.typed, 0}), c.right) << c.n << " " << c.typed;
    }
}

TEST(EntryBank, TheoryPool) {
    for (int v = 1; v <= 7; ++v) {
        SCOPED_TRACE(v);
        const Question q = questionWith(1, v);
        EXPECT_FALSE(q.digitOnly);
        // The number question has no options to examine, so the loop goes on before the option
        // checks.
        if (v == kNumericTheoryVariant) {
            EXPECT_EQ(q.kind, AnswerKind::Number);
            EXPECT_EQ(q.rightNumber, 0.128);
            EXPECT_TRUE(q.text.ends_with("(через запятую)"));
            continue;
        }
        EXPECT_EQ(q.kind, AnswerKind::Choice);
        for (const std::string& o : q.options)
            EXPECT_FALSE(o.empty());
        // Submits each option in turn. A second option with the same text as the right one would
        // raise the count to 2.
        int right = 0;
        for (const std::string& o : q.options)
            right += IsRight(q, {o, "", 0}) ? 1 : 0;
        EXPECT_EQ(right, 1);
    }
    // The right options, and the two blanks before "по" kept.
    EXPECT_EQ(questionWith(1, 1).rightOption, 3);
    EXPECT_EQ(questionWith(1, 7).options[2], "Увеличивается в 2 раза.");
    EXPECT_NE(questionWith(1, 5).options[2].find("ИКМгр  по"), std::string::npos);
    // Each position reads its own theory variant.
    TestState s;
    s.TheoryVariants = {7, 1, 6, 2};
    EXPECT_EQ(EntryQuestion(3, s).kind, AnswerKind::Number);
    EXPECT_EQ(EntryQuestion(4, s).text, "Каковы функции ГЭН?");
}

TEST(EntryBank, DrawsCoverTheirRanges) {
    tests::ScriptedClock clock;
    lab::RandomGenerator random(clock.source());
    struct Case {
        int n;
        std::int32_t lowest, highest;
    };
    for (const Case& c :
         std::vector<Case>{{5, 2, 11}, {6, 0, 2047}, {7, 1, 5}, {8, 1, 5}, {9, 1, 6}, {10, 1, 5}}) {
        // The two counters seed the generator with its smallest and largest value, which must give
        // the two ends of the range. The count of 2 shows that a draw reads the clock once and
        // that script restarts the count.
        clock.script({tests::counterForSeed(0), tests::counterForSeed(0xFFFFFFFFu)});
        EXPECT_EQ(DrawEntryVariant(c.n, random), c.lowest) << c.n;
        EXPECT_EQ(DrawEntryVariant(c.n, random), c.highest) << c.n;
        EXPECT_EQ(clock.reads(), 2);
    }
    // With one counter repeated for every read, each redraw gives 7 again. The first draw needs
    // one read, the later ones stop after 101, 10001 and 10001 reads and let the duplicate stand.
    clock.script({tests::counterForSeed(0xFFFFFFFFu)});
    EXPECT_EQ(DrawTheoryVariants(random), (std::array<std::int32_t, 4>{7, 7, 7, 7}));
    EXPECT_EQ(clock.reads(), 1 + 101 + 10001 + 10001);
}
