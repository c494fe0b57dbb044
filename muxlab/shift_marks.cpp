/*
 * Wraps the graphics calls for ticks, arrows and text. Colour and text style are shared state that
 * outlives each call: DrawArrow and VerticalGlyph change the text style, so TextSize must come
 * again before TextAt can write at another size.
 */
#include "muxlab/shift_marks.h"

#include "dos/dos.h"
#include "muxlab/shell.h"

namespace muxlab {

// The base itself gets no tick: base 10, step 40 and count 15 give x = 50 to 610.
void Ticks(int base, int step, int count, int bottom, int top, int colour) {
    dos::SetColor(colour);
    for (int k = 1; k <= count; ++k)
        dos::Line(base + step * k, bottom, base + step * k, top);
}

void ClearArea(int x1, int y1, int x2, int y2) {
    dos::SetFillStyle(dos::EmptyFill, Black);
    dos::Bar(x1, y1, x2, y2);
}

void DrawArrow(const DimensionArrow& arrow, int colour) {
    dos::SetColor(colour);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 2);
    dos::OutTextXY(arrow.less.x, arrow.less.y, "<");
    dos::OutTextXY(arrow.greater.x, arrow.greater.y, ">");
    dos::Line(arrow.lineLeft, arrow.lineY, arrow.lineRight, arrow.lineY);
}

// Draws in the colour in effect, so the caller sets it first.
void VerticalGlyph(std::string_view glyph, int x, int y, int size) {
    dos::SetTextStyle(dos::TriplexFont, dos::VertDir, size);
    dos::OutTextXY(x, y, glyph);
}

void TextSize(int size) {
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, size);
}

void TextAt(int x, int y, std::string_view text, int colour) {
    dos::SetColor(colour);
    dos::OutTextXY(x, y, text);
}

} // namespace muxlab
