#include "dos/fonts/stroke_font.h"

#include "dos/flood_fill.h"
#include "dos/fonts/stroke_glyphs.h"
#include "dos/line_walk.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dos {
namespace {

namespace sd = stroke_data;

// How one size maps design units to pixels. Vertically the capital top (-12) lands capTop rows below
// the text's top, the cap height is scaled by capScale and the descenders (below the baseline at 9)
// by descScale; horizontally everything is scaled by widthScale. The sizes are tuned one by one so
// that the screens' fixed text positions hold; they are not proportional to each other.
struct SizeMetrics {
    double capTop, capScale, descScale, widthScale;
};

constexpr std::array<SizeMetrics, 11> kSizes = {{
    {0, 0, 0, 0},                  // unused: sizes count from 1
    {3, 0.30, 0.25, 0.26},         // 1
    {6, 0.50, 0.40, 0.43},         // 2
    {6, 0.75, 0.60, 0.58},         // 3: viewer lines of 46 characters in 593 columns
    {8, 22.0 / 21, 5.0 / 7, 0.83}, // 4: capitals 8..30 rows below the top, descenders to 35
    {10, 1.30, 0.95, 1.06},        // 5
    {12, 1.55, 1.10, 1.25},        // 6
    {14, 1.90, 1.35, 1.55},        // 7
    {14, 60.0 / 21, 2.00, 2.20},   // 8: the numerals of the demonstration boxes
    {16, 3.20, 2.30, 2.50},        // 9
    {18, 3.60, 2.60, 2.80},        // 10
}};

constexpr int kCapTopUnits = -12;
constexpr int kBaselineUnits = 9;

int roundHalfUp(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

int clampSize(int size) {
    return size < 1 ? 1 : (size > 10 ? 10 : size);
}

// Codes outside the font's range are drawn as the empty glyph of DEL (127), with its plain advance.
int glyphIndex(unsigned char code) {
    return (code < sd::kFirstCode || code > sd::kLastCode ? 127 : code) - sd::kFirstCode;
}

// Turns a point given relative to a glyph at pen offset `pen` into screen coordinates.
struct Placement {
    int x, y, width;
    TextDir dir;
    Point operator()(int pen, Point p) const {
        if (dir == TextDir::Horizontal) return {x + pen + p.x, y + p.y};
        return {x + p.y, y + width - (pen + p.x)};
    }
};

struct ScaledGlyph {
    int advance = 0;
    int first = 0, count = 0; // segments[first .. first + count) of the size
    // Relative to the glyph's top-left corner, unturned; one for each direction, since the line walk
    // of a turned stroke need not be the turned walk.
    std::array<std::optional<Point>, 2> fill;
};

struct ScaledSize {
    std::array<ScaledGlyph, sd::kGlyphCount> glyphs;
    std::vector<Segment> segments; // relative to each glyph's top-left corner
    int height = 0;
};

Point scalePoint(const SizeMetrics& m, int left, int ux, int uy) {
    const double x = (ux - left) * m.widthScale;
    double y = m.capTop + (std::min(uy, kBaselineUnits) - kCapTopUnits) * m.capScale;
    if (uy > kBaselineUnits) y += (uy - kBaselineUnits) * m.descScale;
    return {roundHalfUp(x), roundHalfUp(y)};
}

// The fill point holds only when, with the glyph laid out in `dir` and its strokes drawn with the
// screen's line walk, the pixel and its eight neighbours are clear of the outline and the screen's
// flood fill cannot reach the pixel from outside the glyph's box.
bool fillPointHolds(const std::vector<Segment>& glyphSegs, int first, int count, int advance, Point fill,
                    TextDir dir) {
    const Placement place{0, 0, advance, dir};
    const Point p = place(0, fill);
    std::vector<Segment> segs;
    for (int i = first; i < first + count; ++i)
        segs.push_back({place(0, glyphSegs[i].a), place(0, glyphSegs[i].b)});
    int minX = p.x, minY = p.y, maxX = p.x, maxY = p.y;
    for (const Segment& s : segs)
        for (Point q : {s.a, s.b}) {
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
    --minX, --minY, ++maxX, ++maxY; // a free margin all round, from which "outside" is flooded
    const int w = maxX - minX + 1, h = maxY - minY + 1;
    constexpr std::uint8_t kFree = 0, kInk = 1, kOutside = 2;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h, kFree);
    auto at = [&](int x, int y) -> std::uint8_t& { // in the glyph's coordinates
        return px[static_cast<std::size_t>(y - minY) * w + (x - minX)];
    };
    for (const Segment& s : segs)
        walkLine(s.a, s.b, [&](int x, int y, int) { at(x, y) = kInk; });
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (at(p.x + dx, p.y + dy) == kInk) return false;
    AreaFill().fill(
        w, h, {0, 0}, kInk, [&](int x, int y) { return px[static_cast<std::size_t>(y) * w + x]; },
        [&](int y, int x1, int x2) {
            std::fill_n(px.begin() + static_cast<std::ptrdiff_t>(y) * w + x1, x2 - x1 + 1, kOutside);
        });
    return at(p.x, p.y) != kOutside;
}

ScaledSize scaleFont(const SizeMetrics& m) {
    ScaledSize s;
    const int descUnits = 16;
    s.height = scalePoint(m, 0, 0, descUnits).y + 1;
    for (int g = 0; g < sd::kGlyphCount; ++g) {
        const sd::GlyphDef& def = sd::glyphs[g];
        ScaledGlyph& out = s.glyphs[g];
        out.advance = roundHalfUp((def.right - def.left) * m.widthScale);
        out.first = static_cast<int>(s.segments.size());
        const std::int8_t* p = sd::points + 2 * def.first;
        std::optional<Point> prev;
        for (int i = 0; i < def.count; ++i, p += 2) {
            if (p[0] == sd::kPenUp) {
                prev.reset();
                continue;
            }
            const Point cur = scalePoint(m, def.left, p[0], p[1]);
            if (prev) s.segments.push_back({*prev, cur});
            prev = cur;
        }
        out.count = static_cast<int>(s.segments.size()) - out.first;
        if (!def.hasFill) continue;
        const Point fill = scalePoint(m, def.left, def.fillX, def.fillY);
        for (TextDir dir : {TextDir::Horizontal, TextDir::Vertical})
            if (fillPointHolds(s.segments, out.first, out.count, out.advance, fill, dir))
                out.fill[static_cast<int>(dir)] = fill;
    }
    return s;
}

struct Tables {
    std::array<ScaledSize, 11> sizes;
    Tables() {
        for (int i = 1; i <= 10; ++i)
            sizes[i] = scaleFont(kSizes[i]);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

const StrokeFont& StrokeFont::triplex() {
    static const StrokeFont font;
    tables();
    return font;
}

void StrokeFont::layout(std::string_view cp866, int x, int y, int size, TextDir dir,
                        std::vector<Segment>& out) const {
    const ScaledSize& s = tables().sizes[clampSize(size)];
    const Placement place{x, y, dir == TextDir::Vertical ? textWidth(cp866, size) : 0, dir};
    int pen = 0;
    for (char ch : cp866) {
        const ScaledGlyph& g = s.glyphs[glyphIndex(static_cast<unsigned char>(ch))];
        for (int i = g.first; i < g.first + g.count; ++i)
            out.push_back({place(pen, s.segments[i].a), place(pen, s.segments[i].b)});
        pen += g.advance;
    }
}

int StrokeFont::textWidth(std::string_view cp866, int size) const {
    const ScaledSize& s = tables().sizes[clampSize(size)];
    int w = 0;
    for (char ch : cp866)
        w += s.glyphs[glyphIndex(static_cast<unsigned char>(ch))].advance;
    return w;
}

int StrokeFont::textHeight(int size) const {
    return tables().sizes[clampSize(size)].height;
}

std::optional<Point> StrokeFont::fillPoint(unsigned char code, int x, int y, int size, TextDir dir) const {
    const ScaledGlyph& g = tables().sizes[clampSize(size)].glyphs[glyphIndex(code)];
    const auto& fill = g.fill[static_cast<int>(dir)];
    if (!fill) return std::nullopt;
    return Placement{x, y, g.advance, dir}(0, *fill);
}

} // namespace dos
