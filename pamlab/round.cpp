/*
 * Picks the nearest integer from the floor and the remainder above it, then narrows the result to
 * 16 bits.
 */
#include "pamlab/round.h"

#include <cmath>

namespace pamlab {

long double Round(long double x) {
    if (!std::isfinite(x)) return x;
    const long double below = std::floor(x);
    const long double fraction = x - below; // exact in extended precision
    if (fraction > 0.5L) return below + 1.0L;
    if (fraction < 0.5L) return below;
    // For -2.5 the floor is -3 and fmod gives -1, not 0, so the result is -2.
    return std::fmod(below, 2.0L) == 0.0L ? below : below + 1.0L;
}

std::int16_t ToInteger16(long double rounded) {
    constexpr long double kLimit = 2147483648.0L; // 2^31
    // Negated so that NaN, which fails both comparisons, also takes this exit before the cast.
    if (!(rounded >= -kLimit && rounded < kLimit)) return 0;
    const auto whole = static_cast<std::int32_t>(rounded);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(whole)));
}

} // namespace pamlab
