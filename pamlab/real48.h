#pragma once
// The bench's 6-byte real: a sign, an 8-bit exponent and a 40-bit significand (one hidden leading
// bit and 39 stored bits). Every computation runs in x87 extended precision (long double); a value
// only takes the 6-byte form when it is stored into a Real48 variable.

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64, "pamlab needs long double to be the x87 80-bit extended type");
#ifdef __FAST_MATH__
#error "pamlab's signal model must not be built with fast-math"
#endif

namespace pamlab {

class Real48 {
  public:
    constexpr Real48() = default; // zero
    explicit Real48(long double value) { *this = value; }

    // Storing rounds at the 41st significant bit, upward in magnitude when that bit is 1. A value too
    // small for the 8-bit exponent becomes 0; one too large, or infinite, becomes the largest value of
    // its sign; NaN becomes 0.
    Real48& operator=(long double value);

    operator long double() const; // exact

    // The six bytes in memory order, as one number: byte 0 the biased exponent (0 for zero), bytes 1
    // to 5 the 39 stored significand bits, the sign in the top bit of byte 5.
    std::uint64_t Bits() const { return bits_; }

    static constexpr int kExponentBias = 129; // value = 1.f * 2^(exponent - 129)

  private:
    std::uint64_t bits_ = 0;
};

} // namespace pamlab
