#pragma once
// The backend of the real programs: an SDL2 window showing the screen through the palette registers
// and the DAC, scaled by a whole number with nearest filtering (4:3 kept, the border colour around
// it), drawn through SDL's window surface, not OpenGL. The clock is the real one; emulated costs are
// paid by sleeping in SDL's event wait, and so is every wait for a key: no core is kept spinning.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "dos/backend.h"

struct SDL_Window;
union SDL_Event;

namespace dos {

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(std::string title);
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
    void openWindow();
    bool tryOpenWindow();
    void shutdown();
    // Shows the frame when it changed (or always with `force`); `limited` keeps to one frame per retrace
    // period.
    void present(bool force, bool limited);
    void handle(const SDL_Event& e);
    void pumpEvents();
    // Sleeps in the event wait until `until` (ns on our clock), or until a key when `untilKey`.
    void waitUntil(std::uint64_t until, bool untilKey);
    static void audioCallback(void* self, std::uint8_t* stream, int len);

    std::string title_;
    SDL_Window* window_ = nullptr;
    bool videoUp_ = false;
    const Surface* screen_ = nullptr;
    const Vga* vga_ = nullptr;
    std::uint64_t shownScreen_ = ~0ull, shownVga_ = ~0ull, lastPresent_ = 0, lastPump_ = 0;
    bool repaint_ = false;
    std::vector<std::uint32_t> row_;

    std::uint64_t start_;
    std::uint64_t paced_ = 0; // where emulated work has brought the clock
    bool busy_ = true;
    std::uint64_t pollScreenVersion_ = 0;
    std::vector<KeyStroke> arrived_;
    int closeExitCode_ = 0;

    std::uint32_t audio_ = 0;
    bool audioFailed_ = false;
    std::atomic<unsigned> hz_{0};
    double phase_ = 0;
    int sampleRate_ = 44100;
};

} // namespace dos
