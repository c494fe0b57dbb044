// Hot paths of the DOS stand-in on the headless backend: frame conversion, the window's present
// (what the SDL window converts into its surface), flood fill, stroked text through the graphics
// primitives, a text viewer's band copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "dos/dos.h"
#include "dos/frame.h"
#include "dos/headless_backend.h"
#include "dos/machine.h"
#include "dos/window_painter.h"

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

// The window's surface at a scale, painted as the SDL backend paints it.
struct WindowRig : Rig {
    explicit WindowRig(int scale)
        : width(640 * scale), height(480 * scale), pixels(static_cast<std::size_t>(width) * height) {
        patterned(m);
        const auto lut = screenColours(m.vga);
        std::copy(lut.begin(), lut.end(), colours.begin());
        paint();
    }
    void paint() { painter.paint(m.screen, colours, {pixels.data(), width, height, width}, painted); }
    int width, height;
    std::vector<std::uint32_t> pixels;
    WindowPainter painter;
    WindowPainter::Colours colours{};
    std::vector<PixelRect> painted;
};

// A present of the whole frame (after a palette change, an expose or a resize).
void BM_PresentWholeFrame(benchmark::State& state) {
    WindowRig r(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        r.painter.invalidate();
        r.paint();
        benchmark::DoNotOptimize(r.pixels.data());
    }
}
BENCHMARK(BM_PresentWholeFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// For comparison, the present that the painter replaced: every frame whole, each pixel looked up
// and stored `scale` times into a row buffer, the row copied `scale` times.
void BM_PresentWholeFramePerPixel(benchmark::State& state) {
    WindowRig r(static_cast<int>(state.range(0)));
    const int scale = static_cast<int>(state.range(0));
    std::vector<std::uint32_t> row(static_cast<std::size_t>(r.width));
    for (auto _ : state) {
        for (int sy = 0; sy < 480; ++sy) {
            const std::uint8_t* src = r.m.screen.row(sy);
            for (int sx = 0; sx < 640; ++sx)
                std::fill_n(row.data() + sx * scale, scale, r.colours[src[sx] & 15]);
            for (int k = 0; k < scale; ++k)
                std::copy_n(row.data(), r.width,
                            r.pixels.data() + static_cast<std::size_t>(sy * scale + k) * r.width);
        }
        benchmark::DoNotOptimize(r.pixels.data());
    }
}
BENCHMARK(BM_PresentWholeFramePerPixel)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A present after one whole row was drawn.
void BM_PresentOneRow(benchmark::State& state) {
    WindowRig r(static_cast<int>(state.range(0)));
    int colour = 1;
    for (auto _ : state) {
        r.m.screen.fillSpan(240, 0, 639, static_cast<std::uint8_t>(colour));
        r.paint();
        colour = colour % 14 + 1;
        benchmark::DoNotOptimize(r.pixels.data());
    }
}
BENCHMARK(BM_PresentOneRow)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// A present of one frame of muxlab's title sweep: two columns of its 69 rows recoloured.
void BM_PresentSweepFrame(benchmark::State& state) {
    WindowRig r(static_cast<int>(state.range(0)));
    int x = 160;
    for (auto _ : state) {
        for (int y = 310; y <= 378; ++y) {
            r.m.screen.set(x, y, 14);
            r.m.screen.set(x + 1, y, 14);
        }
        r.paint();
        x = x < 624 ? x + 2 : 160;
        benchmark::DoNotOptimize(r.pixels.data());
    }
}
BENCHMARK(BM_PresentSweepFrame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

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
