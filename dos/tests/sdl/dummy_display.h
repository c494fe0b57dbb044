#pragma once
// The graphics started on SDL's dummy video driver, where the SDL backend opens a window with no
// display behind it, and key presses pushed into SDL's queue as the display would send them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "dos/dos.h"

namespace dos {

inline ::testing::AssertionResult StartOnDummyDisplay() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    if (GraphResult() == grOk) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << SDL_GetError();
}

inline void pressKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

} // namespace dos
