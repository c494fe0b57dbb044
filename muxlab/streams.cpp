/*
 * Animates four random bit streams as pulses that slide right one pixel a frame, above an output
 * line drawn by the caller's function. Animate runs the loop: it draws from StreamBits,
 * ColumnCount and WaveX, pauses, erases, moves WaveX on and lets in a new random column when WaveX
 * passes its limit. drawOutput gets no arguments; the frame's state is open to it in these shared
 * variables.
 */
#include "muxlab/streams.h"

#include <algorithm>
#include <string>

#include "dos/dos.h"

namespace muxlab {

std::array<std::array<std::uint8_t, kStreamPositions>, kStreamCount> StreamBits{};
int ColumnCount = 0, WaveX = 0, FrameDelay = 0, BlockCount = 0;

namespace {

constexpr int kStartDelay = 20, kDelayStep = 5, kMaxDelay = 100;
constexpr unsigned kTickHz = 500, kTickMs = 1, kTickPauseFrames = 10;

// One random bit for each stream, in stream order, at `position`.
void NewColumn(int position) {
    for (auto& bits : StreamBits)
        bits[position] = RandomBit();
}

// Each stream's bits from its newest leftwards to the oldest shown, starting at WaveX.
void DrawStreams(const Animation& a) {
    for (int s = 0; s < kStreamCount; ++s) {
        dos::SetColor(kStreamRows[s].colour);
        dos::MoveTo(WaveX, kStreamRows[s].baseline);
        // The newest bit comes first and each DrawBit moves the pen 2w right, so older bits lie
        // further right. With 12 columns and 10 shown, p runs from 12 to 3; with only 3 columns it
        // stops at 1.
        for (int p = ColumnCount; p >= std::max(1, ColumnCount - a.shownColumns + 1); --p)
            DrawBit(StreamBits[s][p], a.w);
    }
}

// The frame's pause, then the moving parts erased: the four stream bands and the output band.
void FrameWait(const Animation& a) {
    dos::Delay(static_cast<unsigned>(FrameDelay));
    // A band is as high as a 1 pulse, 35 pixels, and ends 5 above the axis, which therefore
    // survives. Bar relies on the black fill set in Animate, so drawOutput must not leave another
    // fill behind.
    for (const StreamRow& row : kStreamRows)
        dos::Bar(kFirstWaveX, row.baseline - 35, a.bandRight, row.baseline);
    dos::Bar(a.outputLeft, kOutputBaseline - 35, a.bandRight, kOutputBaseline);
}

} // namespace

std::uint8_t RandomBit() {
    return static_cast<std::uint8_t>(Random.Bit());
}

void DrawBit(int bit, int w) {
    const int height = 30 * bit + 5;
    dos::LineRel(0, -height);
    dos::LineRel(w, 0);
    dos::LineRel(0, height);
    dos::LineRel(w, 0);
}

void DrawStreamAxes(int right, int tickStep, int lastTick) {
    dos::SetColor(LightGrey);
    auto axis = [&](int y) {
        dos::Line(30, y, right, y);
        for (int k = 0; k <= lastTick; ++k)
            dos::Line(40 + tickStep * k, y, 40 + tickStep * k, y + 3);
    };
    for (const StreamRow& row : kStreamRows)
        axis(row.axisY);
    axis(kOutputAxisY);
}

void DrawStreamLabels() {
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    for (int s = 0; s < kStreamCount; ++s) {
        dos::SetColor(kStreamRows[s].colour);
        dos::OutTextXY(10, kStreamRows[s].labelY, NumToStr(s + 1));
    }
}

std::uint8_t Animate(const Animation& a) {
    FrameDelay = kStartDelay;
    ColumnCount = 1;
    NewColumn(1);
    WaveX = kFirstWaveX;
    if (a.countsBlocks) BlockCount = 0;
    dos::SetFillStyle(dos::SolidFill, Black);
    for (;;) {
        DrawStreams(a);
        a.drawOutput();
        if (WaveX == kFirstWaveX) {
            Tone(kTickHz, kTickMs);
            dos::Delay(kTickPauseFrames * static_cast<unsigned>(FrameDelay));
        }
        FrameWait(a);
        // The slide is seamless when lastWaveX is 39 + 2w: the previous bit then goes on at 40 +
        // 2w, right behind the new one at 40.
        if (++WaveX > a.lastWaveX) {
            WaveX = kFirstWaveX;
            if (a.countsBlocks) ++BlockCount;
            ++ColumnCount;
            NewColumn(ColumnCount);
        }
        if (ColumnCount > a.maxColumns) {
            // The new column already sits at maxColumns + 1 when the oldest is dropped, so with 18
            // positions maxColumns may be 16 at most.
            for (auto& bits : StreamBits)
                std::copy(bits.begin() + 2, bits.begin() + 2 + a.maxColumns, bits.begin() + 1);
            ColumnCount = a.maxColumns;
        }
        // One code a frame: of an extended key the 0 now, its second code in the next frame.
        if (dos::KeyPressed()) {
            LastKey = dos::ReadKey();
            switch (LastKey) {
            case KeyEsc:
            case KeyEnter:
                return LastKey;
            case KeyLeft:
                // From 20 the steps go 15, 10, 5, 0, and at 0 the test holds the delay.
                if (FrameDelay > 1) FrameDelay -= kDelayStep;
                break;
            case KeyRight:
                if (FrameDelay < kMaxDelay) FrameDelay += kDelayStep;
                break;
            default:
                break;
            }
        }
    }
}

} // namespace muxlab
