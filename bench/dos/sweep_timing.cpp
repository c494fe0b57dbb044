// Real time of a colour sweep pass like muxlab's title (467 x 69 steps: a pixel read, a write where
// the pixel is not blue, a key-pressed poll) in the SDL window, N passes; prints each pass in
// milliseconds, then the median. The emulated costs make a pass last about one second.
//   sweep_timing [N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    dos::SdlBackend backend("sweep timing");
    dos::Machine machine(backend);
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    if (dos::GraphResult() != dos::grOk) return 1;
    dos::SetFillStyle(dos::SolidFill, 1);
    dos::Bar(0, 0, 639, 479);
    dos::SetColor(15);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::OutTextXY(158, 303, "Студент:   Иванов Иван Иванович");
    dos::OutTextXY(158, 343, "Преподаватель: Петров Петр Петрович");
    std::vector<double> ms;
    for (int pass = 0; pass < runs; ++pass) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int column = 160; column <= 626; ++column)
            for (int row = 310; row <= 378; ++row) {
                if (dos::GetPixel(column, row) != 1) dos::PutPixel(column, row, 2 + pass % 14);
                if (dos::KeyPressed()) return 0;
            }
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        std::printf("%.1f\n", ms.back());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("sweep pass, median ms: %.1f  min: %.1f  max: %.1f  runs: %d\n", ms[ms.size() / 2],
                ms.front(), ms.back(), runs);
    dos::CloseGraph();
    return 0;
}
