#pragma once
// The closing screen, which sends the student to the teacher: drawn without a fade and left by
// Backspace alone.
namespace muxlab {

void ClosingScreen();

} // namespace muxlab
