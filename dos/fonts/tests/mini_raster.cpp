/*
 * Draws strokes, boxes and bitmap glyphs into a canvas of one byte per pixel, then measures or
 * exports the result for the font tests. The drawing methods write through Canvas::plot, which
 * drops points off the canvas, so they do no clipping of their own. Colours stay plain indices
 * until rgb() turns them into bytes for writePng.
 */
#include "mini_raster.h"

#include "common/codepage.h"
#include "dos/fonts/line_walk.h"
#include "dos/png.h"

#include <algorithm>

namespace fonts_test {

// A new Box is inverted, so the first point sets all four edges: adding (5, 7) gives 5..5 by 7..7.
void Box::add(int x, int y) {
    x1 = std::min(x1, x), y1 = std::min(y1, y);
    x2 = std::max(x2, x), y2 = std::max(y2, y);
}

void Canvas::plot(int x, int y, std::uint8_t c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y) * w_ + x] = c;
}

void Canvas::draw(const std::vector<dos::Segment>& segs, std::uint8_t c) {
    for (const auto& s : segs)
        dos::walkLine(s.a, s.b, [&](int x, int y, int) { plot(x, y, c); });
}

void Canvas::bar(int x1, int y1, int x2, int y2, std::uint8_t c) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            plot(x, y, c);
}

void Canvas::frame(int x1, int y1, int x2, int y2, std::uint8_t c) {
    bar(x1, y1, x2, y1, c), bar(x1, y2, x2, y2, c);
    bar(x1, y1, x1, y2, c), bar(x2, y1, x2, y2, c);
}

void Canvas::glyph(const dos::BitmapFont& font, unsigned char code, int x, int y, std::uint8_t c) {
    const std::uint8_t* rows = font.rows(code);
    for (int r = 0; r < font.height(); ++r)
        for (int b = 0; b < 8; ++b)
            if (rows[r] & (0x80 >> b)) plot(x + b, y + r, c);
}

Box Canvas::floodFill(dos::Point seed, std::uint8_t fill, std::uint8_t border) {
    Box changed;
    // The range tests come first because at() indexes without a bounds check.
    if (seed.x < 0 || seed.y < 0 || seed.x >= w_ || seed.y >= h_ || at(seed.x, seed.y) == border)
        return changed;
    std::vector<dos::Point> todo{seed};
    // Visits are tracked apart from colour, so pixels that already hold `fill` are still crossed
    // and counted in the box, and the loop ends even when `fill` differs from `border`.
    std::vector<bool> seen(px_.size(), false);
    seen[static_cast<std::size_t>(seed.y) * w_ + seed.x] = true;
    while (!todo.empty()) {
        const dos::Point p = todo.back();
        todo.pop_back();
        plot(p.x, p.y, fill);
        changed.add(p.x, p.y);
        for (dos::Point n : {dos::Point{p.x + 1, p.y}, dos::Point{p.x - 1, p.y}, dos::Point{p.x, p.y + 1},
                             dos::Point{p.x, p.y - 1}}) {
            if (n.x < 0 || n.y < 0 || n.x >= w_ || n.y >= h_) continue;
            const std::size_t i = static_cast<std::size_t>(n.y) * w_ + n.x;
            if (seen[i] || px_[i] == border) continue;
            // Marking on push rather than on pop keeps a pixel with several filled neighbours from
            // being queued twice.
            seen[i] = true;
            todo.push_back(n);
        }
    }
    return changed;
}

Box Canvas::extentOf(std::uint8_t c) const {
    Box b;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y) == c) b.add(x, y);
    return b;
}

std::vector<std::uint8_t> Canvas::rgb() const {
    // The 16 colours of the VGA default palette.
    static const std::uint8_t pal[16][3] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                            {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                            {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                            {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    std::vector<std::uint8_t> out;
    out.reserve(px_.size() * 3);
    // The mask keeps the index inside the palette: 17 comes out as colour 1.
    for (std::uint8_t c : px_)
        out.insert(out.end(), pal[c & 15], pal[c & 15] + 3);
    return out;
}

bool Canvas::writePng(const std::string& path) const {
    const auto data = rgb();
    return dos::writePngRgb(path, w_, h_, data.data());
}

// The ends are enough because a line walk stays within the box they span; an empty list gives an
// empty box.
Box extentOf(const std::vector<dos::Segment>& segs) {
    Box b;
    for (const auto& s : segs)
        b.add(s.a.x, s.a.y), b.add(s.b.x, s.b.y);
    return b;
}

std::string cp866(const char* utf8) {
    return lab::encodeFromUtf8(lab::CodePage::Cp866, utf8);
}

} // namespace fonts_test
