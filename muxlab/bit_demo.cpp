#include "muxlab/bit_demo.h"

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/part_header.h"
#include "muxlab/shell.h"
#include "muxlab/streams.h"

namespace muxlab {
namespace {

// Under each input column k = 3, 4, 5 places from the newest: that column's four bits, one after
// another, four times as short as the input bits.
void DrawBitOutput() {
    for (int k = 3; k <= 5; ++k) {
        if (ColumnCount <= k) continue;
        dos::MoveTo(WaveX + 64 * k, kOutputBaseline);
        for (int s = 0; s < kStreamCount; ++s) {
            dos::SetColor(kStreamRows[s].colour);
            DrawBit(StreamBits[s][ColumnCount - k], 8);
        }
    }
}

constexpr Animation kBitAnimation{
    .w = 32,
    .shownColumns = 6,
    .lastWaveX = 104,
    .maxColumns = 6,
    .bandRight = 488,
    .outputLeft = 200,
    .countsBlocks = false,
    .drawOutput = DrawBitOutput,
};

} // namespace

void BitDemoScreen() {
    FadeOut();
    dos::ClearDevice();
    dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    DoubleFrame();
    NumberBox("1", 35, 0, true);
    PrinciplesTitle(100, 350);
    LabelBar(405, 55, "Посимвольно", Yellow, 410);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    DrawStreamAxes(500, 64, 7);
    DrawStreamLabels();
    FadeIn();
}

std::uint8_t BitDemo() {
    LeftToMenu = false;
    BitDemoScreen();
    const std::uint8_t key = Animate(kBitAnimation);
    if (key == KeyEsc) LeftToMenu = true;
    return key;
}

} // namespace muxlab
