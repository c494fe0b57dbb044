// The signal model's computations, each as one view triggers it.
#include "pamlab/real48.h"
#include "pamlab/signal_model.h"

#include <benchmark/benchmark.h>

using pamlab::Real48;
using pamlab::SignalModel;

namespace {

void BM_Real48Store(benchmark::State& state) {
    long double v = 6.8L;
    for (auto _ : state) {
        Real48 r(v);
        long double back = r;
        benchmark::DoNotOptimize(back);
        v += 1e-9L;
    }
}
BENCHMARK(BM_Real48Store);

void BM_ComputeSourceSignals(benchmark::State& state) {
    SignalModel m;
    for (auto _ : state) {
        m.ComputeSourceSignals();
        benchmark::DoNotOptimize(m.FilteredSamples[50]);
    }
}
BENCHMARK(BM_ComputeSourceSignals);

void BM_ComputeLineSpectrum(benchmark::State& state) {
    SignalModel m;
    for (auto _ : state) {
        m.ComputeLineSpectrum(3);
        benchmark::DoNotOptimize(m.LineAmp[20]);
    }
}
BENCHMARK(BM_ComputeLineSpectrum);

void BM_ComputeAliasCount(benchmark::State& state) {
    SignalModel m;
    m.SampleRate = 5.0L;
    for (auto _ : state) {
        m.ComputeAliasCount();
        benchmark::DoNotOptimize(m.AliasCount);
    }
}
BENCHMARK(BM_ComputeAliasCount);

// Fd in hundredths of a kHz: 680 (no aliasing), 500 (7 components), 400 (20, the most the range allows).
void BM_ComputeAliasSamples(benchmark::State& state) {
    SignalModel m;
    m.SampleRate = state.range(0) / 100.0L;
    for (auto _ : state) {
        m.ComputeAliasSamples();
        benchmark::DoNotOptimize(m.AliasSamples[50]);
    }
}
BENCHMARK(BM_ComputeAliasSamples)->Arg(680)->Arg(500)->Arg(400);

// The model work of one modulator-output spectrum drawing with overlapping sidebands: seven passes of
// line spectrum, alias count and overlap sum.
void BM_PamSpectrumModelWork(benchmark::State& state) {
    SignalModel m;
    m.SampleRate = 4.0L;
    for (auto _ : state) {
        m.ComputeHarmonicStep();
        for (int i = 0; i <= 6; ++i) {
            m.ComputeLineSpectrum(3);
            m.ComputeAliasCount();
            m.SumOverlapAmplitudes();
        }
        benchmark::DoNotOptimize(m.LineAmp[20]);
    }
}
BENCHMARK(BM_PamSpectrumModelWork);

} // namespace
