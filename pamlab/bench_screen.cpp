/*
 * Draws the bench diagram, from the simulator through filter, modulator and receiver to the two
 * instruments, and holds the routes of the wires that join its numbered points. WireCourse picks a
 * route as a list of corners, LowerCourse may shorten it, and DrawCourse strokes it in a given
 * colour. The routes and DrawBench use the same fixed coordinates, so moving a connection point
 * means changing both.
 */
#include "pamlab/bench_screen.h"

#include <array>
#include <cmath>
#include <numbers>

#include "dos/dos.h"
#include "pamlab/bench_state.h"
#include "pamlab/round.h"

namespace pamlab {
namespace {

using dos::Point;

// Each course ends on the rim of a point's circle, two pixels from its centre: here (192,180) is
// the right rim of point 7 at (190,180), and (277,117) the left rim of point 5 at (279,117). The
// order of corners does not follow the numbers in the name.
constexpr std::array<Point, 4> kWire57{{{192, 180}, {230, 180}, {230, 117}, {277, 117}}};
constexpr std::array<Point, 3> kWire16{{{102, 82}, {102, 180}, {138, 180}}};
constexpr std::array<Point, 3> kWire27{{{216, 82}, {216, 180}, {192, 180}}};
constexpr std::array<Point, 5> kWire36{{{138, 180}, {102, 180}, {102, 215}, {336, 215}, {336, 82}}};
constexpr std::array<Point, 5> kWire46{{{138, 180}, {102, 180}, {102, 215}, {552, 215}, {552, 82}}};
// The long runs to point 8 use row 217 or 225, while those to point 6 use row 215, so the two
// groups do not share a horizontal run.
constexpr std::array<Point, 5> kWire18{{{408, 150}, {350, 150}, {350, 217}, {102, 217}, {102, 82}}};
constexpr std::array<Point, 5> kWire28{{{408, 150}, {350, 150}, {350, 217}, {216, 217}, {216, 82}}};
constexpr std::array<Point, 3> kWire38{{{408, 150}, {336, 150}, {336, 82}}};
constexpr std::array<Point, 5> kWire48{{{408, 150}, {360, 150}, {360, 225}, {552, 225}, {552, 82}}};

void Text(int x, int y, const char* text, int colour) {
    dos::SetColor(colour);
    dos::OutTextXY(x, y, text);
}

void Box(int x1, int y1, int x2, int y2) {
    dos::SetColor(White);
    dos::Rectangle(x1, y1, x2, y2);
}

void WhiteLine(int x1, int y1, int x2, int y2) {
    dos::SetColor(White);
    dos::Line(x1, y1, x2, y2);
}

// A connection point: a circle of radius 2 and its number.
void ConnectionPoint(int x, int y, const char* number, int numberX, int numberY) {
    dos::SetColor(White);
    dos::Circle(x, y, 2);
    dos::OutTextXY(numberX, numberY, number);
}

// The filter mark of a filter box whose sine strokes start at x: two sine strokes, one above the
// other, and a slash across the upper one.
void FilterMark(int x) {
    dos::SetColor(White);
    // Each stroke is one full sine period over 20 pixels with amplitude 2. For the upper one, i =
    // 5 gives y 73 and i = 15 gives y 77; the slash crosses its middle at (x + 10, 75).
    for (int y : {75, 85}) {
        dos::MoveTo(x, y);
        for (int i = 1; i <= 20; ++i)
            dos::LineTo(x + i, y - static_cast<int>(
                                       Round(2.0L * std::sin(i * std::numbers::pi_v<long double> / 10))));
    }
    dos::Line(x + 15, 72, x + 5, 78);
}

// An input of the oscilloscope: its point, the circle under it and the line down to its short bar.
void ScopeInput(int x, const char* label, int labelX, const char* number, int numberX) {
    ConnectionPoint(x, 180, number, numberX, 185);
    Text(labelX, 165, label, Yellow);
    // Text has left the colour yellow, so white is set again for the circle and lines.
    dos::SetColor(White);
    dos::Circle(x, 190, 2);
    dos::Line(x, 192, x, 210);
    dos::Line(x - 4, 210, x + 4, 210);
}

} // namespace

// The spans refer to the constant tables above and stay valid after the call. A value without a
// case gives an empty span, for which DrawCourse draws no line.
std::span<const Point> WireCourse(Wire wire) {
    switch (wire) {
    case Wire::W5_7:
        return kWire57;
    case Wire::W1_6:
        return kWire16;
    case Wire::W2_7:
        return kWire27;
    case Wire::W3_6:
        return kWire36;
    case Wire::W4_6:
        return kWire46;
    case Wire::W1_8:
        return kWire18;
    case Wire::W2_8:
        return kWire28;
    case Wire::W3_8:
        return kWire38;
    case Wire::W4_8:
        return kWire48;
    }
    return {};
}

std::span<const Point> LowerCourse(Wire wire) {
    const auto course = WireCourse(wire);
    // Dropping two corners removes the stretch from point 6 to (102,180) and down to row 215; W3_6
    // then runs (102,215), (336,215), (336,82). Both courses have five corners, so the offset is
    // in range.
    return wire == Wire::W3_6 || wire == Wire::W4_6 ? course.subspan(2) : course;
}

void DrawCourse(std::span<const Point> corners, int colour) {
    dos::SetColor(colour);
    // Starting at 1 pairs each corner with the one before it, so n corners give n - 1 lines and an
    // empty course gives none.
    for (std::size_t i = 1; i < corners.size(); ++i)
        dos::Line(corners[i - 1].x, corners[i - 1].y, corners[i].x, corners[i].y);
}

void DrawScreenArrow(int left, int top, int colour) {
    dos::SetColor(colour);
    dos::SetLineStyle(dos::DottedLn, 0, dos::NormWidth);
    dos::Line(left, top, left, 280);
    dos::Line(left + 10, top, left + 10, 280);
    dos::Line(left + 5, 290, left - 5, 275);
    dos::Line(left + 5, 290, left + 15, 275);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
}

void ClearPromptBar() {
    FillBox(15, 0, dos::GetMaxX(), 30, White);
    // Leaves black as the drawing colour, so that text written next shows on the white bar.
    dos::SetColor(Black);
}

void BlackenPromptBar() {
    FillBox(15, 0, dos::GetMaxX(), 30, Black);
}

void ClearCodeBox() {
    FillBox(80, 255, 140, 275, White);
}

void DrawBench() {
    // Speech-signal simulator and point 1.
    Box(10, 60, 80, 100);
    Text(25, 80, "И Р С", Yellow);
    // Lines along the signal path stop at a circle's rim and resume on its other side: point 1 at
    // x 102 leaves the gap from 100 to 104.
    WhiteLine(80, 80, 100, 80);
    ConnectionPoint(102, 80, "1", 98, 65);
    WhiteLine(104, 80, 124, 80);

    // Input filter and point 2.
    Box(124, 60, 194, 100);
    FilterMark(145);
    Text(120, 40, "ФНЧ-3.4 кГц", Yellow);
    WhiteLine(194, 80, 214, 80);
    ConnectionPoint(216, 80, "2", 212, 65);
    WhiteLine(218, 80, 244, 80);

    // PAM modulator and point 3.
    Box(244, 60, 314, 100);
    WhiteLine(244, 100, 279, 60);
    WhiteLine(279, 60, 314, 100);
    Text(235, 40, "АИМ-модулятор", Yellow);
    WhiteLine(314, 80, 334, 80);
    ConnectionPoint(336, 80, "3", 332, 65);
    WhiteLine(338, 80, 340, 80);

    // Point 5 and the sampling generator.
    WhiteLine(279, 100, 279, 115);
    ConnectionPoint(279, 117, "5", 290, 106);
    WhiteLine(279, 119, 279, 135);
    Box(244, 135, 314, 200);
    WhiteLine(244, 160, 314, 160);
    Text(250, 150, "Fд  кГц", Yellow);

    // The line to the receiving side.
    dos::SetColor(White);
    // Only the stretch from x 340 to 370 is dotted; the style goes back to solid before the
    // receiving side is drawn.
    dos::SetLineStyle(dos::DottedLn, 0, dos::NormWidth);
    dos::Line(340, 80, 370, 80);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    dos::Circle(372, 80, 2);
    WhiteLine(374, 80, 384, 80);

    // Receiving filter, amplifier and point 4.
    Box(384, 60, 454, 100);
    FilterMark(405);
    Text(380, 40, "ФНЧ-3.4 кГц", Yellow);
    WhiteLine(454, 80, 470, 80);
    Box(470, 60, 540, 100);
    WhiteLine(505, 75, 515, 80);
    WhiteLine(505, 85, 515, 80);
    WhiteLine(505, 75, 505, 85);
    WhiteLine(540, 80, 550, 80);
    ConnectionPoint(552, 80, "4", 552, 65);

    // Oscilloscope with its inputs Y1 (point 6) and Y2 (point 7).
    Box(130, 135, 200, 200);
    Text(146, 118, "ОСЦИЛ.", Yellow);
    Box(145, 140, 185, 160);
    // The fill stays one pixel inside the box, which keeps its white border visible.
    FillBox(146, 141, 184, 159, LightGrey);
    ScopeInput(140, "Y1", 135, "6", 120);
    ScopeInput(190, "Y2", 180, "7", 205);

    // Spectrum analyser with its input, point 8.
    Box(400, 135, 470, 200);
    Text(385, 118, "АНАЛИЗАТОР СПЕКТРА", Yellow);
    ConnectionPoint(410, 150, "8", 380, 175);
    dos::Circle(410, 160, 2);
    WhiteLine(408, 160, 390, 160);
    WhiteLine(390, 160, 390, 165);
    WhiteLine(386, 165, 394, 165);
    Box(405, 170, 465, 195);
    FillBox(406, 171, 464, 194, LightCyan);
}

} // namespace pamlab
