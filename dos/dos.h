#pragma once
// The DOS stand-in as the programs see it: the graphics library, the console services and the VGA
// hardware as free functions on the current dos::Machine (dos/machine.h), so that a program keeps
// the procedural style of its DOS original: one routine per screen, global drawing state, blocking
// key reads. Strings are UTF-8; the functions turn them into CP866 for the fonts.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dos/graph.h"
#include "dos/keys.h"
#include "dos/point.h"

namespace dos {

// ---- Graphics start and end ----------------------------------------------------------------------
// Result codes of the graphics library.
inline constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grInvalidDriver = -3,
                     grInvalidFont = -4;
// Drivers and modes: Detect lets InitGraph choose; a VGA gives VGA / VGAHi (640 x 480, 16 colours).
inline constexpr int Detect = 0, EGA = 3, VGA = 9;
inline constexpr int EGAHi = 1, VGAHi = 2;

// Registers the display driver held in the program: its driver number, or a negative result code.
int RegisterBGIdriver();
// Registers the stroked font held in the program: TriplexFont, or a negative result code.
int RegisterBGIfont();
// Starts graphics. With `driver` Detect the adapter is detected; on failure `driver` holds the
// error code. The path (where a driver file would be looked for) needs no file here.
void InitGraph(int& driver, int& mode, std::string_view path);
// The result of the latest graphics operation; reading it resets it to grOk.
int GraphResult();
std::string GraphErrorMsg(int code);
void CloseGraph();
int GetMaxX();
int GetMaxY();

// ---- Drawing state ------------------------------------------------------------------------------
void SetColor(int color);
int GetColor();
// style SolidLn, DottedLn or UserBitLn (with `pattern`); thickness NormWidth or ThickWidth.
void SetLineStyle(int style, std::uint16_t pattern, int thickness);
// pattern EmptyFill (black) or SolidFill, in `color`.
void SetFillStyle(int pattern, int color);
// font DefaultFont (8 x 8) or TriplexFont; direction HorizDir or VertDir; size 1..10.
void SetTextStyle(int font, int direction, int size);
void MoveTo(int x, int y);
int GetX();
int GetY();

// ---- Drawing ------------------------------------------------------------------------------------
void ClearDevice();
void Bar(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Circle(int x, int y, int radius);
void Ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void FloodFill(int x, int y, int border);
// Fills the closed polygon through `corners` in the fill style, sparing the pixels of `border`
// colour: the pixels whose centres lie inside or on its outline, but for its lowest row; what lies
// off the screen is dropped.
void FillPolygon(std::span<const Point> corners, int border);
int GetPixel(int x, int y);
void PutPixel(int x, int y, int color);
// Text placed by its top-left corner; "↑" and "↓" are the font's codes 24 and 25.
void OutTextXY(int x, int y, std::string_view utf8);
int TextWidth(std::string_view utf8);
// A point strictly inside the closed outline of the one glyph `utf8` drawn at (x, y) in the current
// stroked text style, from which a flood fill to the text colour fills exactly the glyph; nothing
// when the glyph has no closed outline (or the text style is the default font).
std::optional<Point> GlyphFillPoint(std::string_view utf8, int x, int y);
int TextHeight(std::string_view utf8);
// UTF-8 to the CP866 codes of the fonts.
std::string ToCp866(std::string_view utf8);

// ---- Console ------------------------------------------------------------------------------------
bool KeyPressed();
// One code: a plain key's CP866 code; an extended key gives 0, then its scan code (Up 72, Down 80,
// Left 75, Right 77).
std::uint8_t ReadKey();
void Delay(unsigned ms);
void Sound(unsigned hz);
void NoSound();
// Text console output (before graphics, or after a failed start).
void Write(std::string_view utf8);
void WriteLn(std::string_view utf8 = {});
// A line on the error output (standard error).
void WriteErrorLn(std::string_view utf8);
// Waits for a line ended by Enter; the characters are not used and not echoed.
void ReadLn();
// Text cells of 8 x 16 pixels, column and row from 1; the text colour of echoed input.
void GotoXY(int column, int row);
int WhereX();
int WhereY();
void TextColor(int color);
// Line input with echo at the cursor, at most `maxLength` characters (0: to the end of the row).
// Nothing comes back when the line is not a number of that kind.
std::optional<long> ReadLnInteger(int maxLength = 0);
std::optional<double> ReadLnReal(int maxLength = 0);
// The line itself, in CP866 codes, echoed as above.
std::string ReadLnText(int maxLength = 0);
void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& sec100);
[[noreturn]] void Halt(int code);
// The exit code that closing the program's window gives.
void SetCloseExitCode(int code);

// ---- VGA hardware -------------------------------------------------------------------------------
// The video BIOS: the display-combination code (AL, 1Ah on a VGA) and the 16 palette registers
// with the border register.
std::uint8_t BiosDisplayCombination();
std::array<std::uint8_t, 17> BiosReadPaletteRegisters();
// I/O ports: 3C4h/3C5h sequencer, 3C7h/3C8h/3C9h DAC read index, write index and data,
// 3CEh/3CFh graphics controller. A word goes out as index (low byte) and data (high byte).
void OutPortB(std::uint16_t port, std::uint8_t value);
void OutPortW(std::uint16_t port, std::uint16_t value);
std::uint8_t InPortB(std::uint16_t port);
// Video memory at segment A000h, offset 80 * row + column byte.
std::uint8_t VideoRead(std::uint16_t offset);
void VideoWrite(std::uint16_t offset, std::uint8_t value);
// Waits for the start of the next vertical retrace (60 a second).
void WaitRetrace();

} // namespace dos
