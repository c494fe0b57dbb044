#pragma once
// The emulated cost of busy work, the same in every backend. Loops that the DOS programs ran as fast
// as the hardware allowed (muxlab's title colour sweep: per step one pixel read, a pixel write where
// the pixel is not blue, one key-pressed poll; 467 x 69 steps a pass) take as long as they took for
// a student of the time: with these costs a pass of that sweep lasts about one second
// (467 * 69 = 32223 steps of 10 us + 20 us, plus 10 us for the minority of steps that write).
#include <cstdint>

namespace dos {

inline constexpr std::uint64_t kNsPerMs = 1'000'000;
inline constexpr std::uint64_t kPixelCostNs = 10'000;   // one pixel read or pixel write
inline constexpr std::uint64_t kKeyPollCostNs = 20'000; // one key-pressed test
// The vertical retrace comes 60 times a second; retrace k starts at k / 60 s.
inline constexpr std::uint64_t kRetraceHz = 60;

// Start of the first retrace strictly after `ns`.
inline std::uint64_t nextRetrace(std::uint64_t ns) {
    const std::uint64_t k = ns * kRetraceHz / 1'000'000'000 + 1;
    return (k * 1'000'000'000 + kRetraceHz - 1) / kRetraceHz;
}

} // namespace dos
