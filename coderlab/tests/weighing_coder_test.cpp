/*
 * Runs the weighing coder phase by phase and compares its digits, comparator and reference values
 * with worked tables. A run is BeginRun followed by one ApplyPhase per phase, and each call yields
 * an image of the coder at that moment. In the tables an odd phase tries a digit and shows the
 * comparator's answer, and the even phase after it keeps the digit on '0' or clears it on '1'. The
 * eight digits are the sign, three for the segment and four for the step inside it.
 */
#include "coderlab/model/weighing_coder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace coderlab;

namespace {

std::string digits(const CoderImage& img) {
    return std::string(img.digits.begin(), img.digits.end());
}

// One expected phase. In the tables uet is r with the sign of the polarity in use, so both stay 0
// while the sign is being decided.
struct Row {
    const char* code; // as "s xyz llll"
    char comparator;  // '-' at end phases
    int r, uet;
};

std::string squeeze(const char* spaced) {
    std::string s;
    for (const char* p = spaced; *p; ++p)
        if (*p != ' ') s += *p;
    return s;
}

// Taking the coder from the caller lets a test start a second run on a used one. The image of
// phase p is at index p - 1.
std::vector<CoderImage> run(std::int32_t u, WeighingCoder& coder) {
    coder.BeginRun(u);
    std::vector<CoderImage> out;
    for (int p = 1; p <= WeighingCoder::kPhases; ++p)
        out.push_back(coder.ApplyPhase());
    return out;
}

std::vector<CoderImage> run(std::int32_t u) {
    WeighingCoder coder;
    return run(u, coder);
}

// Row i is checked against phase i + 1, so a table may be shorter than the run but must not be
// longer.
void expectRows(std::int32_t u, const std::vector<Row>& rows) {
    const auto images = run(u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("U=" + std::to_string(u) + " phase " + std::to_string(i + 1));
        const CoderImage& img = images[i];
        EXPECT_EQ(img.phase, static_cast<int>(i) + 1);
        EXPECT_EQ(digits(img), squeeze(rows[i].code));
        // At the end phases the comparator must be empty. In the other branch '?' stands for an
        // empty one, so a missing answer fails the comparison instead of throwing.
        if (rows[i].comparator == '-')
            EXPECT_FALSE(img.comparator.has_value());
        else
            EXPECT_EQ(img.comparator.value_or('?'), rows[i].comparator);
        EXPECT_EQ(img.appliedRef, rows[i].r);
        EXPECT_EQ(img.uet, rows[i].uet);
    }
}

} // namespace

// The segment search tries 128 (too large), 32 (kept) and 64 (too large), which leaves base 32.
// The steps 16, 8, 4 and 2 then give 48, 40, 36 and 38; only 36 does not exceed 37, so the code
// ends at -36.
TEST(WeighingCoder, WorkedExampleMinus37) {
    expectRows(-37, {{"1 000 0000", '1', 0, 0},
                     {"0 000 0000", '-', 0, 0},
                     {"0 100 0000", '1', 128, -128},
                     {"0 000 0000", '-', 0, 0},
                     {"0 010 0000", '0', 32, -32},
                     {"0 010 0000", '-', 32, -32},
                     {"0 011 0000", '1', 64, -64},
                     {"0 010 0000", '-', 32, -32},
                     {"0 010 1000", '1', 48, -48},
                     {"0 010 0000", '-', 32, -32},
                     {"0 010 0100", '1', 40, -40},
                     {"0 010 0000", '-', 32, -32},
                     {"0 010 0010", '0', 36, -36},
                     {"0 010 0010", '-', 36, -36},
                     {"0 010 0011", '1', 38, -38},
                     {"0 010 0010", '-', 36, -36}});
    EXPECT_EQ(run(-37)[0].active, Side::Negative);
}

// Here 128, 512 and 1024 are all kept, giving the top segment with steps 512, 256, 128 and 64.
// Only 1536 is too large, and 1024 + 256 + 128 + 64 ends at 1472, less than one step below 1500.
TEST(WeighingCoder, WorkedExample1500) {
    expectRows(1500, {{"1 000 0000", '0', 0, 0},
                      {"1 000 0000", '-', 0, 0},
                      {"1 100 0000", '0', 128, 128},
                      {"1 100 0000", '-', 128, 128},
                      {"1 110 0000", '0', 512, 512},
                      {"1 110 0000", '-', 512, 512},
                      {"1 111 0000", '0', 1024, 1024},
                      {"1 111 0000", '-', 1024, 1024},
                      {"1 111 1000", '1', 1536, 1536},
                      {"1 111 0000", '-', 1024, 1024},
                      {"1 111 0100", '0', 1280, 1280},
                      {"1 111 0100", '-', 1280, 1280},
                      {"1 111 0110", '0', 1408, 1408},
                      {"1 111 0110", '-', 1408, 1408},
                      {"1 111 0111", '0', 1472, 1472},
                      {"1 111 0111", '-', 1472, 1472}});
    const auto images = run(1500);
    EXPECT_EQ(images[0].active, Side::Positive);
    // phase 9: 1024 and 512 on, comparator "1"; phase 10: only 1024
    for (int w : {1024, 512})
        EXPECT_TRUE(images[8].referenceOn(w));
    for (int w : {256, 128, 64, 32, 16, 8, 4, 2, 1})
        EXPECT_FALSE(images[8].referenceOn(w));
    EXPECT_TRUE(images[9].referenceOn(1024));
    EXPECT_FALSE(images[9].referenceOn(512));
}

// Results are cut down to the step, not rounded: 127 has base 64 and step 4, so it ends at 64 + 60
// = 124. The largest code is 1024 + 960 = 1984, and larger inputs stay there. INT32_MIN is
// included because its magnitude does not fit in a signed 32-bit integer.
TEST(WeighingCoder, FinalCodesAndEdges) {
    struct Case {
        std::int32_t u;
        const char* code;
        int finalUet;
    };
    for (const Case& c : std::vector<Case>{{0, "0 000 0000", 0},
                                           {128, "1 100 0000", 128},
                                           {512, "1 110 0000", 512},
                                           {1024, "1 111 0000", 1024},
                                           {127, "1 011 1111", 124},
                                           {15, "1 000 1111", 15},
                                           {16, "1 001 0000", 16},
                                           {1983, "1 111 1110", 1920},
                                           {1984, "1 111 1111", 1984},
                                           {2047, "1 111 1111", 1984},
                                           {5000, "1 111 1111", 1984},
                                           {INT32_MAX, "1 111 1111", 1984},
                                           {INT32_MIN, "0 111 1111", -1984},
                                           {-1, "0 000 0001", -1}}) {
        SCOPED_TRACE(c.u);
        const auto images = run(c.u);
        EXPECT_EQ(digits(images[15]), squeeze(c.code));
        EXPECT_EQ(images[15].uet, c.finalUet);
    }
}

// Zero answers '1' in the sign phase and so takes the negative side. Every later trial exceeds it
// and is cleared, which leaves all digits 0 and uet at 0 after each clock.
TEST(WeighingCoder, ZeroIsNegativeWithNoNegativeZero) {
    const auto images = run(0);
    EXPECT_EQ(images[0].active, Side::Negative);
    EXPECT_EQ(images[0].comparator, '1');
    // With each trial refused, the segment search goes 128, 32, 16, and the last four clocks try
    // 8, 4, 2 and 1 from base 0. Clock k + 2 makes its trial in phase 2k + 3, hence index 2 + 2k.
    const int starts[] = {-128, -32, -16, -8, -4, -2, -1};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(images[2 + 2 * k].uet, starts[k]) << "clock " << k + 2;
    for (int p = 2; p <= 16; p += 2)
        EXPECT_EQ(images[p - 1].uet, 0);
}

// The segments with bases 0 and 16 both use steps 8, 4, 2 and 1. For 15 each trial is kept, so the
// sums climb 8, 12, 14, 15; for 16 each is cleared, so they fall 24, 20, 18, 17.
TEST(WeighingCoder, LowSegmentsShareTheirSteps) {
    const auto fifteen = run(15), sixteen = run(16);
    const int trials15[] = {8, 12, 14, 15}, trials16[] = {24, 20, 18, 17};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(fifteen[8 + 2 * k].appliedRef, trials15[k]);
        EXPECT_EQ(sixteen[8 + 2 * k].appliedRef, trials16[k]);
    }
    // The last trial for 1983 is 1920 + 64 = 1984, one too many, so its final digit is cleared.
    EXPECT_EQ(run(1983)[14].appliedRef, 1984);
}

// The first run ends in the segment with base 1024 and the second in the one with base 32. A
// reference or digit left over from the first would show as a difference from the fresh coder.
TEST(WeighingCoder, SecondRunInAnotherSegmentIsLikeAFirstRun) {
    WeighingCoder coder;
    run(1500, coder);
    const auto second = run(-37, coder);
    const auto fresh = run(-37);
    for (int p = 0; p < 16; ++p) {
        EXPECT_EQ(digits(second[p]), digits(fresh[p]));
        EXPECT_EQ(second[p].appliedRef, fresh[p].appliedRef);
        EXPECT_EQ(second[p].comparator, fresh[p].comparator);
    }
    EXPECT_EQ(coder.setSegmentFlag(), 5); // base 32 only
}

// Stepping a copy must not move the coder it came from. The second copy repeats phase 11 with the
// same result, which would fail if the copies shared changing state.
TEST(WeighingCoder, TrialOnACopyLeavesTheOriginal) {
    WeighingCoder coder;
    coder.BeginRun(1500);
    for (int p = 0; p < 10; ++p)
        coder.ApplyPhase();
    WeighingCoder trial = coder;
    const CoderImage first = trial.ApplyPhase();
    EXPECT_EQ(coder.phase(), 10);
    WeighingCoder again = coder;
    const CoderImage second = again.ApplyPhase();
    EXPECT_EQ(digits(first), digits(second));
    EXPECT_EQ(first.appliedRef, second.appliedRef);
}
