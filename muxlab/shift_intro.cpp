#include "muxlab/shift_intro.h"

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/part_header.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"

namespace muxlab {
namespace {

// The "]" beside a period's subscript, with a leader from it to a vertical "<" over the arrow.
struct PeriodMark {
    Spot bracket;
    Spot leader[3];
    Spot less;
};

// One of the two streams: its axis, its ticks x = 50 + tickStep * k, its arrow and mark.
struct IntroStream {
    int axisY, tickStep, tickCount;
    DimensionArrow arrow;
    PeriodMark mark;
};

struct IntroLayout {
    const char* numeral;
    const char* sign;
    IntroStream input, output;
};

constexpr IntroLayout kPart3{
    "3",
    "Положительно",
    {260,
     50,
     10,
     {{299, 212}, {339, 212}, 301, 224, 349},
     {{285, 170}, {{289, 183}, {325, 183}, {325, 214}}, {313, 205}}},
    {420,
     40,
     12,
     {{329, 372}, {359, 372}, 331, 384, 369},
     {{320, 330}, {{324, 343}, {350, 343}, {350, 374}}, {338, 365}}},
};
constexpr IntroLayout kPart4{
    "4",
    "Отрицательно",
    {260,
     40,
     13,
     {{329, 210}, {359, 210}, 331, 222, 369},
     {{295, 170}, {{300, 183}, {350, 183}, {350, 205}}, {338, 200}}},
    {420,
     50,
     10,
     {{349, 372}, {389, 372}, 351, 384, 399},
     {{325, 330}, {{329, 343}, {375, 343}, {375, 374}}, {363, 365}}},
};

void Header(const IntroLayout& layout) {
    FadeOut();
    dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    dos::ClearDevice();
    DoubleFrame();
    NumberBox(layout.numeral, 30, 0, false);
    TextSize(4);
    TextAt(100, 10, "Временные", Yellow);
    TextAt(100, 50, "сдвиги", Yellow);
    dos::SetColor(LightRed);
    dos::Line(200, 90, 300, 90);
    dos::Line(300, 90, 300, 50);
    LabelBar(380, 55, layout.sign, Yellow, 385);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    dos::SetColor(LightGrey);
    FadeIn();
}

// The axis with its ticks, the arrow over one period, and the mark that ties the arrow to the
// period's name. The "]" is written at the arrow's size.
void Stream(const IntroStream& s) {
    dos::SetColor(DarkGrey);
    dos::Line(50, s.axisY, 600, s.axisY);
    Ticks(50, s.tickStep, s.tickCount, s.axisY - 1, s.axisY - 30);
    DrawArrow(s.arrow, Green);
    TextAt(s.mark.bracket.x, s.mark.bracket.y, "]", LightGreen);
    dos::Line(s.mark.leader[0].x, s.mark.leader[0].y, s.mark.leader[1].x, s.mark.leader[1].y);
    dos::Line(s.mark.leader[1].x, s.mark.leader[1].y, s.mark.leader[2].x, s.mark.leader[2].y);
    VerticalGlyph("<", s.mark.less.x, s.mark.less.y, 2);
}

} // namespace

void ShiftIntro(int part) {
    const IntroLayout& layout = part == 3 ? kPart3 : kPart4;
    Header(layout);
    TextSize(4);
    TextAt(50, 120, "На входе имеем цифровой поток", LightGrey);
    TextAt(50, 160, "с периодом Т", LightGrey);
    TextAt(269, 170, "з", LightGrey);
    Stream(layout.input);
    TextSize(4);
    TextAt(50, 280, "На выходе имеем цифровой поток", LightGrey);
    TextAt(50, 320, "с периодом Т", LightGrey);
    TextAt(273, 331, "сч", LightGrey);
    Stream(layout.output);
    TextSize(4);
    TextAt(50, 434, "Нажмите любую клавишу", LightCyan);
}

} // namespace muxlab
