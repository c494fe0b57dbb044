#pragma once
// A tiny indexed canvas for the font tests: segments drawn with the screen's line walk, a 4-connected
// flood fill to a border colour, bitmap glyphs, and a PNG through a fixed 16-colour palette.
#include "dos/fonts/bitmap_font.h"
#include "dos/fonts/stroke_font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fonts_test {

struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    void add(int x, int y);
    bool empty() const { return x1 > x2; }
};

class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    std::uint8_t at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    void plot(int x, int y, std::uint8_t c);
    void draw(const std::vector<dos::Segment>& segs, std::uint8_t c);
    void bar(int x1, int y1, int x2, int y2, std::uint8_t c);
    void frame(int x1, int y1, int x2, int y2, std::uint8_t c);
    void glyph(const dos::BitmapFont& font, unsigned char code, int x, int y, std::uint8_t c);
    // Fills the 4-connected region around `seed` that is not `border`; returns the box of what changed.
    Box floodFill(dos::Point seed, std::uint8_t fill, std::uint8_t border);
    // The pixels of colour c, as a box.
    Box extentOf(std::uint8_t c) const;
    std::vector<std::uint8_t> rgb() const;
    bool writePng(const std::string& path) const;

  private:
    int w_, h_;
    std::vector<std::uint8_t> px_;
};

// The box of every end of `segs`.
Box extentOf(const std::vector<dos::Segment>& segs);

// CP866 bytes of a UTF-8 text.
std::string cp866(const char* utf8);

} // namespace fonts_test
