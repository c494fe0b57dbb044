/*
 * Draws one fixed picture that shows the graphics library's shapes, fills, line styles and fonts
 * together. Colour, line, fill and text style are global and last until set again, so a block
 * relies on what earlier ones left, and reordering them changes the picture. Graphics must already
 * be started.
 */
#include "test_screen.h"

#include "dos/dos.h"

namespace dosdemo {

using namespace dos;

void DrawTestScreen() {
    ClearDevice();
    SetFillStyle(SolidFill, 1);
    Bar(0, 0, GetMaxX(), GetMaxY());
    SetColor(15);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Rectangle(0, 0, GetMaxX(), GetMaxY());
    SetLineStyle(SolidLn, 0, NormWidth);

    // Number box with a flood-filled numeral.
    SetFillStyle(SolidFill, 4);
    Bar(20, 5, 80, 90);
    SetColor(12);
    Rectangle(20, 5, 80, 90);
    SetColor(14);
    SetTextStyle(TriplexFont, HorizDir, 8);
    OutTextXY(35, 0, "1");
    SetFillStyle(SolidFill, 14);
    // Colour 14 is also the numeral's outline, which stops the fill. The start point must lie
    // inside the outline, or the fill would spread over the area around it.
    FloodFill(54, 70, 14);

    SetTextStyle(TriplexFont, HorizDir, 4);
    OutTextXY(100, 10, "Принципы");
    OutTextXY(100, 50, "Объединения");
    SetTextStyle(TriplexFont, HorizDir, 2);
    SetColor(11);
    OutTextXY(400, 20, "Triplex 2: АБВ abc 123");
    SetTextStyle(TriplexFont, VertDir, 3);
    OutTextXY(600, 100, "Вертикально");

    // Lines: solid, dotted, thick, relative.
    SetColor(10);
    Line(30, 120, 300, 120);
    SetLineStyle(DottedLn, 0, NormWidth);
    Line(30, 130, 300, 130);
    SetLineStyle(SolidLn, 0, ThickWidth);
    Line(30, 142, 300, 170);
    SetLineStyle(SolidLn, 0, NormWidth);
    SetColor(2);
    MoveTo(30, 230);
    // Each bit is a pulse 16 pixels wide and a gap of 16, 35 high for 1 and 5 for 0; eight bits
    // run from x = 30 to 286.
    for (int bit : {1, 0, 1, 1, 0, 0, 1, 0}) {
        LineRel(0, -(30 * bit + 5));
        LineRel(16, 0);
        LineRel(0, 30 * bit + 5);
        LineRel(16, 0);
    }

    // Circles, an ellipse, pixels.
    SetColor(9);
    Circle(400, 160, 40);
    Circle(400, 160, 5);
    SetColor(13);
    Ellipse(500, 160, 0, 360, 8, 18);
    Ellipse(500, 160, 0, 180, 40, 25);
    for (int x = 0; x < 64; ++x)
        PutPixel(330 + x, 230 + (x % 8), x % 16);

    // A filled spectrum-like shape.
    SetColor(0);
    SetFillStyle(SolidFill, 7);
    Bar(337, 300, 634, 429);
    MoveTo(356, 380);
    // The slope falls from y = 320 at x = 356 to y = 377 at x = 432.
    for (int j = 0; j < 20; ++j)
        LineTo(356 + j * 4, 380 - (60 - j * 3));
    LineTo(432, 380);
    // This base line closes the shape at the bottom and must come before the fill, which stops
    // only at colour 0.
    Line(340, 380, 630, 380);
    SetFillStyle(SolidFill, 2);
    FloodFill(380, 375, 0);

    // The default 8x8 font and the 8x16 cells.
    SetColor(15);
    SetTextStyle(DefaultFont, HorizDir, 1);
    OutTextXY(20, 300, "Default 8x8: ИРС ФНЧ-3.4 кГц ↑ ↓");
    OutTextXY(20, 312, "U:1дел-0.1В  T:1дел-50 мкс");
    SetTextStyle(DefaultFont, HorizDir, 2);
    OutTextXY(20, 330, "Size 2");
    SetTextStyle(TriplexFont, HorizDir, 3);
    SetColor(14);
    OutTextXY(20, 440, "Нажмите любую клавишу");
}

} // namespace dosdemo
