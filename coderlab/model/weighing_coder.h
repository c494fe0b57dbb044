#pragma once
// The 8-bit A-law weighing coder (successive approximation) stepped through its 16 phases: phase
// 2k-1 starts clock k and tries one reference against the sample, phase 2k ends it and shows the
// clock's bit. The demonstration and the practice each hold their own instance; the state is a
// plain value, so a caller can try a phase on a copy and keep it only when it accepts the phase.
#include <array>
#include <cstdint>
#include <optional>

namespace coderlab {

// The reference generator that serves the sample's polarity: ГЭН2 for U > 0, ГЭН1 otherwise.
enum class Side { None, Negative, Positive };

// What the coder's registers show after one phase.
struct CoderImage {
    int phase = 0;                  // 1..16
    std::array<char, 8> digits{};   // the code register ЦР, bit 1 first, '0' or '1'
    std::optional<char> comparator; // at start phases only: '0' or '1'
    int appliedRef = 0;             // R, 0..1984
    int uet = 0;                    // R with the polarity of the active side; never -0
    Side active = Side::None;

    // Whether reference `weight` (one of 1, 2, 4, ..., 1024) is switched on; БВС outputs and the
    // active generator's keys show "1" exactly for these.
    bool referenceOn(int weight) const { return (appliedRef & weight) != 0; }
    bool startPhase() const { return phase % 2 == 1; }
};

class WeighingCoder {
  public:
    void BeginRun(std::int32_t u);
    // Applies phase `phase() + 1` (1..16) and gives its image. Calling it after phase 16 is an error.
    CoderImage ApplyPhase();

    std::int32_t U() const { return U_; }
    int phase() const { return phase_; }
    double TrialRef() const { return TrialRef_; }
    // The set flag among 1024, 512, 256, 128, 64, 32 and the one shared by 16 and 0: index 0..6, or -1.
    int setSegmentFlag() const;
    const std::array<bool, 7>& SegmentFlags() const { return SegmentFlags_; }
    // The bit decided by clock 1..8 (valid once that clock has been tried).
    int bit(int clock) const { return bits_[clock - 1]; }

    static constexpr int kPhases = 16;

  private:
    std::uint32_t magnitude() const;
    bool decide(double reference) const { return magnitude() >= reference; }
    std::array<char, 8> digitsAfter(int phase) const;
    int stepOfClock(int clock) const;

    std::int32_t U_ = 0;
    int phase_ = 0;
    std::array<int, 8> bits_{}; // sign, X, Y, Z, then the four level bits
    double RunningRef_ = 0;
    double TrialRef_ = 0;
    std::array<bool, 7> SegmentFlags_{};
};

} // namespace coderlab
