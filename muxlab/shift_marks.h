#pragma once
// Drawing elements that the introductions and demonstrations of parts 3 and 4 share: tick rows,
// the dimension arrows that span one period, and the marks written with the stroked font's glyphs.
#include <string_view>

#include "muxlab/shell.h"

namespace muxlab {

struct Spot {
    int x, y;
};

// Ticks at x = base + step * k for k = 1 to count, each from y `bottom` up to y `top`.
void Ticks(int base, int step, int count, int bottom, int top, int colour = White);

// The area (x1,y1)-(x2,y2) cleared with the empty fill (black); the fill style stays empty.
void ClearArea(int x1, int y1, int x2, int y2);

// A dimension arrow: "<" and ">" (Triplex size 2) with a line between them, all in one colour.
struct DimensionArrow {
    Spot less, greater;
    int lineLeft, lineY, lineRight;
};
void DrawArrow(const DimensionArrow& arrow, int colour);

// `glyph` at (x, y) written in vertical direction, Triplex `size`; the direction stays vertical.
void VerticalGlyph(std::string_view glyph, int x, int y, int size);

// The stroked font at `size`, horizontal.
void TextSize(int size);
// `text` at (x, y) in `colour`, in the text style in effect.
void TextAt(int x, int y, std::string_view text, int colour);

} // namespace muxlab
