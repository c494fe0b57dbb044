/*
 * Checks the question bank of the final test without a window: wording, kind of answer, stored
 * keys and the random draws of variants. The keys of the coding questions are worked out a second
 * time from the segment table by codeOf and amplitudeOf and compared with what FinalQuestion
 * returns, while decoder keys and block names are held against literal lists. The draw tests feed
 * the random generator from a scripted clock, so a draw has a known result and the count of clock
 * reads tells how many draws were made.
 */
#include "coderlab/model/final_test_bank.h"
#include "coderlab/model/segment_table.h"
#include "coderlab/tests/scripted_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace coderlab;

namespace {

// Fills the block variants and the current variant alike, so one helper serves both sorts of
// question. Questions 1 and 2 number their variants from 0 to 5, the coding and decoder questions
// from 1.
Question questionWith(int n, std::int32_t variant) {
    TestState s;
    s.CurrentVariant = variant;
    s.BlockVariants = {variant, variant};
    return FinalQuestion(n, s);
}

// The code of the coder for a magnitude in steps: sign digit, segment in three digits, level in four.
std::string codeOf(int value) {
    // Both signs share one table, so the segment is looked up by magnitude and the sign goes into
    // the first digit alone; 0 counts as positive.
    const int magnitude = std::abs(value);
    const Segment& s = segmentOf(magnitude);
    // Integer division drops the rest, so a level spans quantStep magnitudes. For 78, in the
    // segment with base 64 and step 4, (78 - 64) / 4 gives level 3 and the code 10110011.
    const int level = (magnitude - s.base) / s.quantStep;
    std::string code(1, value >= 0 ? '1' : '0');
    for (int bit = 2; bit >= 0; --bit)
        code += char('0' + (s.number >> bit & 1));
    for (int bit = 3; bit >= 0; --bit)
        code += char('0' + (level >> bit & 1));
    return code;
}

// The amplitude of a code: ±(base + level × step).
int amplitudeOf(const std::string& code) {
    // The three digits after the sign, read as binary, are the index into the table. 10101111 is
    // segment 2, level 15: 32 + 15 × 2 = 62. The result is the lower edge of the level, so 78
    // coded and decoded again comes back as 76.
    const Segment& s = SegmentTable[static_cast<std::size_t>(std::stoi(code.substr(1, 3), nullptr, 2))];
    const int magnitude = s.base + std::stoi(code.substr(4), nullptr, 2) * s.quantStep;
    return code[0] == '1' ? magnitude : -magnitude;
}

} // namespace

// The stored keys of the coding questions agree with the coder: a code's amplitude, an amplitude's
// code (question 8 in steps of 1 mV, question 10 in its own steps, 78 of them).
TEST(FinalBank, CodingKeysAgreeWithTheCoder) {
    const struct {
        int n;
        std::vector<std::string> shown; // the value each variant shows
        bool shownIsCode;
    } cases[] = {
        {3, {"10101111", "11000101", "11110011", "10111111", "10001111"}, true},
        {4, {"654", "322", "488", "47", "92"}, false},
        {5, {"01011001", "01110011", "00011100", "01011100", "00111000"}, true},
        {6, {"-567", "-434", "-54", "-981", "-37"}, false},
        {8, {"430", "312", "90", "-900", "-390", "-1456"}, false},
    };
    for (const auto& c : cases) {
        // Stops the test if a list and the bank differ in length, since the loop below uses the
        // list's index plus 1 as the variant.
        ASSERT_EQ(FinalVariantCount(c.n), static_cast<int>(c.shown.size()));
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.n) + "/" + c.shown[i]);
            const Question q = questionWith(c.n, static_cast<std::int32_t>(i + 1));
            // Ties the row to its variant: the key is worked out from the shown value, so that
            // value has to stand in this variant's text.
            EXPECT_NE(q.text.find(c.shown[i]), std::string::npos);
            EXPECT_EQ(q.rightText, c.shownIsCode ? std::to_string(amplitudeOf(c.shown[i]))
                                                 : codeOf(std::stoi(c.shown[i])));
        }
    }
    ASSERT_EQ(FinalVariantCount(10), 4);
    for (int v = 1; v <= 4; ++v) {
        // The variants of question 10 share one key. In the first, 31.2 mV in steps of 0.4 mV
        // makes 78 steps.
        EXPECT_EQ(questionWith(10, v).rightText, "10110011") << v;
        EXPECT_EQ(codeOf(78), "10110011");
    }
}

// The decoder question's keys stand as stored, the two that follow no rule included.
TEST(FinalBank, DecoderKeysAsStored) {
    // Keys and codes go in pairs: index v - 1 in both arrays belongs to variant v.
    const char* keys[] = {"1728", "876", "184", "-796", "-184"};
    const char* codes[] = {"11101010", "11011010", "10110110", "01011000", "00110110"};
    ASSERT_EQ(FinalVariantCount(9), 5);
    for (int v = 1; v <= 5; ++v) {
        const Question q = questionWith(9, v);
        EXPECT_EQ(q.rightText, keys[v - 1]) << v;
        EXPECT_EQ(q.text,
                  std::string("Амплитуда сигнала на выходе нелинейного декодера для кодовой группы ") +
                      codes[v - 1] + ", если Uаим max =Uогр = 4096мВ(с учетом коррекции):");
    }
    // Three of them are the corrected decoder output in mV: 2 × (base + (level + 1) × step).
    for (int v : {1, 3, 5}) {
        const std::string code = codes[v - 1];
        // The amplitude already has its sign, so the extra step is added away from zero. Variant
        // 1, 11101010: 512 + 10 × 32 = 832, one step more is 864, doubled 1728.
        const int a = amplitudeOf(code),
                  step = SegmentTable[std::stoi(code.substr(1, 3), nullptr, 2)].quantStep;
        EXPECT_EQ(std::to_string(2 * (a + (a > 0 ? step : -step))), keys[v - 1]) << v;
    }
}

TEST(FinalBank, QuestionTextsOfTheFirstVariants) {
    const struct {
        int n;
        const char* text;
    } cases[] = {
        {3, "Комбинация на выходе нелинейного кодера 10101111. Какова амплитуда отсчета на входе(UАИМ),В?"},
        {4, "Амплитуда отсчета (UАИМ) равна 654 В. Указать комбинацию на выходе нелинейного кодера."},
        {5, "Комбинация на выходе нелинейного кодера 01011001. Какова амплитуда отсчета на входе(UАИМ)?"},
        {6, "Амплитуда отсчета (UАИМ) равна -567 В. Указать комбинацию на выходе нелинейного кодера."},
        {8, "Кодовая группа на выходе нелинейного кодера для Uаим=430мВ, если Umax =2048мВ, delta=1 мВ:"},
        {10,
         "Определить структуру 8-ми разрядной кодовой группы на выходе нелинейного кодера, соответствующей "
         "передаваемому сигналу U0(t)=31,2 мВ; delta=0,4 мВ"},
    };
    for (const auto& c : cases) {
        const Question q = questionWith(c.n, 1);
        EXPECT_EQ(q.text, c.text) << c.n;
        EXPECT_EQ(q.kind, AnswerKind::Typed);
        EXPECT_TRUE(q.digitOnly);
        EXPECT_EQ(q.deltaMark, c.n == 3);
    }
    // A variant other than the first, with a negative value: the minus sign has to reach the text.
    EXPECT_NE(questionWith(8, 4).text.find("Uаим=-900мВ,"), std::string::npos);
}

TEST(FinalBank, BlockQuestionsAreAnsweredInWordsAndTheOrderQuestionByOption2) {
    const char* keys[] = {"компаратор",
                          "генератор эталонных напряжений",
                          "блок коммутации эталонов",
                          "блок выбора сегмента",
                          "цифровой регистр",
                          "преобразователь кода"};
    // Questions 1 and 2 draw on the same six blocks in the same order, so one list of keys serves
    // both.
    for (int v = 0; v < 6; ++v) {
        const Question q = questionWith(1, v);
        EXPECT_EQ(q.kind, AnswerKind::Typed);
        EXPECT_FALSE(q.digitOnly);
        EXPECT_EQ(q.rightText, keys[v]);
        EXPECT_TRUE(q.text.ends_with("? (прописью)"));
        EXPECT_EQ(questionWith(2, v).rightText, keys[v]);
    }
    const Question order = questionWith(7, 0);
    EXPECT_EQ(order.kind, AnswerKind::Choice);
    EXPECT_EQ(order.rightOption, 2);
    for (const std::string& option : order.options)
        EXPECT_TRUE(option.ends_with("Компаратор …")) << option;
    EXPECT_EQ(order.options[1], "Компаратор; Цифровой регистр; Блок коммутации эталонов; Генератор эталонных "
                                "напряжений; Компаратор …");
}

// The second block draw repeats until it differs, 101 draws at most; with an unchanging reseed it
// keeps the repeat.
TEST(FinalBank, BlockDrawsDifferWithinTheirTries) {
    tests::ScriptedClock clock;
    lab::RandomGenerator random{clock.source()};
    // The first value gives block 4, the next two repeat it and are thrown away, the fourth gives
    // 1: four reads in all.
    clock.script(
        {tests::counterFor(6, 4), tests::counterFor(6, 4), tests::counterFor(6, 4), tests::counterFor(6, 1)});
    EXPECT_EQ(DrawBlockVariants(random), (std::array<std::int32_t, 2>{4, 1}));
    EXPECT_EQ(clock.reads(), 4);
    // With a single scripted value the draws cannot differ: one read for the first block and 101
    // for the second make 102.
    clock.script({tests::counterFor(6, 2)});
    EXPECT_EQ(DrawBlockVariants(random), (std::array<std::int32_t, 2>{2, 2}));
    EXPECT_EQ(clock.reads(), 102);
}

TEST(FinalBank, VariantDrawsCoverTheirLists) {
    tests::ScriptedClock clock;
    lab::RandomGenerator random{clock.source()};
    for (int n : {3, 4, 5, 6, 8, 9, 10})
        for (int v = 1; v <= FinalVariantCount(n); ++v) {
            // The generator draws from 0, the variants count from 1, so v - 1 is scripted to get
            // v.
            clock.script({tests::counterFor(FinalVariantCount(n), v - 1)});
            EXPECT_EQ(DrawFinalVariant(n, random), v) << n;
        }
    // Question 7 has no variants to draw from, and question 3 ends at variant 5; both requests
    // must throw.
    EXPECT_THROW(DrawFinalVariant(7, random), std::out_of_range);
    EXPECT_THROW(questionWith(3, 6), std::out_of_range);
}
