/*
 * Checks rounding to whole numbers, with ties going to the even neighbour, and the narrowing of
 * wide values to 16 bits, including combinations of the two.
 */
#include "pamlab/round.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

using namespace pamlab;

TEST(Round, NearestWithTiesToEven) {
    struct Case {
        long double in, out;
    };
    // Ties go both ways: 12.5 falls to 12 but 13.5 rises to 14, so adding a half and truncating
    // would fail here.
    const Case cases[] = {
        {12.5L, 12},
        {62.5L, 62},
        {8.5L, 8},
        {13.5L, 14},
        {67.5L, 68},
        {0.5L, 0},
        {1.5L, 2},
        {-2.5L, -2},
        {-3.5L, -4},
        {-0.5L, -0.0L},
        {2.4999999999999999L, 2},
        {12.500000001L, 13},
        {-12.7L, -13},
        {7.0L, 7},
        {0.0L, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in);
}

TEST(Round, IndependentOfTheRoundingMode) {
    std::fesetround(FE_UPWARD);
    const long double r = Round(12.5L);
    // The rounding mode is thread-wide state, so it is put back before the check and before later
    // tests run.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(r, 12.0L);
}

TEST(ToInteger16, KeepsTheLowSixteenBits) {
    struct Case {
        long double in;
        std::int16_t out;
    };
    // 70000 is 65536 + 4464, so 4464 remains; 2147483647 has its low sixteen bits all set, which
    // reads as -1.
    const Case cases[] = {
        {0, 0},
        {32767, 32767},
        {-32768, -32768},
        {32768, -32768},
        {-32769, 32767},
        {65536, 0},
        {70000, 4464},
        {-70000, -4464},
        {2147483647.0L, -1},
        {2147483648.0L, 0},
        {-2147483649.0L, 0},
        {1e30L, 0}, // beyond 32 bits: indefinite
        {std::numeric_limits<long double>::infinity(), 0},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToInteger16(c.in), c.out) << static_cast<double>(c.in);
    EXPECT_EQ(Round16(32767.5L), -32768); // 32768 after rounding
    EXPECT_EQ(Add16(32767, 1), -32768);
}
