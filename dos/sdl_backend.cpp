#include "dos/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "common/codepage.h"
#include "dos/frame.h"
#include "dos/pacing.h"
#include "dos/surface.h"

namespace dos {
namespace {

constexpr std::uint64_t kMs = kNsPerMs;
constexpr std::uint64_t kFramePeriod = 1'000'000'000 / kRetraceHz;
// Emulated work is slept off in steps of a frame: the window shows no more often than that anyway.
constexpr std::uint64_t kPaceQuantum = kFramePeriod;
// The clock is read once per this much emulated work, not at every pixel or poll.
constexpr std::uint64_t kClockCheckStep = kMs;
// More than a delay's sleep overshoots: a program this far behind its clock has done other work.
constexpr std::uint64_t kOversleep = 50 * kMs;

std::uint64_t steadyNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// The keys that SDL reports as key presses rather than typed text, as they reach a DOS program.
struct KeyName {
    SDL_Keycode sdl;
    KeyStroke dos;
};
constexpr KeyName kKeyNames[] = {{SDLK_RETURN, keys::Enter},
                                 {SDLK_KP_ENTER, keys::Enter},
                                 {SDLK_ESCAPE, keys::Esc},
                                 {SDLK_BACKSPACE, keys::Backspace},
                                 {SDLK_TAB, keys::Tab},
                                 {SDLK_UP, keys::Up},
                                 {SDLK_DOWN, keys::Down},
                                 {SDLK_LEFT, keys::Left},
                                 {SDLK_RIGHT, keys::Right},
                                 {SDLK_HOME, keys::Home},
                                 {SDLK_END, keys::End},
                                 {SDLK_PAGEUP, keys::PageUp},
                                 {SDLK_PAGEDOWN, keys::PageDown},
                                 {SDLK_INSERT, keys::Insert},
                                 {SDLK_DELETE, keys::Delete},
                                 {SDLK_F11, keys::F11},
                                 {SDLK_F12, keys::F12}};
// The keypad with Num Lock off: the cursor keys printed on it, as the PC's keyboard gives them (with
// Num Lock on its digits come as typed text).
constexpr KeyName kKeypadKeys[] = {{SDLK_KP_8, keys::Up},     {SDLK_KP_2, keys::Down},
                                   {SDLK_KP_4, keys::Left},   {SDLK_KP_6, keys::Right},
                                   {SDLK_KP_7, keys::Home},   {SDLK_KP_1, keys::End},
                                   {SDLK_KP_9, keys::PageUp}, {SDLK_KP_3, keys::PageDown},
                                   {SDLK_KP_0, keys::Insert}, {SDLK_KP_PERIOD, keys::Delete}};
// F1 to F10 have consecutive scan codes, as SDL's key codes are.
static_assert(keys::F10.code - keys::F1.code == SDLK_F10 - SDLK_F1);

std::optional<KeyStroke> dosKey(SDL_Keycode k, Uint16 mod) {
    for (const KeyName& n : kKeyNames)
        if (n.sdl == k) return n.dos;
    if (!(mod & KMOD_NUM))
        for (const KeyName& n : kKeypadKeys)
            if (n.sdl == k) return n.dos;
    if (k >= SDLK_F1 && k <= SDLK_F10)
        return KeyStroke{static_cast<std::uint8_t>(keys::F1.code + (k - SDLK_F1)), true};
    return std::nullopt;
}

} // namespace

namespace {

// The libraries that SDL tries while it looks for a display may write to standard error (a Wayland
// client without its runtime folder, for one); while it looks, their output goes nowhere, so that
// what a program writes there is all there is.
class QuietErrors {
  public:
    QuietErrors() {
#if defined(__unix__) || defined(__APPLE__)
        std::fflush(stderr);
        saved_ = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
#endif
    }
    ~QuietErrors() {
#if defined(__unix__) || defined(__APPLE__)
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
#endif
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int saved_ = -1;
};

} // namespace

SdlBackend::SdlBackend(std::string title, std::uint64_t speakerLinger)
    : title_(std::move(title)), start_(steadyNs()), speaker_(speakerLinger) {}

SdlBackend::~SdlBackend() {
    shutdown();
}

void SdlBackend::shutdown() {
    speaker_.close();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoUp_) SDL_Quit();
    videoUp_ = false;
}

void SdlBackend::attach(const Surface* screen, const Vga* vga) {
    screen_ = screen;
    vga_ = vga;
}

std::uint64_t SdlBackend::now() {
    return steadyNs() - start_;
}

void SdlBackend::openWindow() {
    if (!tryOpenWindow()) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        std::exit(closeExitCode_);
    }
}

bool SdlBackend::openDisplay() {
    return tryOpenWindow();
}

bool SdlBackend::tryOpenWindow() {
    if (window_) return true;
    // The window surface, not a GPU renderer: no OpenGL stack is loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    {
        const QuietErrors quiet;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    }
    videoUp_ = true;
    // With no display SDL falls back to a driver that shows nothing; only asked for by name is it one.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_SetError("no display to open a window on");
        return false;
    }
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w / Surface::kWidth, (usable.h - 40) / Surface::kHeight));
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Surface::kWidth * scale, Surface::kHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, Surface::kWidth, Surface::kHeight);
    SDL_StartTextInput();
    repaint_ = true;
    return true;
}

bool SdlBackend::framePending() const {
    return screen_ && vga_ && (repaint_ || screen_->changed() || vga_->version() != shownVga_);
}

void SdlBackend::present(bool limited) {
    if (!window_ || !framePending()) return;
    const std::uint64_t t = now();
    if (limited && !repaint_ && t - lastPresent_ < kFramePeriod) return;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || ws->format->BytesPerPixel != 4) return;
    const auto lut = screenColours(*vga_);
    WindowPainter::Colours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = SDL_MapRGB(ws->format, static_cast<Uint8>(lut[i] >> 16), static_cast<Uint8>(lut[i] >> 8),
                                static_cast<Uint8>(lut[i]));
    if (repaint_) painter_.invalidate();
    if (SDL_LockSurface(ws) != 0) return;
    painter_.paint(*screen_, colours, {static_cast<std::uint32_t*>(ws->pixels), ws->w, ws->h, ws->pitch / 4},
                   painted_);
    SDL_UnlockSurface(ws);
    sent_.clear();
    for (const PixelRect& r : painted_)
        sent_.push_back({r.x, r.y, r.w, r.h});
    if (!sent_.empty()) SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
    shownVga_ = vga_->version();
    lastPresent_ = t;
    repaint_ = false;
}

void SdlBackend::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        exit(closeExitCode_);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
            repaint_ = true;
        break;
    case SDL_KEYDOWN: {
        if (e.key.keysym.mod & KMOD_ALT) break; // Alt combinations give nothing
        if (const auto key = dosKey(e.key.keysym.sym, e.key.keysym.mod)) arrived_.push_back(*key);
        break;
    }
    case SDL_TEXTINPUT: {
        if (SDL_GetModState() & KMOD_ALT) break;
        for (char c : lab::encodeFromUtf8(lab::CodePage::Cp866, e.text.text, '\0'))
            if (c != '\0') arrived_.push_back(keys::plain(static_cast<std::uint8_t>(c)));
        break;
    }
    default:
        break;
    }
}

void SdlBackend::drainEvents(bool pump) {
    openWindow();
    if (pump) {
        SDL_PumpEvents();
        lastPump_ = now();
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        handle(e);
}

void SdlBackend::waitUntil(std::uint64_t until, bool untilKey) {
    openWindow();
    bool slept = false;
    while (true) {
        present(true);
        speaker_.idle(now());
        if (untilKey && !arrived_.empty()) return;
        const std::uint64_t t = now();
        if (t >= until) break;
        std::uint64_t wake = until;
        if (framePending()) wake = std::min(wake, std::max(lastPresent_ + kFramePeriod, t + kMs));
        if (const auto due = speaker_.closeDue()) wake = std::min(wake, std::max(*due, t));
        SDL_Event e;
        if (wake == kForever) {
            if (SDL_WaitEvent(&e)) handle(e);
        } else if (wake - t >= kMs) {
            if (SDL_WaitEventTimeout(&e,
                                     static_cast<int>(std::min<std::uint64_t>((wake - t) / kMs, 1 << 30))))
                handle(e);
        } else {
            std::this_thread::sleep_for(std::chrono::nanoseconds(wake - t));
            continue;
        }
        // The wait has fetched what the display sent.
        lastPump_ = now();
        slept = true;
        drainEvents(false);
    }
    if (!slept) drainEvents(true);
}

bool SdlBackend::pace(std::uint64_t ns) {
    busy_ = true;
    paced_ += ns;
    if (paced_ < nextClockCheck_) return false;
    const std::uint64_t t = now();
    // Work that fell far behind (a long computation) does not make the program race afterwards.
    if (paced_ + 50 * kMs < t) paced_ = t;
    // Slept to the next whole millisecond: a wait for the rest of one would wake twice.
    if (paced_ > t + kPaceQuantum) waitUntil(t + (paced_ - t + kMs - 1) / kMs * kMs, false);
    nextClockCheck_ = paced_ + kClockCheckStep;
    return true;
}

void SdlBackend::spend(std::uint64_t ns) {
    pace(ns);
}

std::uint64_t SdlBackend::programClock() {
    const std::uint64_t t = now();
    if (paced_ + kOversleep < t) paced_ = t;
    return paced_;
}

void SdlBackend::delay(std::uint64_t ns) {
    busy_ = true;
    // From the program's clock: what the last sleep overshot comes off this one.
    paced_ = programClock() + ns;
    waitUntil(paced_, false);
    present(false);
}

void SdlBackend::waitRetrace() {
    busy_ = true;
    paced_ = nextRetrace(std::max(paced_, now()));
    waitUntil(paced_, false);
    present(false);
}

void SdlBackend::pollKeys(std::vector<KeyStroke>& out) {
    // A poll with nothing done since the last one (no drawing, no colour change, no pixel read, no
    // delay, no retrace, no clock read) and no tone sounding changes nothing by coming back: it
    // sleeps until a key.
    const bool idle = !busy_ && screen_ && vga_ && screen_->version() == pollScreenVersion_ &&
                      vga_->version() == pollVgaVersion_ && !speaker_.sounding();
    const bool clockRead = pace(kKeyPollCostNs);
    busy_ = false;
    if (screen_) pollScreenVersion_ = screen_->version();
    if (vga_) pollVgaVersion_ = vga_->version();
    if (arrived_.empty()) {
        if (idle)
            waitUntil(kForever, true);
        else if (clockRead && now() - lastPump_ > kPaceQuantum)
            drainEvents(true);
    }
    out.insert(out.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
}

void SdlBackend::waitKey(std::vector<KeyStroke>& out) {
    busy_ = true;
    waitUntil(kForever, true);
    out.insert(out.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
}

void SdlBackend::tone(unsigned hz) {
    // Stamped with the program's clock, the one delays move: a tone lasts the delays between its
    // changes, not what their sleeps overshot. A tone after silence starts from the real clock once
    // the device is open, so that neither the wait before it nor the device's opening counts in
    // its length.
    speaker_.prepare(hz);
    if (!speaker_.sounding()) paced_ = std::max(paced_, now());
    speaker_.tone(hz, programClock());
}

void SdlBackend::consoleWrite(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void SdlBackend::errorWrite(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

TimeOfDay SdlBackend::timeOfDay() {
    busy_ = true; // a loop that watches the clock between polls must not sleep until a key
    const auto t = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms / 10)};
}

void SdlBackend::exit(int code) {
    shutdown();
    std::exit(code);
}

} // namespace dos
