// The SDL window on SDL's dummy video driver: what the backend puts into the window's surface is the
// reference conversion of the screen, after a whole paint and after changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "dos/dos.h"
#include "dos/frame.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "dummy_display.h"

namespace dos {
namespace {

// The window surface against the reference, pixel by pixel, at scale 1 and with no margins.
void expectWindowShowsTheScreen(const Machine& m) {
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_Surface* ws = SDL_GetWindowSurface(window);
    ASSERT_NE(ws, nullptr);
    ASSERT_EQ(ws->w, Surface::kWidth);
    ASSERT_EQ(ws->h, Surface::kHeight);
    ASSERT_EQ(ws->format->BytesPerPixel, 4);
    std::vector<std::uint32_t> frame(Surface::kWidth * Surface::kHeight);
    convertFrame(m.screen, m.vga, frame.data());
    for (int y = 0; y < Surface::kHeight; ++y)
        for (int x = 0; x < Surface::kWidth; ++x) {
            const std::uint32_t px = static_cast<const std::uint32_t*>(
                ws->pixels)[static_cast<std::ptrdiff_t>(y) * ws->pitch / 4 + x];
            Uint8 r, g, b;
            SDL_GetRGB(px, ws->format, &r, &g, &b);
            const std::uint32_t shown = static_cast<std::uint32_t>(r) << 16 | g << 8 | b;
            if (shown != frame[static_cast<std::size_t>(y) * Surface::kWidth + x]) {
                ADD_FAILURE() << "window pixel (" << x << "," << y << ") is " << std::hex << shown
                              << ", the reference "
                              << frame[static_cast<std::size_t>(y) * Surface::kWidth + x];
                return;
            }
        }
}

TEST(SdlWindow, SurfaceHoldsTheScreenThroughItsColoursAfterEachRetrace) {
    SdlBackend backend("sdl window test");
    Machine m(backend);
    ASSERT_TRUE(StartOnDummyDisplay());
    SetFillStyle(SolidFill, 1);
    Bar(0, 0, 639, 479);
    SetColor(14);
    SetTextStyle(TriplexFont, HorizDir, 4);
    OutTextXY(20, 30, "Проверка");
    WaitRetrace();
    expectWindowShowsTheScreen(m);

    PutPixel(639, 479, 4);
    SetFillStyle(SolidFill, 2);
    Bar(100, 200, 300, 210);
    WaitRetrace();
    expectWindowShowsTheScreen(m);

    // A DAC entry that a palette register selects changes the whole picture.
    OutPortB(kDacWriteIndex, 1);
    for (std::uint8_t v : {10, 20, 30})
        OutPortB(kDacData, v);
    WaitRetrace();
    expectWindowShowsTheScreen(m);
    CloseGraph();
}

} // namespace
} // namespace dos
