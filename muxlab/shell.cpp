/*
 * Starts the graphics system, shows the title once, then cycles through the menu, parts 1-2 and
 * parts 3-4 until something ends the program. Keys reach the screens through the shared LastKey,
 * which the next read overwrites, and LeftToMenu carries the outcome of MuxPart back to the loop.
 */
#include "muxlab/shell.h"

#include "dos/dos.h"
#include "muxlab/menu_screen.h"
#include "muxlab/pal_fade.h"
#include "muxlab/title_screen.h"

namespace muxlab {

std::uint8_t LastKey = 0;
bool LeftToMenu = false;
dos::RunTimeRandom Random;

namespace {
int graphDriver = dos::Detect; // after a failed start: its error code
int graphMode = 0;             // filled in by the start, never read
int startResult = dos::grOk;
} // namespace

void GraphAbort(std::string_view name) {
    dos::Write(name);
    dos::Write(":");
    dos::WriteLn(dos::GraphErrorMsg(dos::GraphResult()));
    dos::Halt(1);
}

void ReadCode() {
    while (!dos::KeyPressed()) {
    }
    LastKey = dos::ReadKey();
}

void WaitKey() {
    ReadCode();
    // The second code is already queued behind the 0; left unread, it would pass for the next key
    // press.
    if (LastKey == 0) LastKey = dos::ReadKey();
}

void Tone(unsigned hz, unsigned ms) {
    dos::Sound(hz);
    dos::Delay(ms);
    dos::NoSound();
}

std::string NumToStr(std::int32_t n) {
    return std::to_string(n);
}

void RunLab() {
    DetectVga();
    if (dos::RegisterBGIdriver() < 0) GraphAbort("EGA/VGA");
    if (dos::RegisterBGIfont() < 0) GraphAbort("Triplex");
    graphDriver = dos::Detect;
    dos::InitGraph(graphDriver, graphMode, "");
    startResult = dos::GraphResult();
    if (startResult != dos::grOk) {
        dos::WriteLn("Graphics init error: " + dos::GraphErrorMsg(graphDriver));
        dos::Halt(1);
    }
    TitleScreen();
    for (;;) {
        MenuScreen();
        MuxPart();
        // The loop never clears LeftToMenu itself, so MuxPart has to leave it right on every pass.
        if (!LeftToMenu) ShiftPart();
    }
}

} // namespace muxlab
