#pragma once
// The introductions of parts 3 and 4: the header comes into view by a fade-in, the texts, axes and
// period marks are then drawn in view, down to "Нажмите любую клавишу". No key is read here.
namespace muxlab {

// `part` is 3 (positive shifts) or 4 (negative shifts).
void ShiftIntro(int part);

} // namespace muxlab
