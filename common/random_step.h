#pragma once
// The step of the run-time libraries' random generator, the same in the Windows and the DOS run
// time: a 32-bit linear congruential generator, seed := seed * 134775813 + 1 (modulo 2^32).
#include <cstdint>

namespace lab {

constexpr std::uint32_t NextRandomSeed(std::uint32_t seed) {
    return seed * 134775813u + 1u;
}

} // namespace lab
