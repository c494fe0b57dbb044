#pragma once
// The graphics started on SDL's dummy video driver, where the SDL backend opens a window with no
// display behind it.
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

} // namespace dos
