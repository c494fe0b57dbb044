// Real time of muxlab's fades in the SDL window: the menu screen is drawn (between a fade-out and
// a fade-in), then FadeOut + FadeIn are timed N times, each pair starting just after a retrace.
// Prints one line per pair in milliseconds, then the median; a pair is 66 display frames.
//   muxlab_fade_timing [N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "muxlab/menu_screen.h"
#include "muxlab/pal_fade.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    dos::SdlBackend backend("muxlab fades");
    dos::Machine machine(backend);
    muxlab::DetectVga();
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    if (dos::GraphResult() != dos::grOk) {
        std::printf("Graphics init error: %s\n", dos::GraphErrorMsg(driver).c_str());
        return 1;
    }
    muxlab::MenuScreen();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        dos::WaitRetrace();
        const auto t0 = std::chrono::steady_clock::now();
        muxlab::FadeOut();
        muxlab::FadeIn();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        std::printf("%.1f\n", ms.back());
    }
    std::sort(ms.begin(), ms.end());
    std::printf(
        "FadeOut + FadeIn, median ms: %.1f  min: %.1f  max: %.1f  runs: %d  (66 frames at 60 Hz: 1100.0)\n",
        ms[ms.size() / 2], ms.front(), ms.back(), runs);
    dos::CloseGraph();
    return 0;
}
