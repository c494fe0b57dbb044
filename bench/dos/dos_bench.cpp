// Hot paths of the DOS stand-in on the headless backend: frame conversion, flood fill, stroked
// text through the graphics primitives, a text viewer's band copy.
#include <benchmark/benchmark.h>

#include <vector>

#include "dos/dos.h"
#include "dos/frame.h"
#include "dos/headless_backend.h"
#include "dos/machine.h"

namespace {

using namespace dos;

struct Rig {
    HeadlessBackend backend;
    Machine m{backend};
};

void patterned(Machine& m) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            m.screen.set(x, y, static_cast<std::uint8_t>((x / 8 + y / 16) & 15));
}

void BM_ConvertFrame(benchmark::State& state) {
    Rig r;
    patterned(r.m);
    std::vector<std::uint32_t> out(640 * 480);
    for (auto _ : state) {
        convertFrame(r.m.screen, r.m.vga, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ConvertFrame)->Unit(benchmark::kMicrosecond);

void BM_FloodFillWholeScreen(benchmark::State& state) {
    Rig r;
    int colour = 1;
    for (auto _ : state) {
        SetFillStyle(SolidFill, colour);
        FloodFill(320, 240, 15);
        colour = colour % 14 + 1;
    }
}
BENCHMARK(BM_FloodFillWholeScreen)->Unit(benchmark::kMicrosecond);

void BM_StrokedTextSize4(benchmark::State& state) {
    Rig r;
    SetTextStyle(TriplexFont, HorizDir, 4);
    const std::string line = ToCp866("Необходимо определить, через сколько пер");
    int colour = 1;
    for (auto _ : state) {
        SetColor(colour);
        r.m.graph.outTextXY(0, 200, line);
        colour = colour % 14 + 1;
    }
    state.SetLabel(std::to_string(line.size()) + " characters");
}
BENCHMARK(BM_StrokedTextSize4)->Unit(benchmark::kMicrosecond);

// The band copy of one key press in a text viewer: 309 rows of 76 bytes through the latches.
void BM_BandCopy(benchmark::State& state) {
    Rig r;
    patterned(r.m);
    for (auto _ : state) {
        OutPortW(0x3CE, 0x0105);
        for (int row = 0; row < 309; ++row)
            for (int c = 2; c <= 77; ++c) {
                VideoRead(static_cast<std::uint16_t>(80 * (100 + row) + c));
                VideoWrite(static_cast<std::uint16_t>(80 * (70 + row) + c), 0);
            }
        OutPortW(0x3CE, 0x0005);
    }
}
BENCHMARK(BM_BandCopy)->Unit(benchmark::kMicrosecond);

} // namespace
