// Key presses from SDL as a DOS program reads them, on SDL's dummy video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "dummy_display.h"

namespace dos {
namespace {

// The codes the program reads, until none is waiting.
std::vector<int> codesWaiting() {
    std::vector<int> codes;
    // A delay before each poll: a poll right after one that found nothing changed waits for a key.
    for (Delay(1); KeyPressed(); Delay(1))
        codes.push_back(ReadKey());
    return codes;
}

TEST(SdlKeys, CursorKeysOnTheKeypadWithNumLockOff) {
    SdlBackend backend("sdl keys test");
    Machine m(backend);
    ASSERT_TRUE(StartOnDummyDisplay());
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {SDLK_UP, KMOD_NONE, {0, 72}},
        {SDLK_KP_8, KMOD_NONE, {0, 72}},
        {SDLK_KP_2, KMOD_NONE, {0, 80}},
        {SDLK_KP_4, KMOD_NONE, {0, 75}},
        {SDLK_KP_6, KMOD_NONE, {0, 77}},
        {SDLK_KP_7, KMOD_NONE, {0, 71}},
        {SDLK_KP_1, KMOD_NONE, {0, 79}},
        {SDLK_KP_9, KMOD_NONE, {0, 73}},
        {SDLK_KP_3, KMOD_NONE, {0, 81}},
        {SDLK_KP_0, KMOD_NONE, {0, 82}},
        {SDLK_KP_PERIOD, KMOD_NONE, {0, 83}},
        {SDLK_KP_ENTER, KMOD_NONE, {13}},
        {SDLK_KP_ENTER, KMOD_NUM, {13}},
        // With Num Lock on the keypad types its digits, which come as text, not as this press.
        {SDLK_KP_8, KMOD_NUM, {}},
        {SDLK_KP_2, KMOD_NUM, {}},
        {SDLK_KP_5, KMOD_NONE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        SCOPED_TRACE(c.mod);
        pressKey(c.sym, c.mod);
        EXPECT_EQ(codesWaiting(), c.codes);
    }
    CloseGraph();
}

} // namespace
} // namespace dos
