#pragma once
// The two text viewers of the main menu: a light-grey panel of eleven lines that Up and Down move
// by one line. A move copies the ten lines that stay within video memory and draws only the line
// that enters.
#include <cstdint>

namespace muxlab {

// "Краткая теория" and "Методические указания": each shows its text from line 1 and returns on Esc.
void ShowTheory();
void ShowGuide();

// Copies rows y1..y2 of the byte columns x1 div 8 .. x2 div 8 of the 16-colour screen so that row
// y1 lands on `destRow`, all four planes at once through the latches (write mode 1). Overlapping
// bands stay whole. Leaves write mode 0, plain replace and all four planes enabled.
void ScrollBand(std::uint16_t x1, std::uint16_t y1, std::uint16_t x2, std::uint16_t y2,
                std::uint16_t destRow);

// Where the viewers draw: the panel (22,70)-(618,408) in its frame (20,68)-(620,410), eleven line
// slots of 30 rows, line i of the window at (25, 70 + 30 (i - 1)).
inline constexpr int kViewerRows = 11, kLineLeft = 25, kFirstLineTop = 70, kLineStep = 30;
inline constexpr int kPanelLeft = 22, kPanelTop = 70, kPanelRight = 618, kPanelBottom = 408;

} // namespace muxlab
