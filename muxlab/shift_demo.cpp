#include "muxlab/shift_demo.h"

#include <string_view>

#include "dos/dos.h"
#include "muxlab/shell.h"
#include "muxlab/shift_marks.h"

namespace muxlab {
namespace {

struct DemoLayout {
    int part;
    const char* relation;
    int writeStep, writeCount;         // write ticks at x = writeStep * m
    int readBase, readStep, readCount; // read ticks at x = readBase + readStep * k
    Spot writeT, writeSub;
    DimensionArrow writeArrow;
    Spot readT, readSub;
    DimensionArrow readArrow;
};

constexpr DemoLayout kPart3{3,
                            "Тз>Тсч",
                            50,
                            12,
                            10,
                            40,
                            15,
                            {303, 100},
                            {316, 109},
                            {{299, 132}, {339, 132}, 301, 144, 349},
                            {328, 185},
                            {342, 200},
                            {{329, 222}, {359, 222}, 331, 234, 369}};
constexpr DemoLayout kPart4{4,
                            "Тз<Тсч",
                            40,
                            15,
                            5,
                            50,
                            12,
                            {323, 100},
                            {336, 109},
                            {{319, 132}, {349, 132}, 321, 144, 359},
                            {318, 185},
                            {332, 200},
                            {{304, 222}, {344, 222}, 306, 234, 354}};

// The rows of the write band, where the write symbols stand.
constexpr int kBandTop = 150, kBandBottom = 179;

// The period labels "Тз" and "Тсч" of the write and read lines.
void WriteLabel(const DemoLayout& d, int colour) {
    TextSize(4);
    TextAt(d.writeT.x, d.writeT.y, "Т", colour);
    TextAt(d.writeSub.x, d.writeSub.y, "з", colour);
}
void ReadLabel(const DemoLayout& d, int colour) {
    TextSize(4);
    TextAt(d.readT.x, d.readT.y, "Т", colour);
    TextSize(3);
    TextAt(d.readSub.x, d.readSub.y, "сч", colour);
}

void ModePrompt(const DemoLayout& d, bool erase) {
    TextSize(4);
    TextAt(20, 300, d.relation, erase ? Black : Red);
    TextAt(20, 370, "Enter", erase ? Black : LightBlue);
    TextAt(20, 420, "Пробел", erase ? Black : LightBlue);
    TextAt(130, 370, "для автоматического режима", erase ? Black : LightGrey);
    TextAt(150, 420, "- пошагово", erase ? Black : LightGrey);
}

void ReadTicks(const DemoLayout& d, int colour) {
    Ticks(d.readBase, d.readStep, d.readCount, 269, 240, colour);
}

void Screen(const DemoLayout& d) {
    ClearArea(20, 102, 630, 475);
    WriteLabel(d, White);
    dos::SetColor(DarkGrey);
    dos::Line(30, 180, 620, 180);
    Ticks(0, d.writeStep, d.writeCount, kBandBottom, kBandTop);
    DrawArrow(d.writeArrow, Green);
    ReadLabel(d, White);
    dos::SetColor(DarkGrey);
    dos::Line(30, 270, 620, 270);
    ReadTicks(d, White);
    DrawArrow(d.readArrow, Green);
    ModePrompt(d, false);
}

// Erases the mode prompt, both labels, both arrows and the read ticks, and draws the output axis.
void ClearForPeriods(const DemoLayout& d) {
    ModePrompt(d, true);
    WriteLabel(d, Black);
    ReadLabel(d, Black);
    DrawArrow(d.writeArrow, Black);
    DrawArrow(d.readArrow, Black);
    ReadTicks(d, Black);
    dos::SetColor(DarkGrey);
    dos::Line(30, 360, 620, 360);
}

// Takes the write symbols that read period k finds, from its tick back to the previous one: each
// white column of the write band is recoloured light red, so that no later period takes it again,
// and gives an output symbol at the read tick. Gives the number of symbols taken.
int TakeSymbols(const DemoLayout& d, int x) {
    int taken = 0;
    for (int col = x; col >= x - d.readStep; --col)
        for (int y = kBandTop; y <= kBandBottom; ++y) {
            if (dos::GetPixel(col, y) != White) continue;
            if (d.part == 4 && taken > 0) { // an extra symbol
                dos::SetColor(LightBlue);
                dos::Ellipse(col, 165, 0, 360, 8, 18);
            }
            dos::SetColor(LightRed);
            dos::Line(col, kBandTop, col, kBandBottom);
            dos::SetColor(LightGreen);
            dos::Line(x, 359, x, 330);
            ++taken;
        }
    return taken;
}

// The mode is LastKey, looked at anew in every period: a key other than Space read in step mode
// lets the remaining periods run automatically.
bool StepMode() {
    return LastKey == KeySpace;
}

void ReadPeriod(const DemoLayout& d, int k) {
    const int x = d.readBase + d.readStep * k;
    dos::SetColor(White);
    dos::Line(x, 269, x, 240);
    const int taken = TakeSymbols(d, x);
    if (d.part == 3) {
        if (taken == 0) { // an empty position
            Tone(200, 15);
            dos::SetColor(LightBlue);
            dos::Circle(x, 360, 5);
        }
        if (StepMode()) {
            Tone(1000, 10);
            WaitKey();
        } else {
            if (taken > 0) Tone(1000, 10);
            dos::Delay(1000);
        }
    } else {
        if (StepMode())
            WaitKey();
        else
            dos::Delay(1000);
        Tone(1000, 10);
    }
}

// A hook from below up to a vertical ">" that points at a justification position.
void Hook(int x, int turn, int glyphX) {
    dos::SetColor(LightGreen);
    dos::Line(x, 410, turn, 410);
    dos::Line(turn, 410, x, 380);
    dos::Line(x, 380, x, 375);
    VerticalGlyph(">", glyphX, 370, 3);
}

constexpr std::string_view kServiceGroups = "ВС          ВС          ВС";

void Part3End() {
    TextSize(4);
    TextAt(300, 390, "период ВС", White);
    TextAt(70, 300, kServiceGroups, LightCyan);
    Hook(290, 280, 275);
    Hook(490, 500, 475);
    do
        LastKey = dos::ReadKey();
    while (LastKey != KeyEnter && LastKey != KeyEsc);
    ClearArea(30, 102, 630, 475);
}

void Part4End() {
    TextSize(4);
    TextAt(140, 100, kServiceGroups, LightCyan);
    TextSize(3);
    TextAt(20, 400, "Эти символы передаются по дополнительному", LightGrey);
    TextAt(20, 430, "служебному каналу.", LightGrey);
    for (int x : {160, 360, 560}) {
        dos::SetColor(Green);
        dos::Line(30, 390, x, 210);
        dos::Line(x, 210, x, 200);
        VerticalGlyph(">", x - 12, 190, 2);
    }
    do
        WaitKey();
    while (LastKey != KeyEnter);
    ClearArea(20, 102, 630, 475);
}

} // namespace

void ShiftDemo(int part) {
    const DemoLayout& d = part == 3 ? kPart3 : kPart4;
    Screen(d);
    LastKey = dos::ReadKey(); // raw: an extended key gives 0, automatic mode
    ClearForPeriods(d);
    for (int k = 1; k <= d.readCount; ++k)
        ReadPeriod(d, k);
    if (part == 3)
        Part3End();
    else
        Part4End();
}

} // namespace muxlab
