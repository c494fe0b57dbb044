#pragma once
// The stroked font of the DOS stand-in: our own glyphs for CP866 codes 32..254, scalable by size
// 1..10, horizontal or vertical (turned 90 degrees counter-clockwise), placed by the text's top-left
// corner. The font only lays text out as line segments; drawing them is the graph library's work.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dos/point.h"

namespace dos {

enum class TextDir { Horizontal, Vertical };

// A straight stroke between two screen pixels, both ends inclusive.
struct Segment {
    Point a, b;
};

class StrokeFont {
  public:
    static const StrokeFont& triplex();

    // Appends the strokes of `cp866` drawn at `size` with the text's top-left corner at (x, y).
    // Vertical text runs upwards from (x, y + textWidth) with the glyph tops towards the left.
    void layout(std::string_view cp866, int x, int y, int size, TextDir dir, std::vector<Segment>& out) const;
    int textWidth(std::string_view cp866, int size) const;
    int textHeight(int size) const;
    // A pixel strictly inside the closed outline of the glyph `code` drawn alone at (x, y), or nothing
    // when the glyph has no closed outline at that size.
    std::optional<Point> fillPoint(unsigned char code, int x, int y, int size, TextDir dir) const;
};

} // namespace dos
