#pragma once
// What the screens of the practical's parts draw at their top: the white double frame, the title
// "Принципы" / "Объединения" with its light-red corner line, the magenta bar with a label, and the
// demonstrations' box with their number.
#include <string_view>

namespace muxlab {

// White rectangles (0,0)-(639,479) and (1,1)-(638,478) in the line style in effect.
void DoubleFrame();
// Yellow, Triplex size 4: "Принципы" at (x,10), "Объединения" at (x,50); then light-red lines
// (200,100)-(cornerX,100) and (cornerX,100)-(cornerX,50).
void PrinciplesTitle(int x, int cornerX);
// A solid magenta bar (left,15)-(630,bottom) with `label` in `colour` at (labelX,15).
void LabelBar(int left, int bottom, std::string_view label, int colour, int labelX);

// A solid red bar (20,5)-(80,90) framed light red, the numeral in yellow (Triplex size 8) at (x,y),
// filled solid yellow when `filled`.
void NumberBox(std::string_view numeral, int x, int y, bool filled);

} // namespace muxlab
