#pragma once
// The bench's signal model: a speech-like signal of 20 damped sinusoids (component j at
// 7.48 / (0.6j + 0.4) kHz with amplitude 3 e^(0.05j - 0.3)), its 3.4 kHz band-limited form, its line
// spectrum, the sampling pulses and harmonics, and the aliasing that a too low sampling frequency
// lets through the receiving filter. Every quantity is held in screen pixels, ready for the views.
//
// One SignalModel object holds the bench's whole model state. It starts at zero and is never reset:
// a restart of the practical keeps the source signals and whatever earlier passes wrote.

#include "pamlab/real48.h"

#include <array>
#include <cstdint>

namespace pamlab {

// An array indexed 1..160 like the bench's arrays; an index outside that range throws
// std::out_of_range instead of reaching memory outside the array.
class ModelArray {
  public:
    std::int16_t& operator[](int i) { return values_.at(static_cast<std::size_t>(i) - 1); }
    std::int16_t operator[](int i) const { return values_.at(static_cast<std::size_t>(i) - 1); }
    static constexpr int kSize = 160;

  private:
    std::array<std::int16_t, kSize> values_{};
};

inline constexpr int kComponents = 20;   // components of the model signal
inline constexpr int kModelSamples = 50; // model samples k = 1..50, at scope column 5k

// The sampling frequencies, in kHz, that the entry accepts: 4 <= Fd < 80, compared on the stored
// 6-byte value. Inside this range no view leaves its arrays or its 16-bit integers; below 4 kHz the
// alias count passes the 20 components the model has, from 80 kHz up the sampling period is too
// short for the PAM sample index.
inline constexpr long double kMinSampleRate = 4.0L;
inline constexpr long double kMaxSampleRate = 80.0L; // excluded
bool SampleRateAccepted(Real48 rate);

class SignalModel {
  public:
    Real48 SampleRate;             // Fd in kHz
    ModelArray SpeechSamples;      // simulator output, entries 1..50, 0.01 V per pixel
    ModelArray FilteredSamples;    // after the 3.4 kHz filter (components 3..20)
    ModelArray AliasSamples;       // aliasing distortion at the receiver
    ModelArray ReceiverSamples;    // amplifier output, set point by point by the receiver view
    ModelArray LineFreq;           // component j's distance from the zero axis, 0.1 kHz per pixel
    ModelArray LineAmp;            // component j's height in pixels
    std::int16_t AliasCount = 0;   // highest component whose alias falls at or below 3.4 kHz
    std::int16_t PulseStep = 0;    // sampling period in 5 us scope pixels
    std::int16_t HarmonicStep = 0; // sampling frequency in 0.1 kHz analyser pixels

    void ComputeSourceSignals();         // SpeechSamples, FilteredSamples 1..50
    void ComputeLineSpectrum(int first); // LineFreq, LineAmp for j = first..20 (first 1 or 3)
    void ComputeAliasCount();            // AliasCount from SampleRate
    void ComputeAliasSamples();          // AliasSamples 1..50 from SampleRate
    void SumOverlapAmplitudes();         // LineAmp[j] += LineAmp[AliasCount + 3 - j], in place
    void ComputeReceiverSample(int k);   // ReceiverSamples[k] = Filtered + Alias
    void ComputePulseStep();             // PulseStep = Round(1000 / Fd / 5)
    void ComputeHarmonicStep();          // HarmonicStep = Round(10 Fd)
    int PamSampleIndex(int i) const;     // model sample under PAM sample i: Round(i PulseStep / 5)

    // x = Fd / 7.48, the sampling frequency against twice the band edge (7.48 = 2.2 * 3.4); kept in
    // extended precision.
    long double AliasRatio() const;
    // The scope's test for aliasing: x <= 10/11.
    bool ScopeShowsAliasing() const;
    // The analysers' test: Fd <= 6.8, where the sidebands of neighbouring carriers overlap.
    bool SidebandsOverlap() const;
};

} // namespace pamlab
