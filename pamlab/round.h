#pragma once
// Rounding as the bench's coprocessor does it, and the one way a rounded result becomes a 16-bit
// integer of the model.

#include <cstdint>

namespace pamlab {

// Nearest integer, ties to even (12.5 -> 12, 13.5 -> 14, -2.5 -> -2); independent of the
// floating-point environment's rounding mode. NaN and infinities come back unchanged.
long double Round(long double x);

// Puts an integer-valued result into a 16-bit signed integer the way the bench's 16-bit store does:
// the rounded value is first a 32-bit integer, of which the low 16 bits are kept, so values outside
// -32768..32767 wrap modulo 65536 (32768 -> -32768, 70000 -> 4464). A value outside the 32-bit
// range, or NaN, gives the coprocessor's "integer indefinite" (0x80000000), whose low 16 bits are 0.
std::int16_t ToInteger16(long double rounded);

// Round, then ToInteger16: every rounded quantity of the model goes through here.
inline std::int16_t Round16(long double x) {
    return ToInteger16(Round(x));
}

// The 16-bit integer addition of the model: wraps modulo 65536 like the rounded store.
inline std::int16_t Add16(std::int16_t a, std::int16_t b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(a + b));
}

} // namespace pamlab
