/*
 * Draws fixed header elements directly on the screen, without clearing it first. Each function
 * leaves its last colour in effect for the drawing that follows, and so do the fill and text
 * styles it sets. LabelBar sets no text style, so its caller must choose one beforehand.
 */
#include "muxlab/part_header.h"

#include "dos/dos.h"
#include "muxlab/shell.h"

namespace muxlab {

void DoubleFrame() {
    dos::SetColor(White);
    dos::Rectangle(0, 0, 639, 479);
    dos::Rectangle(1, 1, 638, 478);
}

void PrinciplesTitle(int x, int cornerX) {
    dos::SetColor(Yellow);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::OutTextXY(x, 10, "Принципы");
    dos::OutTextXY(x, 50, "Объединения");
    dos::SetColor(LightRed);
    dos::Line(200, 100, cornerX, 100);
    dos::Line(cornerX, 100, cornerX, 50);
}

void LabelBar(int left, int bottom, std::string_view label, int colour, int labelX) {
    dos::SetFillStyle(dos::SolidFill, Magenta);
    dos::Bar(left, 15, 630, bottom);
    dos::SetColor(colour);
    dos::OutTextXY(labelX, 15, label);
}

void NumberBox(std::string_view numeral, int x, int y, bool filled) {
    dos::SetFillStyle(dos::SolidFill, Red);
    dos::Bar(20, 5, 80, 90);
    dos::SetColor(LightRed);
    dos::Rectangle(20, 5, 80, 90);
    dos::SetColor(Yellow);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 8);
    dos::OutTextXY(x, y, numeral);
    if (!filled) return;
    // From a point inside the numeral's outline as our stroked font draws it.
    dos::SetFillStyle(dos::SolidFill, Yellow);
    // The fill spreads until it meets yellow, so the numeral's outline must be drawn first;
    // without a seed point it stays an outline.
    if (const auto seed = dos::GlyphFillPoint(numeral, x, y)) dos::FloodFill(seed->x, seed->y, Yellow);
}

} // namespace muxlab
