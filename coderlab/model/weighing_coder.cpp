/*
 * Finds a sample's 8-bit code by trying references against its magnitude, one clock in two phases.
 * Clock 1 takes the sign, clocks 2 to 4 search for the segment base, and clocks 5 to 8 add ever
 * smaller steps to it. A sample of 300 keeps 128, refuses 512, keeps 256, then keeps only 288 of
 * 384, 320, 288 and 304, which gives 11010010. BeginRun resets only the sample and the phase; the
 * older bits and flags stay until phase 3 clears them.
 */
#include "coderlab/model/weighing_coder.h"

#include <cassert>
#include <cstdlib>

namespace coderlab {
namespace {

// The flag index of a segment base: 1024 -> 0, 512 -> 1, ..., 32 -> 5, 16 and 0 -> 6.
int flagOfBase(int base) {
    for (int i = 0, b = 1024; i < 6; ++i, b /= 2)
        if (base == b) return i;
    return 6;
}

// The flag must not be negative, since a shift by a negative count is undefined.
int baseOfFlag(int flag) {
    return flag < 6 ? 1024 >> flag : 0;
}

} // namespace

void WeighingCoder::BeginRun(std::int32_t u) {
    U_ = u;
    phase_ = 0;
}

// Negating in unsigned arithmetic keeps the lowest 32-bit value from overflowing.
std::uint32_t WeighingCoder::magnitude() const {
    return U_ < 0 ? 0u - static_cast<std::uint32_t>(U_) : static_cast<std::uint32_t>(U_);
}

int WeighingCoder::setSegmentFlag() const {
    for (int i = 0; i < 7; ++i)
        if (SegmentFlags_[i]) return i;
    return -1;
}

// Needs the segment flag set: base 256 gives 128, 64, 32, 16, while bases 16 and 0 share 8, 4, 2,
// 1.
int WeighingCoder::stepOfClock(int clock) const {
    const int k = clock - 4; // 1..4
    const int base = baseOfFlag(setSegmentFlag());
    return base >= 32 ? base >> k : 8 >> (k - 1);
}

std::array<char, 8> WeighingCoder::digitsAfter(int phase) const {
    const int clock = (phase + 1) / 2;
    std::array<char, 8> d;
    d.fill('0');
    for (int c = 1; c < clock; ++c)
        d[c - 1] = static_cast<char>('0' + bits_[c - 1]);
    // A start phase shows the bit under trial as 1, and the end phase shows the decision.
    d[clock - 1] = phase % 2 == 1 ? '1' : static_cast<char>('0' + bits_[clock - 1]);
    return d;
}

CoderImage WeighingCoder::ApplyPhase() {
    assert(phase_ < kPhases);
    const int p = ++phase_;
    const int clock = (p + 1) / 2;
    const bool start = p % 2 == 1;
    CoderImage img;
    img.phase = p;
    img.active = U_ > 0 ? Side::Positive : Side::Negative;

    double applied = 0;
    if (clock == 1) {
        bits_[0] = U_ > 0 ? 1 : 0;
    } else if (start && clock <= 4) {
        double tried = 0;
        if (clock == 2) {
            bits_ = {bits_[0], 0, 0, 0, 0, 0, 0, 0};
            SegmentFlags_ = {};
            tried = 128;
        } else if (clock == 3) {
            tried = bits_[1] ? 512 : 32;
        } else {
            tried = RunningRef_ == 0 ? 16 : 2 * RunningRef_;
        }
        bits_[clock - 1] = decide(tried) ? 1 : 0;
        if (clock == 2)
            RunningRef_ = bits_[1] ? 128 : 0;
        else if (bits_[clock - 1])
            RunningRef_ = tried;
        applied = tried;
    } else if (start) {
        // The flag comes first because stepOfClock reads it.
        if (clock == 5) SegmentFlags_[flagOfBase(static_cast<int>(RunningRef_))] = true;
        TrialRef_ = RunningRef_ + stepOfClock(clock);
        bits_[clock - 1] = decide(TrialRef_) ? 1 : 0;
        if (bits_[clock - 1]) RunningRef_ = TrialRef_;
        applied = TrialRef_;
    } else {
        applied = RunningRef_;
    }

    img.digits = digitsAfter(p);
    if (start) img.comparator = bits_[clock - 1] ? '0' : '1';
    img.appliedRef = static_cast<int>(applied);
    img.uet = img.appliedRef == 0 ? 0 : (img.active == Side::Positive ? img.appliedRef : -img.appliedRef);
    return img;
}

} // namespace coderlab
