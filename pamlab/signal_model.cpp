/*
 * Computes the bench's waveforms, line spectrum and sampling distances as whole pixels. The source
 * signals do not depend on SampleRate; the steps and alias values do, and they keep their old
 * values until recomputed. Amplitude and Divisor shape the time signals, and ComputeLineSpectrum
 * repeats the amplitude formula at its own scale, so the two must change together.
 */
#include "pamlab/signal_model.h"

#include "pamlab/round.h"

#include <cmath>
#include <numbers>

namespace pamlab {
namespace {
constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2.0L;

long double Amplitude(int j) {
    return 3.0L * std::exp(0.05L * j - 0.3L);
}
long double Divisor(int j) {
    return 0.6L * j + 0.4L;
} // component j lies at 7.48 / Divisor(j) kHz

// The source signal at model sample k, summed over components first..20; the running sum is stored
// back into the 6-byte type after every term.
long double SourceSum(int k, int first) {
    Real48 sum;
    for (int j = first; j <= kComponents; ++j)
        sum = sum + Amplitude(j) * std::sin(k * kHalfPi / Divisor(j));
    return sum;
}
} // namespace

bool SampleRateAccepted(Real48 rate) {
    return rate >= kMinSampleRate && rate < kMaxSampleRate;
}

void SignalModel::ComputeSourceSignals() {
    for (int k = 1; k <= kModelSamples; ++k) {
        SpeechSamples[k] = Round16(SourceSum(k, 1));
        // Component 3 lies at 7.48 / 2.2 = 3.4 kHz, the band edge; components 1 and 2 lie above it
        // and are left out.
        FilteredSamples[k] = Round16(SourceSum(k, 3));
    }
}

void SignalModel::ComputeLineSpectrum(int first) {
    for (int j = first; j <= kComponents; ++j) {
        LineFreq[j] = Round16(74.8L / Divisor(j));
        LineAmp[j] = Round16(10.0L * std::exp(0.05L * j - 0.3L));
    }
}

long double SignalModel::AliasRatio() const {
    return SampleRate / 7.48L;
}

bool SignalModel::ScopeShowsAliasing() const {
    return AliasRatio() <= 0.9090909090909091L;
}

bool SignalModel::SidebandsOverlap() const {
    return SampleRate <= 6.8L;
}

void SignalModel::ComputeAliasCount() {
    const long double x = AliasRatio();
    // Solves Fd - 7.48 / Divisor(j) = 3.4 for j: 5 kHz gives about 7.125, stored as 7. The
    // denominator reaches zero at Fd = 3.4, below the accepted range.
    AliasCount = Round16((2.6L - 0.88L * x) * (5.0L / 3.0L) / (2.2L * x - 1.0L));
}

void SignalModel::ComputeAliasSamples() {
    if (!ScopeShowsAliasing()) {
        // Clears what a lower rate left behind, which would otherwise be added into
        // ReceiverSamples; AliasCount keeps its old value on this path.
        for (int k = 1; k <= kModelSamples; ++k)
            AliasSamples[k] = 0;
        return;
    }
    const long double x = AliasRatio();
    for (int k = 1; k <= kModelSamples; ++k) {
        ComputeAliasCount();
        Real48 sum;
        for (int j = 3; j <= AliasCount; ++j)
            sum = sum + Amplitude(j) * std::sin(k * kHalfPi * (x - 1.0L / Divisor(j)));
        AliasSamples[k] = Round16(sum);
    }
}

void SignalModel::SumOverlapAmplitudes() {
    // Runs upwards in place, so later entries add already summed ones: with AliasCount 7, entries
    // 3..7 go from 9, 9, 10, 10, 11 to 20, 19, 20, 29, 31. A second call would add again, so
    // ComputeLineSpectrum must refill LineAmp first.
    for (int j = 3; j <= AliasCount; ++j)
        LineAmp[j] = Add16(LineAmp[AliasCount + 3 - j], LineAmp[j]);
}

void SignalModel::ComputeReceiverSample(int k) {
    ReceiverSamples[k] = Add16(FilteredSamples[k], AliasSamples[k]);
}

void SignalModel::ComputePulseStep() {
    PulseStep = Round16(1000.0L / SampleRate / 5.0L);
}

void SignalModel::ComputeHarmonicStep() {
    HarmonicStep = Round16(10.0L * SampleRate);
}

int SignalModel::PamSampleIndex(int i) const {
    return Round16(i * PulseStep / 5.0L);
}

} // namespace pamlab
