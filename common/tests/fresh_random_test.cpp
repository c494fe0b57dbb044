/*
 * Checks the generator with clock sources that return fixed values, so each seed and draw can be
 * worked out by hand.
 */
#include "common/fresh_random.h"

#include <gtest/gtest.h>

using lab::ClockSource;
using lab::RandomGenerator;

namespace {
ClockSource fixedCounter(std::uint64_t value) {
    ClockSource s;
    s.counter = [value]() -> std::optional<std::uint64_t> { return value; };
    s.ticks = [] { return 0u; };
    return s;
}
} // namespace

// With n = 1 the product is the seed itself, below 2^32, so its high half is 0.
TEST(FreshRandom, DrawOfOneIsAlwaysZero) {
    RandomGenerator g(fixedCounter(0));
    for (std::uint32_t seed : {0u, 1u, 0x7fffffffu, 0xffffffffu, 123456789u}) {
        g.setSeed(seed);
        EXPECT_EQ(g.Draw(1), 0);
    }
}

// Seed 0 steps to 1, too small to give more than 0; the next step is 134775814, and 4001 times
// that over 2^32 is 125.
TEST(FreshRandom, KnownSteps) {
    RandomGenerator g(fixedCounter(0));
    g.setSeed(0);
    EXPECT_EQ(g.Draw(2147483647), 0);
    EXPECT_EQ(g.seed(), 1u);
    EXPECT_EQ(g.Draw(4001), 125);
    EXPECT_EQ(g.seed(), 134775814u);
}

// The counter's bits above the lowest 32 are dropped, leaving 1. FreshRandom reseeds to 1 again
// before it draws.
TEST(FreshRandom, ReseedTakesLowBitsOfCounterOrTicks) {
    RandomGenerator g(fixedCounter(0x1234'0000'0001ull));
    g.Reseed();
    EXPECT_EQ(g.seed(), 1u);
    EXPECT_EQ(g.FreshRandom(4001), 125);

    ClockSource noCounter;
    noCounter.counter = [] { return std::optional<std::uint64_t>{}; };
    noCounter.ticks = [] { return 77u; };
    g.setSource(noCounter);
    g.Reseed();
    EXPECT_EQ(g.seed(), 77u);
}

TEST(FreshRandom, SameCounterSameResult) {
    RandomGenerator g(fixedCounter(987654321));
    const int first = g.FreshRandom(10);
    EXPECT_EQ(g.FreshRandom(10), first);
}

TEST(FreshRandom, DemonstrationRangeCoversBothEnds) {
    // FreshRandom(4001) - 2000 must reach -2000 and 2000: pick the seeds whose next step is 0 and 2^32-1.
    std::uint32_t inverse = 134775813u; // Newton's iteration for the inverse modulo 2^32
    // An odd number is its own inverse modulo 8, so three bits are right at the start. Each pass
    // doubles them, and five passes cover all 32.
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 134775813u * inverse;
    ASSERT_EQ(inverse * 134775813u, 1u);
    RandomGenerator g(fixedCounter(0));
    // Undoes the step: the seed before a wanted value is (value - 1) times the inverse.
    g.setSeed((0u - 1u) * inverse);
    EXPECT_EQ(g.Draw(4001) - 2000, -2000);
    g.setSeed((0xffffffffu - 1u) * inverse);
    // The largest seed gives 4001 * (2^32 - 1) / 2^32, cut down to 4000.
    EXPECT_EQ(g.Draw(4001) - 2000, 2000);
}
