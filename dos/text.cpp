// Text of the graphics library: the stroked font drawn as one-pixel strokes in the current colour,
// or the default 8x8 bitmap font, transparent (only the glyph's own pixels are drawn), scaled by
// the text size. Both run to the right, or upwards when the direction is vertical.
#include <vector>

#include "dos/fonts/bitmap_font.h"
#include "dos/fonts/stroke_font.h"
#include "dos/graph.h"

namespace dos {

void Graph::outTextXY(int x, int y, std::string_view cp866) {
    checkPlanar();
    if (font_ == TriplexFont)
        drawStrokeText(x, y, cp866);
    else
        drawBitmapText(x, y, cp866);
    screen_.touch();
}

int Graph::textWidth(std::string_view cp866) const {
    if (font_ == TriplexFont) return StrokeFont::triplex().textWidth(cp866, size_);
    return static_cast<int>(cp866.size()) * 8 * size_;
}

int Graph::textHeight(std::string_view) const {
    if (font_ == TriplexFont) return StrokeFont::triplex().textHeight(size_);
    return 8 * size_;
}

std::optional<Point> Graph::glyphFillPoint(unsigned char code, int x, int y) const {
    if (font_ != TriplexFont) return std::nullopt;
    return StrokeFont::triplex().fillPoint(code, x, y, size_,
                                           direction_ == VertDir ? TextDir::Vertical : TextDir::Horizontal);
}

void Graph::drawStrokeText(int x, int y, std::string_view cp866) {
    thread_local std::vector<Segment> segments;
    segments.clear();
    StrokeFont::triplex().layout(cp866, x, y, size_,
                                 direction_ == VertDir ? TextDir::Vertical : TextDir::Horizontal, segments);
    for (const Segment& s : segments)
        stroke(s.a.x, s.a.y, s.b.x, s.b.y, color_);
}

void Graph::drawBitmapText(int x, int y, std::string_view cp866) {
    const BitmapFont& font = BitmapFont::vga8();
    const int n = size_;
    const int length = static_cast<int>(cp866.size()) * 8 * n;
    for (std::size_t i = 0; i < cp866.size(); ++i) {
        const std::uint8_t* rows = font.rows(static_cast<unsigned char>(cp866[i]));
        const int origin = static_cast<int>(i) * 8 * n; // along the text
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                if (!(rows[gy] & (0x80 >> gx))) continue;
                for (int k = 0; k < n; ++k)
                    for (int m = 0; m < n; ++m) {
                        const int along = origin + gx * n + m, across = gy * n + k;
                        if (direction_ == VertDir)
                            screen_.plot(x + across, y + length - 1 - along, color_);
                        else
                            screen_.plot(x + along, y + across, color_);
                    }
            }
    }
}

} // namespace dos
