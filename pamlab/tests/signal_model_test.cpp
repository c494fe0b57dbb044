/*
 * Pins the arithmetic of SignalModel to fixed integers, from the source signals and line spectrum
 * to the alias sums, drawing steps and the accepted rate range. Most tests build a model with
 * WithRate and then call the Compute methods in the order their results feed each other: the rate
 * first, then AliasCount or PulseStep, then the sums and indices that read them. The arrays count
 * from 1, and Entries copies a stretch of one so that it can be compared with a vector.
 */
#include "pamlab/signal_model.h"

#include "pamlab/round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace pamlab;

namespace {
// The signals are computed while the rate is still 0, so their values cannot depend on the rate
// passed in.
SignalModel WithRate(long double rate) {
    SignalModel m;
    m.ComputeSourceSignals();
    m.SampleRate = rate;
    return m;
}

// Both bounds are included, so 1 to 5 gives five values; a last below first gives an empty vector.
std::vector<int> Entries(const ModelArray& a, int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(a[i]);
    return v;
}
} // namespace

TEST(SignalModel, ZeroAtStart) {
    const SignalModel m;
    EXPECT_EQ(static_cast<long double>(m.SampleRate), 0.0L);
    for (const ModelArray* a :
         {&m.SpeechSamples, &m.FilteredSamples, &m.AliasSamples, &m.ReceiverSamples, &m.LineFreq, &m.LineAmp})
        EXPECT_EQ(Entries(*a, 1, ModelArray::kSize), std::vector<int>(ModelArray::kSize, 0));
    EXPECT_EQ(m.AliasCount, 0);
    EXPECT_EQ(m.PulseStep, 0);
    EXPECT_EQ(m.HarmonicStep, 0);
}

TEST(SignalModel, IndexOutsideTheArrayThrows) {
    SignalModel m;
    EXPECT_THROW(m.LineAmp[0], std::out_of_range);
    EXPECT_THROW(m.LineAmp[161], std::out_of_range);
    EXPECT_NO_THROW(m.LineAmp[160]);
}

TEST(SignalModel, SourceSignals) {
    const SignalModel m = WithRate(0);
    EXPECT_EQ(Entries(m.SpeechSamples, 1, 5), (std::vector<int>{22, 35, 42, 49, 53}));
    EXPECT_EQ(Entries(m.FilteredSamples, 1, 5), (std::vector<int>{17, 32, 44, 50, 53}));
    const auto speech = Entries(m.SpeechSamples, 1, kModelSamples);
    const auto filtered = Entries(m.FilteredSamples, 1, kModelSamples);
    // The extremes cover all the samples, so a wrong value beyond the five listed above can still
    // show.
    EXPECT_EQ(*std::min_element(speech.begin(), speech.end()), -32);
    EXPECT_EQ(*std::max_element(speech.begin(), speech.end()), 53);
    EXPECT_EQ(*std::min_element(filtered.begin(), filtered.end()), -28);
    EXPECT_EQ(*std::max_element(filtered.begin(), filtered.end()), 53);
    EXPECT_EQ(m.SpeechSamples[51], 0); // only entries 1..50 are used
}

TEST(SignalModel, LineSpectrum) {
    SignalModel m;
    m.ComputeLineSpectrum(1);
    EXPECT_EQ(Entries(m.LineFreq, 1, 20),
              (std::vector<int>{75, 47, 34, 27, 22, 19, 16, 14, 13, 12, 11, 10, 9, 8, 8, 7, 7, 7, 6, 6}));
    EXPECT_EQ(Entries(m.LineAmp, 1, 20),
              (std::vector<int>{8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 15, 16, 16, 17, 18, 19, 20}));
    EXPECT_EQ(m.LineFreq[21], 0);

    // Starting at component 3 leaves entries 1 and 2 at their initial 0, while entry 3 gets the
    // same 34 and 9 as in the full spectrum.
    SignalModel fromThree;
    fromThree.ComputeLineSpectrum(3);
    EXPECT_EQ(Entries(fromThree.LineFreq, 1, 3), (std::vector<int>{0, 0, 34}));
    EXPECT_EQ(Entries(fromThree.LineAmp, 1, 3), (std::vector<int>{0, 0, 9}));
}

TEST(SignalModel, AliasCount) {
    struct Case {
        long double rate;
        int count;
    };
    // The count grows as the rate falls, from 3 at 6.79 to 20 at 4.0 and 124 at 3.5, and has
    // turned negative by 3.0.
    const Case cases[] = {
        {6.79L, 3},     {6.5L, 3},   {6.0L, 4},   {5.5L, 5},
        {5.0L, 7},      {4.5L, 11},  {4.0L, 20},  {6.392L, 4},  // 3 if x were stored in 6 bytes
        {3.98897L, 21}, {3.5L, 124}, {3.0L, -32}, {0.001L, -4}, // below the accepted range
    };
    for (const Case& c : cases) {
        SignalModel m = WithRate(c.rate);
        m.ComputeAliasCount();
        EXPECT_EQ(m.AliasCount, c.count) << static_cast<double>(c.rate);
    }
}

TEST(SignalModel, AliasingTests) {
    struct Case {
        long double rate;
        bool aliasing;
    };
    // The limit is strict: 6.8 itself does not alias, 6.79 does. Both predicates are held to the
    // same flag, so the two kinds of view cannot disagree about a rate.
    const Case cases[] = {{6.8L, false}, {6.79L, true}, {6.8000000001L, false}, {4.0L, true}, {10.0L, false}};
    for (const Case& c : cases) {
        const SignalModel m = WithRate(c.rate);
        EXPECT_EQ(m.ScopeShowsAliasing(), c.aliasing) << static_cast<double>(c.rate);
        EXPECT_EQ(m.SidebandsOverlap(), c.aliasing) << static_cast<double>(c.rate);
    }
}

TEST(SignalModel, AliasSamples) {
    struct Case {
        long double rate;
        int count;
        std::vector<int> first;
    };
    const std::vector<Case> cases = {
        {5.0L, 7, {8, 13, 13, 9, 3, -3}}, {4.0L, 20, {41, 66, 65, 41, 3, -32}},
        {6.0L, 4, {3, 5, 5, 3, 0, -3}},   {6.79L, 3, {2, 3, 2, 1, -1, -2}},
        {3.0L, -32, {0, 0, 0, 0, 0, 0}}, // empty sum below 3.4 kHz
    };
    for (const Case& c : cases) {
        SignalModel m = WithRate(c.rate);
        // No ComputeAliasCount call is needed before this one: while the rate aliases, the method
        // refreshes AliasCount itself.
        m.ComputeAliasSamples();
        EXPECT_EQ(m.AliasCount, c.count) << static_cast<double>(c.rate);
        EXPECT_EQ(Entries(m.AliasSamples, 1, 6), c.first) << static_cast<double>(c.rate);
    }
}

TEST(SignalModel, NoAliasingClearsTheAliasSamples) {
    SignalModel m = WithRate(5.0L);
    m.ComputeAliasSamples();
    // The first call left nonzero samples (8, 13, 13 and so on), so zeros after the second show
    // that it clears the array and does not merely skip the sum.
    m.SampleRate = 6.8L;
    m.ComputeAliasSamples();
    EXPECT_EQ(Entries(m.AliasSamples, 1, kModelSamples), std::vector<int>(kModelSamples, 0));
    EXPECT_EQ(m.AliasCount, 7); // not recomputed without aliasing
}

TEST(SignalModel, ReceiverSampleAddsAliasToFiltered) {
    SignalModel m = WithRate(4.0L);
    // The alias samples must be ready before the receiver samples, which add them entry by entry:
    // the third is 44 + 65 = 109, also the peak checked below.
    m.ComputeAliasSamples();
    for (int k = 1; k <= kModelSamples; ++k)
        m.ComputeReceiverSample(k);
    EXPECT_EQ(Entries(m.ReceiverSamples, 1, 3), (std::vector<int>{17 + 41, 32 + 66, 44 + 65}));
    const auto received = Entries(m.ReceiverSamples, 1, kModelSamples);
    EXPECT_EQ(*std::max_element(received.begin(), received.end()), 109);
    EXPECT_EQ(*std::min_element(received.begin(), received.end()), -52);
}

TEST(SignalModel, PulseAndHarmonicSteps) {
    struct Case {
        long double rate;
        int pulse, harmonic;
    };
    // The expected values follow 200 / rate and 10 * rate. A rate of 6.75 gives 29.63, so 30, and
    // 67.5, so 68; exact halves go to the even neighbour.
    const Case cases[] = {
        {8.0L, 25, 80},  {10.0L, 20, 100}, {16.0L, 12, 160}, // 16: 12.5 rounds to 12
        {6.25L, 32, 62}, {6.75L, 30, 68},                    // 62.5 -> 62, 67.5 -> 68
        {4.05L, 49, 41},                                     // 41 from the stored value, 40 from a double
        {0.0L, 0, 0},                                        // no rate yet: the 16-bit store gives 0
    };
    for (const Case& c : cases) {
        SignalModel m = WithRate(c.rate);
        m.ComputePulseStep();
        m.ComputeHarmonicStep();
        EXPECT_EQ(m.PulseStep, c.pulse) << static_cast<double>(c.rate);
        EXPECT_EQ(m.HarmonicStep, c.harmonic) << static_cast<double>(c.rate);
    }
}

TEST(SignalModel, PamSampleIndex) {
    SignalModel m = WithRate(8.0L);
    m.ComputePulseStep();
    std::vector<int> indices;
    for (int i = 1; i <= 10; ++i)
        indices.push_back(m.PamSampleIndex(i));
    EXPECT_EQ(indices, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50}));
    m.SampleRate = 16.0L; // PulseStep 12: 2.4, 4.8, 7.2, ..., 24
    // The index is taken from the rounded PulseStep, so a new rate has no effect until the step is
    // recomputed. The tenth index shows it: 10 * 12 / 5 = 24, where an unrounded 12.5 would give
    // 25.
    m.ComputePulseStep();
    EXPECT_EQ(m.PamSampleIndex(1), 2);
    EXPECT_EQ(m.PamSampleIndex(5), 12);
    EXPECT_EQ(m.PamSampleIndex(10), 24);
}

TEST(SignalModel, OverlapSumIsInPlace) {
    SignalModel m = WithRate(6.0L);
    m.ComputeLineSpectrum(3);
    m.ComputeAliasCount();
    ASSERT_EQ(m.AliasCount, 4);
    // Entries 3 and 4 are paired with 4 and 3 in one pass over the same array. Entry 3 becomes 18
    // first, and entry 4 then adds that 18, not the original 9; summing from a copy would give 18
    // for both.
    m.SumOverlapAmplitudes();
    EXPECT_EQ(m.LineAmp[3], 18); // 9 + 9
    EXPECT_EQ(m.LineAmp[4], 27); // the summed 18 + its own 9

    SignalModel five = WithRate(5.0L); // AliasCount 7: 3..7 against 7..3
    five.ComputeLineSpectrum(3);
    five.ComputeAliasCount();
    five.SumOverlapAmplitudes();
    // Up to the middle entry 5 the partners still hold their original amplitudes; from 6 on they
    // are already summed, hence 10 + 19 and 11 + 20. Entry 8 lies past AliasCount and keeps its
    // 11.
    EXPECT_EQ(Entries(five.LineAmp, 3, 8), (std::vector<int>{9 + 11, 9 + 10, 10 + 10, 10 + 19, 11 + 20, 11}));

    SignalModel below = WithRate(3.0L); // AliasCount -32: nothing changes
    below.ComputeLineSpectrum(3);
    below.ComputeAliasCount();
    below.SumOverlapAmplitudes();
    EXPECT_EQ(below.LineAmp[3], 9);
}

TEST(SignalModel, AcceptedRange) {
    struct Case {
        long double typed;
        bool accepted;
    };
    // The test applies to the value after rounding to Real48, not to the number typed. The lower
    // bound 4 is included, the upper bound 80 is not.
    const Case cases[] = {
        {4.0L, true},   {3.99L, false}, {3.9999999999999L, true},    // held as exactly 4
        {79.99L, true}, {80.0L, false}, {79.99999999999999L, false}, // held as exactly 80
        {3.5L, false},  {0.0L, false},  {-5.0L, false},
        {6.8L, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SampleRateAccepted(Real48(c.typed)), c.accepted) << static_cast<double>(c.typed);
}

TEST(SignalModel, AcceptedRangeStaysInsideArraysAndIntegers) {
    // Over the whole accepted range the indices the views use stay within 1..160 and the alias
    // count within the 20 components; sampled in steps of 0.01 kHz and at both edges.
    std::vector<long double> rates = {4.0L, 79.99L};
    // Dividing whole numbers keeps each rate as near its decimal value as possible, where adding
    // 0.01 repeatedly would pile up rounding errors.
    for (int i = 400; i < 8000; ++i)
        rates.push_back(i / 100.0L);
    SignalModel m;
    for (long double rate : rates) {
        m.SampleRate = rate;
        ASSERT_TRUE(SampleRateAccepted(m.SampleRate));
        m.ComputeAliasCount();
        EXPECT_LE(m.AliasCount, kComponents) << static_cast<double>(rate);
        m.ComputePulseStep();
        // The low index is tightest at 79.99: the step 2.5003 rounds to 3 and the first index,
        // 0.6, to 1. At 80 the step would be 2 and the index 0.4 would round to 0, outside the
        // array.
        for (int i = 1; i <= 10; ++i) {
            EXPECT_GE(m.PamSampleIndex(i), 1) << static_cast<double>(rate);
            EXPECT_LE(m.PamSampleIndex(i), ModelArray::kSize) << static_cast<double>(rate);
        }
    }
}
