#pragma once
// The DOS run time's own random generator, as the DOS programs use it: the same 32-bit linear
// congruential step as RandomGenerator, read as a real in [0, 1), with the rounding the programs
// apply to it. Its seed is 0 when the program starts; only an explicit reseed changes that.
#include <cmath>
#include <cstdint>

namespace lab {

// v rounded to the nearest whole number, halves away from zero.
inline std::int32_t N(double v) {
    return static_cast<std::int32_t>(std::round(v));
}

class RunTimeRandom {
  public:
    // The next random real: the advanced seed divided by 2^32.
    double Real() {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<double>(seed_) / 4294967296.0;
    }
    // A random bit: the next real rounded, so 1 exactly when it is 0.5 or more.
    int Bit() { return static_cast<int>(N(Real())); }

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

  private:
    std::uint32_t seed_ = 0;
};

} // namespace lab
