#pragma once
// The drawing state and primitives of the DOS stand-in's graphics library: pure overwrite on the
// indexed Surface, integer geometry, every coordinate inclusive and clipped to the screen. Drawing
// the same thing again in black erases it exactly; two identical runs give identical pixels.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "dos/flood_fill.h"
#include "dos/point.h"
#include "dos/surface.h"
#include "dos/vga.h"

namespace dos {

// Line styles and widths.
inline constexpr int SolidLn = 0, DottedLn = 1, UserBitLn = 4;
inline constexpr int NormWidth = 1, ThickWidth = 3;
// Fill styles: empty fills with the background (black), solid with the fill colour.
inline constexpr int EmptyFill = 0, SolidFill = 1;
// Fonts and text directions.
inline constexpr int DefaultFont = 0, TriplexFont = 1;
inline constexpr int HorizDir = 0, VertDir = 1;

class Graph {
  public:
    // One-pixel stroke patterns, first pixel in bit 15.
    static constexpr std::uint16_t kSolidPattern = 0xFFFF, kDottedPattern = 0xCCCC;

    Graph(Surface& screen, const Vga& vga);

    // Drawing state, kept from screen to screen until the program changes it.
    void setColor(int c) { color_ = static_cast<std::uint8_t>(c & 15); }
    int color() const { return color_; }
    void setLineStyle(int style, std::uint16_t pattern, int thickness);
    int lineThickness() const { return thick_ ? ThickWidth : NormWidth; }
    void setFillStyle(int pattern, int color);
    void setTextStyle(int font, int direction, int size);
    void moveTo(int x, int y);
    int x() const { return cpX_; }
    int y() const { return cpY_; }

    // Primitives.
    void clear();
    void bar(int x1, int y1, int x2, int y2);
    void rectangle(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    void lineTo(int x, int y);
    void lineRel(int dx, int dy);
    void circle(int x, int y, int radius);
    // An elliptic arc from `startAngle` to `endAngle` degrees, counter-clockwise from 3 o'clock.
    void ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
    // Fills the 4-connected area around (x, y) that is not of `border` colour; a seed on the border
    // colour (or off the screen) does nothing.
    void floodFill(int x, int y, int border);
    // Fills the closed polygon through `corners` in the fill style, sparing the pixels of `border`
    // colour: each row takes the edges that span it (from their upper end, without their lower
    // end) and fills between each pair of crossings, both included (the even-odd rule).
    void fillPolygon(std::span<const Point> corners, int border);
    int getPixel(int x, int y) const;
    void putPixel(int x, int y, int c);
    // Text in CP866 at its top-left corner, in the current colour and text style.
    void outTextXY(int x, int y, std::string_view cp866);
    int textWidth(std::string_view cp866) const;
    int textHeight(std::string_view cp866) const;
    std::optional<Point> glyphFillPoint(unsigned char code, int x, int y) const;

    // One straight stroke, solid and one pixel wide, whatever the line style (the text strokes).
    void stroke(int x1, int y1, int x2, int y2, std::uint8_t c);

  private:
    void checkPlanar() const;
    void styledLine(int x1, int y1, int x2, int y2);
    // Whether the line style draws the pixel at `end`, one of the ends of the line from a to b.
    bool litAt(Point a, Point b, Point end) const;
    // A thick line's joint with the next: the full 3 x 3 square around it, so that the outer corner
    // is not left out where two thick lines meet.
    void squareJoint(Point p);
    void arcPoint(int cx, int cy, int dx, int dy, int startAngle, int endAngle, bool full);
    void drawBitmapText(int x, int y, std::string_view cp866);
    void drawStrokeText(int x, int y, std::string_view cp866);

    Surface& screen_;
    const Vga& vga_;
    std::uint8_t color_ = 15;
    std::uint16_t pattern_ = kSolidPattern;
    bool thick_ = false;
    int fillPattern_ = SolidFill;
    std::uint8_t fillColor_ = 15;
    int font_ = DefaultFont, direction_ = HorizDir, size_ = 1;
    int cpX_ = 0, cpY_ = 0;
    // The current position is the end of a line drawn by lineTo (a joint for the next), and
    // whether that end was drawn.
    bool pathOpen_ = false, pathEndLit_ = false;
    AreaFill fill_; // the flood fill, whose marks are kept between fills
};

} // namespace dos
