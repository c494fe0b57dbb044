// Laying out one 40-character line of stroked text at size 4 (the screens' usual text size).
#include "common/codepage.h"
#include "dos/fonts/stroke_font.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string line40() {
    return lab::encodeFromUtf8(lab::CodePage::Cp866, "Нажмите Enter и повторите задачу сейчас.");
}

void BM_StrokedLineSize4(benchmark::State& state) {
    const auto& font = dos::StrokeFont::triplex();
    const std::string s = line40();
    const auto dir = state.range(0) ? dos::TextDir::Vertical : dos::TextDir::Horizontal;
    std::vector<dos::Segment> out;
    for (auto _ : state) {
        out.clear();
        font.layout(s, 30, 150, 4, dir, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["segments"] = static_cast<double>(out.size());
}
BENCHMARK(BM_StrokedLineSize4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same with a fresh output vector each time, as a caller that does not keep one would see it.
void BM_StrokedLineSize4FreshVector(benchmark::State& state) {
    const auto& font = dos::StrokeFont::triplex();
    const std::string s = line40();
    for (auto _ : state) {
        std::vector<dos::Segment> out;
        font.layout(s, 30, 150, 4, dos::TextDir::Horizontal, out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_StrokedLineSize4FreshVector)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
