#include "muxlab/text_viewers.h"

#include <span>
#include <string_view>

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/shell.h"
#include "muxlab/viewer_texts.h"

namespace muxlab {
namespace {

// The 16-colour screen in video memory: segment A000h from offset 0, 80 bytes a pixel row.
constexpr std::uint16_t kBytesPerRow = 80;
// Graphics controller and sequencer, index and data as one word.
constexpr std::uint16_t kGraphicsPort = 0x3CE, kSequencerPort = 0x3C4;
constexpr std::uint16_t kWriteMode1 = 0x0105, kWriteMode0 = 0x0005, kPlainReplace = 0x0003,
                        kAllPlanes = 0x0F02;

struct Viewer {
    int colour; // of the screen frame and the title
    std::string_view title;
    int titleX, titleY;
    std::span<const std::string_view> text;
};

// The number of the line that would enter next at the bottom: the window shows the lines from
// position - 11 to position - 1.
int windowPosition = 0;

void DrawLine(const Viewer& v, int line, int y) {
    dos::OutTextXY(kLineLeft, y, v.text[static_cast<std::size_t>(line - 1)]);
}

void DrawScreen(const Viewer& v) {
    FadeOut();
    dos::ClearDevice();
    dos::SetFillStyle(dos::SolidFill, Blue);
    dos::Bar(0, 0, 639, 479);
    // The frame in the line style in effect, the title in the text style the menu screen left.
    dos::SetColor(v.colour);
    dos::Rectangle(0, 0, 639, 479);
    dos::OutTextXY(v.titleX, v.titleY, v.title);
    dos::SetColor(DarkGrey);
    dos::Rectangle(kPanelLeft - 2, kPanelTop - 2, kPanelRight + 2, kPanelBottom + 2);
    dos::SetFillStyle(dos::SolidFill, LightGrey);
    dos::Bar(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    dos::SetColor(Black);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 3);
    for (int i = 1; i <= kViewerRows; ++i)
        DrawLine(v, i, kFirstLineTop + kLineStep * (i - 1));
    FadeIn();
}

// The colour, fill and text settings of the screen stay in effect: the strips are cleared in light
// grey and the entering lines drawn in black.
void RunViewer(const Viewer& v) {
    const int lastTop = kFirstLineTop + kLineStep * (kViewerRows - 1);
    const int limit = static_cast<int>(v.text.size()) + 1;
    DrawScreen(v);
    windowPosition = kViewerRows + 1;
    for (;;) {
        WaitKey();
        switch (LastKey) {
        case KeyEsc:
            return;
        case KeyUp:
            if (windowPosition <= kViewerRows + 1) break;
            ScrollBand(kPanelLeft, kFirstLineTop, kPanelRight, lastTop, kFirstLineTop + kLineStep);
            dos::Bar(kPanelLeft, kFirstLineTop, kPanelRight, kFirstLineTop + kLineStep);
            DrawLine(v, windowPosition - kViewerRows - 1, kFirstLineTop);
            --windowPosition;
            break;
        case KeyDown:
            if (windowPosition >= limit) break;
            ScrollBand(kPanelLeft, kFirstLineTop + kLineStep, kPanelRight, kPanelBottom, kFirstLineTop);
            dos::Bar(kPanelLeft, lastTop, kPanelRight, lastTop + kLineStep);
            DrawLine(v, windowPosition, lastTop);
            ++windowPosition;
            break;
        default:
            break;
        }
    }
}

} // namespace

void ScrollBand(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2,
                std::uint16_t destRow) {
    // In write mode 1 each byte written stores the four latches that the last read filled.
    dos::OutPortW(kGraphicsPort, kWriteMode1);
    const std::uint16_t column = x1 / 8;
    const std::uint16_t width = static_cast<std::uint16_t>(x2 / 8 - column + 1);
    const std::uint16_t rows = static_cast<std::uint16_t>(y2 - y1 + 1);
    std::uint16_t from, to;
    int step;
    if (y1 < destRow) { // moving down: bottom row first, so that no row is overwritten before its copy
        from = static_cast<std::uint16_t>(kBytesPerRow * y2 + column);
        to = static_cast<std::uint16_t>(kBytesPerRow * (destRow + rows - 1) + column);
        step = -kBytesPerRow;
    } else {
        from = static_cast<std::uint16_t>(kBytesPerRow * y1 + column);
        to = static_cast<std::uint16_t>(kBytesPerRow * destRow + column);
        step = kBytesPerRow;
    }
    for (std::uint16_t r = 0; r < rows; ++r) {
        for (std::uint16_t b = 0; b < width; ++b) {
            dos::VideoRead(static_cast<std::uint16_t>(from + b));
            dos::VideoWrite(static_cast<std::uint16_t>(to + b), 0);
        }
        from = static_cast<std::uint16_t>(from + step);
        to = static_cast<std::uint16_t>(to + step);
    }
    dos::OutPortW(kGraphicsPort, kWriteMode0);
    dos::OutPortW(kGraphicsPort, kPlainReplace);
    dos::OutPortW(kSequencerPort, kAllPlanes);
}

void ShowTheory() {
    RunViewer({White, "Краткая теория", 180, 10, kTheoryText});
}

void ShowGuide() {
    RunViewer({LightCyan, "Методические указания", 140, 10, kGuideText});
}

} // namespace muxlab
