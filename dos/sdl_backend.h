#pragma once
// The backend of the real programs: an SDL2 window showing the screen through the palette registers
// and the DAC, scaled by a whole number with nearest filtering (4:3 kept, the border colour around
// it), drawn through SDL's window surface, not OpenGL; only what changed is converted and sent. The
// clock is the real one; emulated costs are paid by sleeping in SDL's event wait, and a wait for a
// key, or a key-pressed poll with nothing else going on, sleeps there until an event comes.
#include <cstdint>
#include <string>
#include <vector>

#include "dos/backend.h"
#include "dos/sdl_speaker.h"
#include "dos/window_painter.h"

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;

namespace dos {

class SdlBackend : public Backend {
  public:
    // `speakerLinger`: how long the speaker's device stays open in silence (SdlSpeaker).
    explicit SdlBackend(std::string title, std::uint64_t speakerLinger = SdlSpeaker::kLinger);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void attach(const Surface* screen, const Vga* vga) override;
    // False when SDL finds no display to open a window on (it would fall back to an invisible one).
    bool openDisplay() override;
    std::uint64_t now() override;
    void spend(std::uint64_t ns) override;
    void delay(std::uint64_t ns) override;
    void waitRetrace() override;
    void pollKeys(std::vector<KeyStroke>& out) override;
    void waitKey(std::vector<KeyStroke>& out) override;
    void tone(unsigned hz) override;
    void consoleWrite(std::string_view utf8) override;
    void errorWrite(std::string_view utf8) override;
    TimeOfDay timeOfDay() override;
    [[noreturn]] void exit(int code) override;
    void setCloseExitCode(int code) override { closeExitCode_ = code; }

  private:
    static constexpr std::uint64_t kForever = ~std::uint64_t{0};

    void openWindow();
    bool tryOpenWindow();
    void shutdown();
    // Sends what changed of the screen to the window; `limited` keeps to one frame per retrace period.
    void present(bool limited);
    // A change of the screen or its colours that the window has not been sent yet.
    bool framePending() const;
    void handle(const SDL_Event& e);
    // Handles the events SDL holds; `pump` first fetches what the display has sent.
    void drainEvents(bool pump);
    // Sleeps in the event wait until `until` (ns on our clock; kForever for no end), or until a key
    // when `untilKey`; shows a held-back frame when its retrace is due.
    void waitUntil(std::uint64_t until, bool untilKey);
    // Adds `ns` of emulated work and sleeps when the program is a step ahead of the clock; true
    // when it read the clock to see.
    bool pace(std::uint64_t ns);
    // The clock that delays move: where the last delay brought it, unless the real clock has gone
    // further on than a sleep overshoots (a wait for a key, a long computation); then the real one.
    std::uint64_t programClock();

    std::string title_;
    SDL_Window* window_ = nullptr;
    bool videoUp_ = false;
    const Surface* screen_ = nullptr;
    const Vga* vga_ = nullptr;
    WindowPainter painter_;
    std::vector<PixelRect> painted_;
    std::vector<SDL_Rect> sent_;
    std::uint64_t shownVga_ = ~0ull, lastPresent_ = 0, lastPump_ = 0;
    bool repaint_ = false;

    std::uint64_t start_;
    std::uint64_t paced_ = 0; // where emulated work has brought the clock
    std::uint64_t nextClockCheck_ = 0;
    bool busy_ = true; // the program did more than poll keys since the last poll
    std::uint64_t pollScreenVersion_ = 0, pollVgaVersion_ = 0;
    std::vector<KeyStroke> arrived_;
    int closeExitCode_ = 0;

    SdlSpeaker speaker_;
};

} // namespace dos
