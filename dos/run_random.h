#pragma once
// The run time's random generator, as the DOS programs use it: the run-time libraries' step
// (common/random_step.h) read as a real in [0, 1), the rounding the programs apply to it, and the
// reseed from the DOS clock. Its seed is 0 when the program starts; only a reseed changes that.
#include <cmath>
#include <cstdint>

#include "common/random_step.h"

namespace dos {

// v rounded to the nearest whole number, halves away from zero.
inline std::int32_t Round(double v) {
    return static_cast<std::int32_t>(std::round(v));
}

class RunTimeRandom {
  public:
    // The next random real: the advanced seed divided by 2^32.
    double Real() {
        seed_ = lab::NextRandomSeed(seed_);
        return static_cast<double>(seed_) / 4294967296.0;
    }
    // A random bit: the next real rounded, so 1 exactly when it is 0.5 or more.
    int Bit() { return static_cast<int>(Round(Real())); }
    // Reseeds from the current machine's time of day: the seed's low 16 bits become hours * 256 +
    // minutes, its high 16 bits seconds * 256 + hundredths.
    void Randomize();

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

  private:
    std::uint32_t seed_ = 0;
};

} // namespace dos
