#pragma once
// The run-time library's random generator: a 32-bit linear congruential generator reseeded from
// the high-resolution counter. Reseed and Draw are separate because the quiz reseeds once before a
// question and then redraws without reseeding; FreshRandom is the two in one call.
#include <cstdint>
#include <functional>
#include <optional>

namespace lab {

// Where a reseed takes its value. `counter` answers the high-resolution counter, or nothing when the
// machine has none; `ticks` answers the milliseconds since start-up and stands in for it then.
struct ClockSource {
    std::function<std::optional<std::uint64_t>()> counter;
    std::function<std::uint32_t()> ticks;
    static ClockSource system();
};

class RandomGenerator {
  public:
    explicit RandomGenerator(ClockSource source = ClockSource::system());

    void Reseed();
    // A whole number in 0..n-1, n from 1 to 2^31-1; advances the seed.
    std::int32_t Draw(std::int32_t n);
    std::int32_t FreshRandom(std::int32_t n) {
        Reseed();
        return Draw(n);
    }

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    void setSource(ClockSource source) { source_ = std::move(source); }

  private:
    ClockSource source_;
    std::uint32_t seed_ = 0;
};

} // namespace lab
