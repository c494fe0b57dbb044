// The graphics library's functions on the current machine.
#include <algorithm>

#include "common/codepage.h"
#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/pacing.h"

namespace dos {
namespace {
// Looks the machine up on each call, so no reference to its Graph is held between calls.
Graph& g() {
    return machine().graph;
}
} // namespace

// A failure code is both returned and left for GraphResult; success leaves an earlier stored
// result as it was.
int RegisterBGIdriver() {
    Machine& m = machine();
    if (m.backend.faults().driverRegistration) return m.graphResult = grInvalidDriver;
    m.driverRegistered = true;
    return VGA;
}

int RegisterBGIfont() {
    Machine& m = machine();
    if (m.backend.faults().fontRegistration) return m.graphResult = grInvalidFont;
    m.fontRegistered = true;
    return TriplexFont;
}

// Accepts Detect, VGA or EGA. The display combination only decides what Detect turns into; a
// driver named outright is kept. On failure the error code replaces driver, while mode and
// graphicsOn stay as they were.
void InitGraph(int& driver, int& mode, std::string_view) {
    Machine& m = machine();
    const bool vga = m.vga.displayCombination() == 0x1A;
    // The order matters: openDisplay is reached only when no start fault is set and the driver is
    // accepted, so a refused request opens nothing.
    if (m.backend.faults().graphicsStart || (driver != Detect && driver != VGA && driver != EGA) ||
        !m.backend.openDisplay()) {
        driver = m.graphResult = grNotDetected;
        return;
    }
    if (driver == Detect) driver = vga ? VGA : EGA;
    mode = driver == VGA ? VGAHi : EGAHi;
    m.graphicsOn = true;
    m.graphResult = grOk;
    // Blanks the screen and homes the current position, but colour, line, fill and text settings
    // carry over.
    m.graph.clear();
}

// Reading resets the stored result, so a second call gives grOk. A caller that needs the code
// twice has to keep it.
int GraphResult() {
    Machine& m = machine();
    const int r = m.graphResult;
    m.graphResult = grOk;
    return r;
}

std::string GraphErrorMsg(int code) {
    switch (code) {
    case grOk:
        return "No error";
    case grNoInitGraph:
        return "Graphics not started";
    case grNotDetected:
        return "Graphics adapter not found";
    case grInvalidDriver:
        return "Display driver not valid";
    case grInvalidFont:
        return "Font data not valid";
    default:
        return "Graphics error (" + std::to_string(code) + ")";
    }
}

// Only the flag changes here; the drawing state and the screen's contents remain.
void CloseGraph() {
    machine().graphicsOn = false;
}
// The last valid column, one less than the width, because coordinates are inclusive.
int GetMaxX() {
    return Surface::kWidth - 1;
}
int GetMaxY() {
    return Surface::kHeight - 1;
}

void SetColor(int color) {
    g().setColor(color);
}
int GetColor() {
    return g().color();
}
void SetLineStyle(int style, std::uint16_t pattern, int thickness) {
    g().setLineStyle(style, pattern, thickness);
}
void SetFillStyle(int pattern, int color) {
    g().setFillStyle(pattern, color);
}
void SetTextStyle(int font, int direction, int size) {
    g().setTextStyle(font, direction, size);
}
void MoveTo(int x, int y) {
    g().moveTo(x, y);
}
int GetX() {
    return g().x();
}
int GetY() {
    return g().y();
}

void ClearDevice() {
    g().clear();
}
void Bar(int x1, int y1, int x2, int y2) {
    g().bar(x1, y1, x2, y2);
}
void Rectangle(int x1, int y1, int x2, int y2) {
    g().rectangle(x1, y1, x2, y2);
}
void Line(int x1, int y1, int x2, int y2) {
    g().line(x1, y1, x2, y2);
}
void LineTo(int x, int y) {
    g().lineTo(x, y);
}
void LineRel(int dx, int dy) {
    g().lineRel(dx, dy);
}
void Circle(int x, int y, int radius) {
    g().circle(x, y, radius);
}
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    g().ellipse(x, y, startAngle, endAngle, xRadius, yRadius);
}
void FloodFill(int x, int y, int border) {
    g().floodFill(x, y, border);
}
void FillPolygon(std::span<const Point> corners, int border) {
    g().fillPolygon(corners, border);
}

// Single pixel reads and writes cost emulated time: see dos/pacing.h.
int GetPixel(int x, int y) {
    Machine& m = machine();
    // The cost is charged before the bounds are looked at, so an off-screen pixel takes as long as
    // a visible one.
    m.backend.spend(kPixelCostNs);
    return m.graph.getPixel(x, y);
}

void PutPixel(int x, int y, int color) {
    Machine& m = machine();
    m.backend.spend(kPixelCostNs);
    m.graph.putPixel(x, y, color);
}

// Encodes the text between arrows piece by piece and puts each arrow in as its glyph code. For
// "A↑B" it appends A, then 24, moves from to 4, and appends B. The searches compare bytes, so the
// literals must be compiled as UTF-8.
std::string ToCp866(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // The arrows have no place in the code page's table but are glyphs 24 and 25 of the fonts.
    std::size_t from = 0;
    while (from < utf8.size()) {
        const std::size_t up = utf8.find("↑", from), down = utf8.find("↓", from);
        // npos is the largest size value, so min picks the nearer arrow, or npos when neither is
        // left; substr then takes the whole rest.
        const std::size_t at = std::min(up, down);
        out += lab::encodeFromUtf8(lab::CodePage::Cp866, utf8.substr(from, at - from));
        if (at == std::string_view::npos) break;
        out += static_cast<char>(at == up ? 24 : 25);
        // Both arrows take three bytes in UTF-8, so the size of one serves for either.
        from = at + std::string_view("↑").size();
    }
    return out;
}

void OutTextXY(int x, int y, std::string_view utf8) {
    g().outTextXY(x, y, ToCp866(utf8));
}
int TextWidth(std::string_view utf8) {
    return g().textWidth(ToCp866(utf8));
}
std::optional<Point> GlyphFillPoint(std::string_view utf8, int x, int y) {
    const std::string code = ToCp866(utf8);
    // Length is tested after conversion because one character may be several UTF-8 bytes: Cyrillic
    // А is two, but the single code 0x80 here. Empty or longer text has no fill point.
    if (code.size() != 1) return std::nullopt;
    return g().glyphFillPoint(static_cast<unsigned char>(code[0]), x, y);
}
int TextHeight(std::string_view utf8) {
    return g().textHeight(ToCp866(utf8));
}

} // namespace dos
