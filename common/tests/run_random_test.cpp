/*
 * Pins the random generator's exact sequence and the rounding of N.
 */
#include "common/run_random.h"

#include <gtest/gtest.h>

// A fresh program's first bits are fixed: 0, 0, 1, 0.
TEST(RunTimeRandom, StartsFromSeedZero) {
    lab::RunTimeRandom r;
    EXPECT_EQ(r.seed(), 0u);
    int bits[4];
    for (int& b : bits)
        b = r.Bit();
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[1], 0);
    EXPECT_EQ(bits[2], 1);
    EXPECT_EQ(bits[3], 0);
}

TEST(RunTimeRandom, RealIsSeedOverTwoToThe32) {
    lab::RunTimeRandom r;
    r.setSeed(0x7FFFFFFFu);
    // Unsigned arithmetic wraps modulo 2^32, which gives 2012707836 here, so Real() must be about
    // 0.46862.
    const std::uint32_t next = 0x7FFFFFFFu * 134775813u + 1u;
    EXPECT_DOUBLE_EQ(r.Real(), next / 4294967296.0);
    EXPECT_EQ(r.seed(), next);
}

TEST(RunTimeRandom, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(lab::N(0.5), 1);
    EXPECT_EQ(lab::N(0.4999999), 0);
    EXPECT_EQ(lab::N(2.5), 3);
    // Adding 0.5 and cutting off the fraction would give -2 here.
    EXPECT_EQ(lab::N(-2.5), -3);
    EXPECT_EQ(lab::N(8.0 * 0.0 + 1.0), 1);
}
