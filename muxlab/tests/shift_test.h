#pragma once
// Helpers of the tests of parts 3 and 4: running a piece until the key script runs out, and
// reading what the speaker played.
#include <functional>
#include <vector>

#include "dos/pacing.h"
#include "mux_test.h"

namespace muxlab::test {

// A tone as the speaker played it: its frequency, when it began and how long it lasted (ns).
struct Played {
    unsigned hz;
    std::uint64_t at, length;
    friend bool operator==(const Played&, const Played&) = default;
};

inline std::vector<Played> PlayedTones(const dos::HeadlessBackend& backend) {
    std::vector<Played> out;
    const auto& log = backend.tones();
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].hz == 0) continue;
        const std::uint64_t end = i + 1 < log.size() ? log[i + 1].at : log[i].at;
        out.push_back({log[i].hz, log[i].at, end - log[i].at});
    }
    return out;
}

inline std::vector<unsigned> Frequencies(const std::vector<Played>& played) {
    std::vector<unsigned> out;
    for (const Played& p : played)
        out.push_back(p.hz);
    return out;
}

// Runs `body` until it returns (false) or waits for a key that the script does not hold (true).
inline bool UntilScriptEnds(const std::function<void()>& body) {
    try {
        body();
    } catch (const dos::ScriptEnded&) {
        return true;
    }
    return false;
}

// Graphics started, then the screen as the part 3 introduction leaves it: the header of part `part`.
class ShiftTest : public MuxTest {
  protected:
    void SetUp() override { StartGraphics(); }
    // Whether any pixel of (x1,y1)-(x2,y2) has colour c.
    bool Any(int x1, int y1, int x2, int y2, int c) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Pixel(x, y) == c) return true;
        return false;
    }
    void Snap(const char* name) { backend.snapshot(name); }
};

} // namespace muxlab::test
