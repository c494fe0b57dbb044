#include "muxlab/byte_demo.h"

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/part_header.h"
#include "muxlab/shell.h"
#include "muxlab/streams.h"

namespace muxlab {
namespace {

constexpr int kBlockBits = 8;
constexpr unsigned kBlockPauseMs = 1000;

// After every eighth column a standstill, and the block starts over at the left. From the ninth
// column on: the 8 bits of stream 1, then of streams 2, 3 and 4, under the input bits they carry.
void DrawByteOutput() {
    if (BlockCount > kBlockBits - 1) {
        dos::Delay(kBlockPauseMs);
        BlockCount = 0;
    }
    if (ColumnCount <= kBlockBits) return;
    dos::MoveTo(WaveX + 32 + 32 * BlockCount, kOutputBaseline);
    for (int s = 0; s < kStreamCount; ++s) {
        dos::SetColor(kStreamRows[s].colour);
        for (int p = ColumnCount - 1 - BlockCount; p >= ColumnCount - kBlockBits - BlockCount; --p)
            DrawBit(StreamBits[s][p], 4);
    }
}

constexpr Animation kByteAnimation{
    .w = 16,
    .shownColumns = 16,
    .lastWaveX = 72,
    .maxColumns = 16,
    .bandRight = 588,
    .outputLeft = 72,
    .countsBlocks = true,
    .drawOutput = DrawByteOutput,
};

} // namespace

void ByteDemoScreen() {
    FadeOut();
    dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    dos::ClearDevice();
    DoubleFrame();
    NumberBox("2", 30, 5, false);
    PrinciplesTitle(100, 350);
    LabelBar(440, 55, "Побайтно", Yellow, 450);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    dos::SetColor(LightGrey);
    FadeIn();
    DrawStreamAxes(600, 32, 17);
    DrawStreamLabels();
    dos::SetColor(Red);
    dos::Line(72, 360, 72, 380);
    dos::Line(328, 360, 328, 380);
}

std::uint8_t ByteDemo() {
    ByteDemoScreen();
    return Animate(kByteAnimation);
}

} // namespace muxlab
