#include "pamlab/real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using pamlab::Real48;

namespace {
long double Stored(long double v) {
    return Real48(v);
}
long double P2(int e) {
    return std::ldexp(1.0L, e);
}
} // namespace

TEST(Real48, ZeroAtStart) {
    Real48 r;
    EXPECT_EQ(r.Bits(), 0u);
    EXPECT_EQ(static_cast<long double>(r), 0.0L);
}

TEST(Real48, DecimalEntriesAreHeldSlightlyAbove) {
    // 6.8 and 3.4 have a 1 in their 41st significant bit: both are rounded up in magnitude.
    EXPECT_NEAR(Stored(6.8L) - 6.8L, 2.9e-12L, 0.05e-12L);
    EXPECT_NEAR(Stored(3.4L) - 3.4L, 1.5e-12L, 0.05e-12L);
    EXPECT_NEAR(Stored(-6.8L) + 6.8L, -2.9e-12L, 0.05e-12L);
    EXPECT_GT(Stored(4.05L), 4.05L);
}

TEST(Real48, StoreRoundsAtTheFortyFirstBit) {
    struct Case {
        long double in, out;
    };
    const Case cases[] = {
        {1.0L, 1.0L},
        {1.0L + P2(-39), 1.0L + P2(-39)}, // the last stored bit survives
        {1.0L + P2(-40), 1.0L + P2(-39)}, // 41st bit alone: upward, not to even
        {1.0L + P2(-39) + P2(-40), 1.0L + 2 * P2(-39)},
        {1.0L + P2(-40) - P2(-63), 1.0L},                         // 41st bit 0: the rest is dropped
        {-(1.0L + P2(-40)), -(1.0L + P2(-39))},                   // upward in magnitude for negatives
        {2.0L - P2(-40), 2.0L},                                   // carry into the exponent
        {P2(-128), P2(-128)},                                     // smallest exponent
        {P2(-129), 0.0L},                                         // below it: zero
        {P2(126) * (2.0L - P2(-39)), P2(126) * (2.0L - P2(-39))}, // largest value
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.in), c.out) << static_cast<double>(c.in);
}

TEST(Real48, ValuesItCannotHold) {
    const long double largest = P2(126) * (2.0L - P2(-39));
    EXPECT_EQ(Stored(P2(127)), largest);
    EXPECT_EQ(Stored(-std::numeric_limits<long double>::infinity()), -largest);
    EXPECT_EQ(Stored(std::numeric_limits<long double>::quiet_NaN()), 0.0L);
    EXPECT_EQ(Real48(-0.0L).Bits(), 0u);
}

TEST(Real48, SixByteLayout) {
    // 1.0: exponent byte 129, no fraction; -2.5: exponent 130, fraction .01, sign in bit 47.
    EXPECT_EQ(Real48(1.0L).Bits(), 0x81u);
    EXPECT_EQ(Real48(-2.5L).Bits(), 0x8000'0000'0000ull | (std::uint64_t{1} << 45) | 0x82u);
    EXPECT_LT(Real48(6.8L).Bits(), std::uint64_t{1} << 48);
}
