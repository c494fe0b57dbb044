#pragma once
// A reseed source for the tests' random draws: the counter answers the listed values in turn and
// then keeps answering the last one; every reading is counted.
#include "common/fresh_random.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace coderlab::tests {

struct ScriptedClock {
    struct Shared {
        std::vector<std::uint64_t> values{0};
        std::size_t next = 0;
        long reads = 0;
    };
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    // Replaces the values still to come; the count of readings starts again from 0.
    void script(std::vector<std::uint64_t> values) {
        shared->values = values.empty() ? std::vector<std::uint64_t>{0} : std::move(values);
        shared->next = 0;
        shared->reads = 0;
    }
    long reads() const { return shared->reads; }

    lab::ClockSource source() const {
        lab::ClockSource s;
        s.counter = [sh = shared]() -> std::optional<std::uint64_t> {
            ++sh->reads;
            const std::uint64_t v = sh->values[std::min(sh->next, sh->values.size() - 1)];
            if (sh->next < sh->values.size()) ++sh->next;
            return v;
        };
        s.ticks = [] { return 0u; };
        return s;
    }
};

// The counter value whose reseed gives `seed` (the generator steps once before it draws; 0xD94FA8CD
// is the inverse of its multiplier 134775813 modulo 2^32).
constexpr std::uint64_t counterForSeed(std::uint32_t seed) {
    return static_cast<std::uint32_t>((seed - 1u) * 0xD94FA8CDu);
}
// A counter value whose FreshRandom(n) gives `value` (0..n-1).
constexpr std::uint64_t counterFor(std::int32_t n, std::int32_t value) {
    const std::uint64_t seed =
        ((static_cast<std::uint64_t>(value) << 32) + static_cast<std::uint64_t>(n) - 1) /
        static_cast<std::uint64_t>(n);
    return counterForSeed(static_cast<std::uint32_t>(seed));
}

// Counter values whose draws are known: FreshRandom(7) + 1 gives 1 for 0, 2 for 5, 3 for 10, 4 for
// 14, 5 for 19, 6 for 23, 7 for 28; FreshRandom(3) + 1 gives 1 for 0, 2 for 11, 3 for 22.
inline constexpr std::uint64_t kSeven[8] = {0, 0, 5, 10, 14, 19, 23, 28};
inline constexpr std::uint64_t kThree[4] = {0, 0, 11, 22};

} // namespace coderlab::tests
