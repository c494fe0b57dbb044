#pragma once
// The two tasks that end part 1 of the practical, and their prompt: 8 random bits of each of the
// four streams, and the 32-digit code that combining them gives, typed by the student. Task 1
// combines them bit by bit, task 2 in blocks of 8 bits per stream.
#include <array>
#include <cstdint>

namespace muxlab {

inline constexpr int kCodeLength = 32, kTaskBits = 8;

// Positions 1 to 32: the code the student must type, and the digits typed.
extern std::array<std::uint8_t, kCodeLength + 1> ExpectedCode, TypedCode;
// The next position to type (33: all are in), and the positions where the typed code is wrong.
extern int EntryPos, MismatchCount;

enum class Combining { BitByBit, ByBlocks };
// ExpectedCode from bits 1 to 8 of the four streams in StreamBits.
void CombineStreams(Combining how);

// The screens of parts 1 and 2 one after another; Leave returns from MuxPart.
enum class MuxStep { BitDemo, ByteDemo, TaskPrompt, PromptText, Task1, Task2, Leave };

// The task screens' header after a fade-out; leaves the colour yellow and the screen faded out.
void ControlHeader();
// The header with "Посимвольно", a fade-in, then the prompt text and its key.
MuxStep TaskPrompt();
// The prompt text on the screen as it is, and its key: Esc back to the second demonstration,
// Enter to task 1, Backspace on to parts 3 and 4.
MuxStep PromptText();
// Task 1 once: right leads to task 2, wrong to task 1 anew or the second demonstration, Esc in the
// entry to the prompt text.
MuxStep Task1();
// Task 2 until it is solved (then Leave) or left for the second demonstration or the prompt text.
MuxStep Task2();

} // namespace muxlab
