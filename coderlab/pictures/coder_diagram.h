#pragma once
// The pictures of the weighing coder's block diagram, drawn here: a grey line drawing whose ground
// is transparent, so that the window's face, and the lamps placed beneath it inside the code
// register and the segment-select block, show through. The windows place the diagram at (8, 24).
#include "coderlab/pictures/diagram_numbers.h"
#include "forms/layout.h"

#include <QImage>
#include <QRect>

#include <array>
#include <string>

namespace coderlab::pictures {

// The block diagram, 592 x 454.
QImage CoderDiagram();
// The switch between a generator and the Uэт line: open (19 x 25, a slanted stroke) and closed
// (8 x 36, a vertical stroke); each covers the gap in that generator's output line.
QImage OpenSwitch();
QImage ClosedSwitch();

// Puts the diagram on the window's image control Image1 and the switches over the gaps: ГЭН1's open
// (Image2) and closed (Image3), ГЭН2's open (Image4) and closed (Image5).
void SetDiagramPictures(const forms::Controls& controls);

// The numbered controls of the diagram in a window's table, named `stem` and the number ("Label3",
// "Edit43"), by number; the numbers that name no control of the diagram hold nullptr.
template <class T>
std::array<T*, kNumberEnd> NumberedControls(const forms::Controls& controls, const std::string& stem) {
    std::array<T*, kNumberEnd> found{};
    for (int n = 0; n < kNumberEnd; ++n)
        if (IsNumbered(n)) found[n] = controls.get<T>((stem + std::to_string(n)).c_str());
    return found;
}

// Where the diagram stands in the window, and its blocks in window coordinates.
inline constexpr QPoint kDiagramAt{8, 24};
namespace blocks {
inline constexpr QRect Comparator{QPoint(526, 37), QPoint(564, 83)};
inline constexpr QRect Gen1{QPoint(41, 150), QPoint(244, 187)};
inline constexpr QRect Gen2{QPoint(280, 150), QPoint(483, 187)};
inline constexpr QRect KeyBlock{QPoint(35, 223), QPoint(491, 260)};
inline constexpr QRect SegmentSelect{QPoint(145, 295), QPoint(401, 333)};
inline constexpr QRect CodeRegister{QPoint(145, 368), QPoint(401, 405)};
inline constexpr QRect CodeConverter{QPoint(473, 368), QPoint(546, 405)};
} // namespace blocks

} // namespace coderlab::pictures
