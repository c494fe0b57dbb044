// Waiting for the key after an extended key, in the real window's backend on SDL's dummy video
// driver: the program's polls sleep in SDL's event wait there, so the key must act as soon as it
// comes, not when another one follows it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "../key_waits.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "dummy_display.h"

namespace dos {
namespace {

using test::KeyWait;
using test::kKeyWaits;

// The event that SDL gives for a key of the waits: a key press, or typed text for a plain key.
void pushStroke(KeyStroke k) {
    if (k.extended || k == keys::Enter) {
        const SDL_Keycode sym = k == keys::Enter ? SDLK_RETURN
                                : k == keys::Up  ? SDLK_UP
                                : k == keys::F1  ? SDLK_F1
                                                 : SDLK_UNKNOWN;
        ASSERT_NE(sym, SDLK_UNKNOWN);
        pressKey(sym);
        return;
    }
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = static_cast<char>(k.code);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Sends the second key a little after the first, as a person types; should the program still wait
// a while after that, it sends a key of its own (which ends the wait) until the program is done, so
// that a failure fails instead of waiting for ever.
class SecondKey {
  public:
    static constexpr auto kAfter = std::chrono::milliseconds(50);
    static constexpr auto kPatience = std::chrono::seconds(2);
    static constexpr int kRescue = 'z';

    explicit SecondKey(KeyStroke key)
        : thread_([this, key] {
              std::this_thread::sleep_for(kAfter);
              pushStroke(key);
              std::unique_lock lock(mutex_);
              if (done_.wait_for(lock, kPatience, [this] { return finished_; })) return;
              rescued_ = true;
              while (!done_.wait_for(lock, std::chrono::milliseconds(100), [this] { return finished_; }))
                  pushStroke(keys::plain(kRescue));
          }) {}
    ~SecondKey() { finish(); }
    SecondKey(const SecondKey&) = delete;
    SecondKey& operator=(const SecondKey&) = delete;

    // The program is done waiting; true when it needed a key beyond the second.
    bool finish() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        if (thread_.joinable()) thread_.join();
        return rescued_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};

TEST(SdlKeyWaits, TheKeyAfterAnExtendedKeyActsAtOnce) {
    SdlBackend backend("sdl key waits test");
    Machine m(backend);
    ASSERT_TRUE(StartOnDummyDisplay());
    for (const KeyWait& w : kKeyWaits) {
        SCOPED_TRACE(w.name);
        Delay(1);
        pushStroke(w.first);
        SecondKey second(w.second);
        const std::vector<int> codes = runKeyWait(w, {SecondKey::kRescue});
        const bool rescued = second.finish();
        EXPECT_EQ(codes, w.codes);
        EXPECT_FALSE(rescued) << "the wait took its key only when another came after it";
        for (Delay(1); KeyPressed(); Delay(1))
            ReadKey();
    }
    CloseGraph();
}

} // namespace
} // namespace dos
