#include "dos/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
constexpr std::uint64_t kPaceQuantum = 4 * kMs;    // emulated work is slept off in steps of this
constexpr std::uint64_t kIdlePollWait = 100 * kMs; // a key-pressed poll with nothing done since the last one
constexpr std::uint64_t kFramePeriod = 1'000'000'000 / kRetraceHz;

std::uint64_t steadyNs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

// The scan code of a key that reaches a DOS program as 0 and a second code; 0 when it gives none.
std::uint8_t extendedCode(SDL_Keycode k) {
    switch (k) {
    case SDLK_UP:
        return 72;
    case SDLK_DOWN:
        return 80;
    case SDLK_LEFT:
        return 75;
    case SDLK_RIGHT:
        return 77;
    case SDLK_HOME:
        return 71;
    case SDLK_END:
        return 79;
    case SDLK_PAGEUP:
        return 73;
    case SDLK_PAGEDOWN:
        return 81;
    case SDLK_INSERT:
        return 82;
    case SDLK_DELETE:
        return 83;
    case SDLK_F11:
        return 133;
    case SDLK_F12:
        return 134;
    default:
        return (k >= SDLK_F1 && k <= SDLK_F10) ? static_cast<std::uint8_t>(59 + (k - SDLK_F1)) : 0;
    }
}

// Plain keys that SDL reports as key presses rather than typed text.
std::uint8_t controlCode(SDL_Keycode k) {
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    default:
        return 0;
    }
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

SdlBackend::SdlBackend(std::string title) : title_(std::move(title)), start_(steadyNs()) {}

SdlBackend::~SdlBackend() {
    shutdown();
}

void SdlBackend::shutdown() {
    if (audio_) SDL_CloseAudioDevice(audio_);
    audio_ = 0;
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

void SdlBackend::present(bool force, bool limited) {
    openWindow();
    if (!screen_ || !vga_) return;
    const std::uint64_t t = now();
    const bool changed = screen_->version() != shownScreen_ || vga_->version() != shownVga_;
    if (!force && !repaint_ && !changed) return;
    if (limited && !repaint_ && t - lastPresent_ < kFramePeriod) return;
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    const auto lut = screenColours(*vga_);
    std::array<std::uint32_t, 17> mapped{};
    for (int i = 0; i < 17; ++i)
        mapped[i] = SDL_MapRGB(ws->format, static_cast<Uint8>(lut[i] >> 16), static_cast<Uint8>(lut[i] >> 8),
                               static_cast<Uint8>(lut[i]));
    const int scale = std::max(1, std::min(ws->w / Surface::kWidth, ws->h / Surface::kHeight));
    const int w = Surface::kWidth * scale, h = Surface::kHeight * scale;
    const int ox = std::max(0, (ws->w - w) / 2), oy = std::max(0, (ws->h - h) / 2);
    // The border (overscan) colour around the picture.
    const SDL_Rect margins[4] = {{0, 0, ws->w, oy},
                                 {0, oy + h, ws->w, ws->h - oy - h},
                                 {0, oy, ox, h},
                                 {ox + w, oy, ws->w - ox - w, h}};
    for (const SDL_Rect& r : margins)
        if (r.w > 0 && r.h > 0) SDL_FillRect(ws, &r, mapped[16]);
    if (ws->format->BytesPerPixel == 4 && SDL_LockSurface(ws) == 0) {
        row_.resize(static_cast<std::size_t>(w));
        const int rows = std::min(h, ws->h - oy), cols = std::min(w, ws->w - ox);
        for (int sy = 0; sy < Surface::kHeight; ++sy) {
            const std::uint8_t* src = screen_->row(sy);
            for (int sx = 0; sx < Surface::kWidth; ++sx)
                std::fill_n(row_.data() + sx * scale, scale, mapped[src[sx] & 15]);
            for (int k = 0; k < scale; ++k) {
                const int dy = sy * scale + k;
                if (dy >= rows) break;
                auto* dst =
                    reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(ws->pixels) +
                                                     static_cast<std::ptrdiff_t>(oy + dy) * ws->pitch) +
                    ox;
                std::copy_n(row_.data(), cols, dst);
            }
        }
        SDL_UnlockSurface(ws);
    }
    SDL_UpdateWindowSurface(window_);
    shownScreen_ = screen_->version();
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
        if (const std::uint8_t c = controlCode(e.key.keysym.sym))
            arrived_.push_back(keys::plain(c));
        else if (const std::uint8_t s = extendedCode(e.key.keysym.sym))
            arrived_.push_back({s, true});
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

void SdlBackend::pumpEvents() {
    openWindow();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    lastPump_ = now();
}

void SdlBackend::waitUntil(std::uint64_t until, bool untilKey) {
    openWindow();
    while (true) {
        present(false, true);
        if (untilKey && !arrived_.empty()) return;
        const std::uint64_t t = now();
        if (t >= until) break;
        const std::uint64_t left = until - t;
        SDL_Event e;
        if (left >= kMs) {
            if (SDL_WaitEventTimeout(&e, static_cast<int>(left / kMs))) handle(e);
        } else {
            std::this_thread::sleep_for(std::chrono::nanoseconds(left));
        }
        while (SDL_PollEvent(&e))
            handle(e);
    }
    pumpEvents();
}

void SdlBackend::spend(std::uint64_t ns) {
    busy_ = true;
    const std::uint64_t t = now();
    // Work that fell far behind (a long computation) does not make the program race afterwards.
    if (paced_ + 50 * kMs < t) paced_ = t;
    paced_ += ns;
    if (paced_ > t + kPaceQuantum) waitUntil(paced_, false);
}

void SdlBackend::delay(std::uint64_t ns) {
    busy_ = true;
    paced_ = std::max(paced_, now()) + ns;
    waitUntil(paced_, false);
    present(false, false);
}

void SdlBackend::waitRetrace() {
    busy_ = true;
    paced_ = nextRetrace(std::max(paced_, now()));
    waitUntil(paced_, false);
    present(true, false);
}

void SdlBackend::pollKeys(std::vector<KeyStroke>& out) {
    const bool idle = !busy_ && screen_ && screen_->version() == pollScreenVersion_;
    spend(kKeyPollCostNs);
    busy_ = false;
    if (screen_) pollScreenVersion_ = screen_->version();
    if (arrived_.empty()) {
        if (idle) {
            present(false, false);
            waitUntil(now() + kIdlePollWait, true);
        } else if (now() - lastPump_ > kMs) {
            pumpEvents();
        }
    }
    out.insert(out.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
}

void SdlBackend::waitKey(std::vector<KeyStroke>& out) {
    busy_ = true;
    present(false, false);
    while (arrived_.empty()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 1000)) handle(e);
        while (SDL_PollEvent(&e))
            handle(e);
        present(false, false);
    }
    out.insert(out.end(), arrived_.begin(), arrived_.end());
    arrived_.clear();
}

void SdlBackend::audioCallback(void* self, std::uint8_t* stream, int len) {
    auto* b = static_cast<SdlBackend*>(self);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int n = len / 2;
    const unsigned hz = b->hz_.load();
    for (int i = 0; i < n; ++i) {
        if (hz == 0) {
            out[i] = 0;
            continue;
        }
        b->phase_ += static_cast<double>(hz) / b->sampleRate_;
        if (b->phase_ >= 1.0) b->phase_ -= 1.0;
        out[i] = b->phase_ < 0.5 ? 4000 : -4000;
    }
}

void SdlBackend::tone(unsigned hz) {
    hz_ = hz;
    if (hz == 0 || audio_ || audioFailed_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        audioFailed_ = true;
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlBackend::audioCallback;
    want.userdata = this;
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_) {
        audioFailed_ = true;
        return;
    }
    sampleRate_ = have.freq;
    SDL_PauseAudioDevice(audio_, 0);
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
