#pragma once
// What the DOS stand-in needs from the machine it runs on: a clock, waits, keys, a speaker, a text
// console, the process end, and a view of the screen. SdlBackend shows a window on the real clock;
// HeadlessBackend runs tests on a virtual clock with scripted keys.
#include <cstdint>
#include <string_view>
#include <vector>

#include "dos/keys.h"
#include "dos/vga.h"

namespace dos {

class Surface;

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, hundredths = 0;
};

// Failures a backend can make the platform report (the headless backend's switches).
struct PlatformFaults {
    bool driverRegistration = false;
    bool fontRegistration = false;
    bool graphicsStart = false;
    bool notVga = false;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // The screen and VGA the backend shows; null detaches.
    virtual void attach(const Surface* screen, const Vga* vga) = 0;
    // Opens what shows the screen; false when there is none (the graphics start then fails).
    virtual bool openDisplay() { return true; }

    // Nanoseconds since the backend started.
    virtual std::uint64_t now() = 0;
    // Emulated cost of busy work (dos/pacing.h): the clock moves on by `ns`.
    virtual void spend(std::uint64_t ns) = 0;
    // The program waits `ns` (a delay); the frame is shown meanwhile.
    virtual void delay(std::uint64_t ns) = 0;
    // Waits for the start of the next vertical retrace, where the frame is shown.
    virtual void waitRetrace() = 0;

    // A key-pressed test: costs kKeyPollCostNs and appends the keys that have arrived to `out`.
    virtual void pollKeys(std::vector<KeyStroke>& out) = 0;
    // Blocks until at least one key has arrived and appends it to `out`.
    virtual void waitKey(std::vector<KeyStroke>& out) = 0;

    // The speaker: a square wave of `hz`, or silence for 0.
    virtual void tone(unsigned hz) = 0;
    // The text console (the lines a program writes before or without graphics).
    virtual void consoleWrite(std::string_view utf8) = 0;
    // The error output (standard error where there is one); by default the text console.
    virtual void errorWrite(std::string_view utf8) { consoleWrite(utf8); }
    virtual TimeOfDay timeOfDay() = 0;
    // Ends the program with `code`.
    [[noreturn]] virtual void exit(int code) = 0;
    // The exit code given when the user closes the program's window.
    virtual void setCloseExitCode(int) {}

    virtual PlatformFaults faults() const { return {}; }
    // Told of every DAC write through the data port.
    virtual void dacWritten(int, Rgb6) {}
};

} // namespace dos
