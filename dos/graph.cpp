/*
 * Turns drawing calls into pixel writes on the indexed screen, steered by a colour, line pattern,
 * thickness and fill style that last from call to call. The primitives check the VGA write state,
 * plot, and then call touch() on the screen, either directly or through the primitive they
 * delegate to; stroke() does neither. Straight lines share styledLine() and curves go through
 * arcPoint(). lineTo() also carries path state from one call to the next, which moveTo() resets.
 */
#include "dos/graph.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "dos/line_walk.h"

namespace dos {
namespace {

// Coordinates are 16-bit on the machine the programs were written for; larger values are held at
// that range, so that no primitive can run away over billions of off-screen pixels.
int clamp16(int v) {
    return std::clamp(v, -32768, 32767);
}

} // namespace

Graph::Graph(Surface& screen, const Vga& vga) : screen_(screen), vga_(vga) {}

void Graph::checkPlanar() const {
    // A program that switched the VGA's write mode, function or map mask for a band copy must set
    // them back before it draws again; drawing in between is a fault of the program.
    assert(vga_.planarDefaults() && "drawing while the VGA write registers are not at their defaults");
}

void Graph::setLineStyle(int style, std::uint16_t pattern, int thickness) {
    // The caller's pattern counts only for UserBitLn; a style that is not known here draws solid.
    pattern_ = style == DottedLn ? kDottedPattern : style == UserBitLn ? pattern : kSolidPattern;
    thick_ = thickness == ThickWidth;
}

void Graph::setFillStyle(int pattern, int color) {
    // Anything but EmptyFill becomes solid, and the colour keeps its low four bits, so 17 is
    // stored as 1.
    fillPattern_ = pattern == EmptyFill ? EmptyFill : SolidFill;
    fillColor_ = static_cast<std::uint8_t>(color & 15);
}

void Graph::setTextStyle(int font, int direction, int size) {
    font_ = font == TriplexFont ? TriplexFont : DefaultFont;
    direction_ = direction == VertDir ? VertDir : HorizDir;
    size_ = std::clamp(size, 1, 10);
}

void Graph::moveTo(int x, int y) {
    cpX_ = clamp16(x);
    cpY_ = clamp16(y);
    // Ends the path, so the next lineTo() squares no joint at its start.
    pathOpen_ = false;
}

void Graph::clear() {
    checkPlanar();
    screen_.fill(0);
    moveTo(0, 0);
    screen_.touch();
}

void Graph::bar(int x1, int y1, int x2, int y2) {
    checkPlanar();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::uint8_t c = fillPattern_ == EmptyFill ? 0 : fillColor_;
    // Rows are clipped here: a bar from y -5 to 3 fills rows 0 to 3.
    for (int y = std::max(y1, 0); y <= std::min(y2, Surface::kHeight - 1); ++y)
        screen_.fillSpan(y, x1, x2, c);
    screen_.touch();
}

void Graph::rectangle(int x1, int y1, int x2, int y2) {
    checkPlanar();
    x1 = clamp16(x1), y1 = clamp16(y1), x2 = clamp16(x2), y2 = clamp16(y2);
    const Point corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (int i = 0; i < 4; ++i) {
        const Point a = corners[i], b = corners[(i + 1) % 4];
        styledLine(a.x, a.y, b.x, b.y);
    }
    // Joints come after all four sides. A corner is squared when either side meeting there drew
    // its end pixel, so a corner in a pattern gap on both sides stays open. litAt() gets the ends
    // in the order in which the side was drawn, to find the same pattern step.
    if (thick_)
        for (int i = 0; i < 4; ++i) {
            const Point before = corners[(i + 3) % 4], at = corners[i], after = corners[(i + 1) % 4];
            if (litAt(before, at, at) || litAt(at, after, at)) squareJoint(at);
        }
    screen_.touch();
}

void Graph::line(int x1, int y1, int x2, int y2) {
    checkPlanar();
    styledLine(x1, y1, x2, y2);
    screen_.touch();
}

void Graph::lineTo(int x, int y) {
    const Point from{cpX_, cpY_}, to{clamp16(x), clamp16(y)};
    line(from.x, from.y, to.x, to.y);
    // Must run before moveTo(), which clears pathOpen_, and before pathEndLit_ is replaced: both
    // still describe the end of the previous line.
    if (thick_ && pathOpen_ && (pathEndLit_ || litAt(from, to, from))) squareJoint(from);
    moveTo(to.x, to.y);
    pathOpen_ = true;
    pathEndLit_ = litAt(from, to, to);
}

void Graph::lineRel(int dx, int dy) {
    lineTo(cpX_ + dx, cpY_ + dy);
}

// A thick line adds one pixel on each side of the nominal line, across its major direction.
void Graph::styledLine(int x1, int y1, int x2, int y2) {
    const Point a{clamp16(x1), clamp16(y1)}, b{clamp16(x2), clamp16(y2)};
    const bool steep = isSteep(a, b);
    walkLine(a, b, [&](int x, int y, int i) {
        // The pattern repeats every 16 steps, starting at bit 15. With 0xCCCC steps 0 and 1 are
        // drawn, 2 and 3 skipped, 4 and 5 drawn. litAt() must use the same test.
        if (!(pattern_ & (0x8000 >> (i & 15)))) return;
        screen_.plot(x, y, color_);
        if (!thick_) return;
        if (steep) {
            screen_.plot(x - 1, y, color_);
            screen_.plot(x + 1, y, color_);
        } else {
            screen_.plot(x, y - 1, color_);
            screen_.plot(x, y + 1, color_);
        }
    });
}

bool Graph::litAt(Point a, Point b, Point end) const {
    return pattern_ & (0x8000 >> (walkStepOf(a, b, end) & 15));
}

void Graph::squareJoint(Point p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            screen_.plot(p.x + dx, p.y + dy, color_);
}

// Borrows styledLine() by swapping in its own colour, a solid pattern and normal width, then
// restores all three, so the program's drawing state is unchanged afterwards.
void Graph::stroke(int x1, int y1, int x2, int y2, std::uint8_t c) {
    const auto savedColor = color_;
    const auto savedPattern = pattern_;
    const bool savedThick = thick_;
    color_ = c;
    pattern_ = kSolidPattern;
    thick_ = false;
    styledLine(x1, y1, x2, y2);
    color_ = savedColor;
    pattern_ = savedPattern;
    thick_ = savedThick;
}

void Graph::circle(int x, int y, int radius) {
    ellipse(x, y, 0, 360, radius, radius);
}

void Graph::arcPoint(int cx, int cy, int dx, int dy, int startAngle, int endAngle, bool full) {
    if (!full) {
        // Screen y grows downwards, so dy is negated to get counter-clockwise angles: the offset
        // (0, -10), straight up, gives 90. Negative results of atan2 are moved into 0..360.
        double a = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
        if (a < 0) a += 360.0;
        const double s = startAngle, e = endAngle;
        // A start beyond the end means the arc passes through 0: from 300 to 60 it keeps angles of
        // at least 300 or at most 60.
        const bool in = s <= e ? (a >= s && a <= e) : (a >= s || a <= e);
        if (!in) return;
    }
    screen_.plot(cx + dx, cy + dy, color_);
}

// The midpoint ellipse, in integers: a one-pixel outline, the same for every line style.
void Graph::ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    checkPlanar();
    if (xRadius < 0 || yRadius < 0) return;
    x = clamp16(x), y = clamp16(y);
    // The arithmetic is 64-bit because 4 * a2 * b2 reaches about 4.6e18 with both radii at 32767,
    // which still fits a signed 64-bit value.
    const std::int64_t a = std::min(xRadius, 32767), b = std::min(yRadius, 32767);
    const int s = ((startAngle % 360) + 360) % 360, e = ((endAngle % 360) + 360) % 360;
    // Taken from the raw angles, since 0 and 360 both reduce to 0 and would otherwise leave only
    // the pixels at angle 0.
    const bool full = endAngle - startAngle >= 360;
    auto quad = [&](std::int64_t px, std::int64_t py) {
        const int ix = static_cast<int>(px), iy = static_cast<int>(py);
        arcPoint(x, y, ix, iy, s, e, full);
        arcPoint(x, y, -ix, iy, s, e, full);
        arcPoint(x, y, ix, -iy, s, e, full);
        arcPoint(x, y, -ix, -iy, s, e, full);
    };
    // With both radii 0 this plots the single centre pixel, subject to the same angle test.
    if (a == 0 || b == 0) { // a flat ellipse is a line across its centre
        for (std::int64_t i = -a; i <= a; ++i)
            for (std::int64_t j = -b; j <= b; ++j)
                arcPoint(x, y, static_cast<int>(i), static_cast<int>(j), s, e, full);
        screen_.touch();
        return;
    }
    const std::int64_t a2 = a * a, b2 = b * b;
    // Region 1: slope above -1.
    std::int64_t px = 0, py = b;
    // The sign of d tells whether the midpoint between the two candidate pixels lies inside the
    // ellipse; the factor 4 keeps it an integer. Radii 4 and 2 start at d = -96 and plot (0,2),
    // (1,2), (2,2) and (3,1) here, leaving (4,0) to region 2.
    std::int64_t d = 4 * b2 - 4 * a2 * b + a2; // 4 * (b^2 - a^2 b + a^2/4)
    while (b2 * px <= a2 * py) {
        quad(px, py);
        if (d < 0) {
            d += 4 * b2 * (2 * px + 3);
        } else {
            d += 4 * b2 * (2 * px + 3) + 4 * a2 * (-2 * py + 2);
            --py;
        }
        ++px;
    }
    // Region 2: from where the slope passes -1 down to the x axis.
    d = b2 * (2 * px + 1) * (2 * px + 1) + 4 * a2 * (py - 1) * (py - 1) - 4 * a2 * b2;
    // Region 1 stops on a point it has not plotted, so this loop plots it first. Here y moves on
    // every pass and x only when the midpoint is not outside, which leaves no gaps on the steep
    // part.
    while (py >= 0) {
        quad(px, py);
        if (d > 0) {
            d += 4 * a2 * (-2 * py + 3);
        } else {
            d += 4 * b2 * (2 * px + 2) + 4 * a2 * (-2 * py + 3);
            ++px;
        }
        --py;
    }
    screen_.touch();
}

int Graph::getPixel(int x, int y) const {
    // Off the screen the answer is 0, the same as for a black pixel.
    return Surface::inside(x, y) ? screen_.get(x, y) : 0;
}

void Graph::putPixel(int x, int y, int c) {
    checkPlanar();
    screen_.plot(x, y, static_cast<std::uint8_t>(c & 15));
    screen_.touch();
}

} // namespace dos
