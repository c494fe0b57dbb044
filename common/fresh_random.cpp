/*
 * Seeds a 32-bit generator from a clock and scales its advanced state into the requested range; a
 * reseed discards the previous state entirely.
 */
#include "common/fresh_random.h"

#include "common/random_step.h"

#include <cassert>
#include <chrono>

namespace lab {

ClockSource ClockSource::system() {
    using namespace std::chrono;
    // Initialised on the first call only, so the ticks of every source made here count from that
    // moment.
    static const auto start = steady_clock::now();
    ClockSource s;
    s.counter = []() -> std::optional<std::uint64_t> {
        return static_cast<std::uint64_t>(
            duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
    };
    s.ticks = [] {
        return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
    };
    return s;
}

RandomGenerator::RandomGenerator(ClockSource source) : source_(std::move(source)) {}

void RandomGenerator::Reseed() {
    std::optional<std::uint64_t> value = source_.counter ? source_.counter() : std::nullopt;
    // Only the low 32 bits survive, so nanosecond counts repeat as seeds about every 4.29 seconds.
    if (value)
        seed_ = static_cast<std::uint32_t>(*value);
    else
        seed_ = source_.ticks ? source_.ticks() : 0;
}

std::int32_t RandomGenerator::Draw(std::int32_t n) {
    assert(n >= 1);
    seed_ = NextRandomSeed(seed_);
    // The product's high word is floor(n * seed / 2^32), hence below n: an advanced seed of
    // 0x80000000 with n = 6 gives 3.
    const std::uint64_t product = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * seed_;
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace lab
