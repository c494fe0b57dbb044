#pragma once
// A fresh DOS machine on the headless backend for each muxlab test case, with the program's
// global state back at its start values.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dos/dos.h"
#include "dos/headless_backend.h"
#include "dos/machine.h"
#include "muxlab/menu_screen.h"
#include "muxlab/pal_fade.h"
#include "muxlab/shell.h"

namespace muxlab::test {

class MuxTest : public ::testing::Test {
protected:
    explicit MuxTest(dos::PlatformFaults faults = {}) : backend(faults), m(backend) {
        LastKey = 0;
        LeftToMenu = false;
    }

    // The palette unit's start-up and the graphics start, as the program block does them.
    void StartGraphics() {
        DetectVga();
        int driver = dos::Detect, mode = 0;
        dos::InitGraph(driver, mode, "");
        ASSERT_EQ(dos::GraphResult(), dos::grOk);
    }

    // Runs `body` until it returns (nothing) or ends the program (its exit code).
    static std::optional<int> ExitCodeOf(const std::function<void()>& body) {
        try {
            body();
        } catch (const dos::ExitRequest& e) {
            return e.code;
        }
        return std::nullopt;
    }

    int Pixel(int x, int y) const { return m.screen.get(x, y); }

    // The colour of the frame of menu item k along its whole outline, or -1 where it is not one colour.
    int FrameColour(int item) const {
        const int dy = kFrameStep * (item - 1);
        const int top = kFrameTop + dy, bottom = kFrameBottom + dy;
        const int c = Pixel(kFrameLeft, top);
        for (int x = kFrameLeft; x <= kFrameRight; ++x)
            if (Pixel(x, top) != c || Pixel(x, bottom) != c) return -1;
        for (int y = top; y <= bottom; ++y)
            if (Pixel(kFrameLeft, y) != c || Pixel(kFrameRight, y) != c) return -1;
        return c;
    }
    // The item whose frame is white; 0 when none or more than one is.
    int FramedItem() const {
        int found = 0;
        for (int k = 1; k <= kMenuItems; ++k)
            if (FrameColour(k) == White) found = found ? -1 : k;
        return found < 0 ? 0 : found;
    }

    dos::HeadlessBackend backend;
    dos::Machine m;
};

} // namespace muxlab::test
