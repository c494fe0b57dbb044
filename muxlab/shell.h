#pragma once
// The shell of muxlab: the program block, the key reading and number text that every screen uses,
// and the flag that tells the main loop whether the latest pass of parts 1-2 was left by Esc.
#include <cstdint>
#include <string>
#include <string_view>

#include "dos/run_random.h"

namespace muxlab {

// Colours of the 16-colour default palette.
inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6, LightGrey = 7,
                     DarkGrey = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11, LightRed = 12,
                     LightMagenta = 13, Yellow = 14, White = 15;
// Codes of the keys the shell acts on, and of the others the parts use.
inline constexpr std::uint8_t KeyEnter = 13, KeyEsc = 27, KeyUp = 72, KeyDown = 80;
inline constexpr std::uint8_t KeyBackspace = 8, KeySpace = 32, KeyLeft = 75, KeyRight = 77;

// The key last read: a plain key's code, or the second code of a key that sends two.
extern std::uint8_t LastKey;
// Set when Esc left the first demonstration; the main loop then skips parts 3 and 4.
extern bool LeftToMenu;
// The run time's random generator: seed 0 at the program's start, reseeded only by parts 3 and 4.
extern dos::RunTimeRandom Random;

// The program block: start-up, title, then the menu and the parts for ever. Ends the program.
[[noreturn]] void RunLab();
// Prints "NAME:" and the graphics library's error text on the text console; ends with exit code 1.
[[noreturn]] void GraphAbort(std::string_view name);
// Waits for a key and leaves it in LastKey (an extended key leaves its second code).
void WaitKey();
// Waits for a key and leaves its next code in LastKey: of an extended key the 0 now, and its second
// code at the next read.
void ReadCode();
// The speaker: a tone of `hz` for `ms` milliseconds.
void Tone(unsigned hz, unsigned ms);
// Decimal text of n, with a leading "-" when negative.
std::string NumToStr(std::int32_t n);

// The menu's key loop, then parts 1 and 2.
void MuxPart();
// The practical's parts 3 and 4 and the closing screen.
void ShiftPart();

} // namespace muxlab
