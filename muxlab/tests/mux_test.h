#pragma once
// One DOS machine on the headless backend with muxlab's global state back at its start values,
// and the helpers the muxlab tests share.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "dos/dos.h"
#include "dos/headless_backend.h"
#include "dos/machine.h"
#include "muxlab/menu_screen.h"
#include "muxlab/pal_fade.h"
#include "muxlab/shell.h"

namespace muxlab::test {

// The headless backend with hooks: at every tone the program starts, at every retrace wait, and
// once when the program polls for a key with the script used up (the hook may script more keys).
class WatchedBackend : public dos::HeadlessBackend {
  public:
    using HeadlessBackend::HeadlessBackend;
    std::function<void(unsigned hz)> onTone;
    std::function<void()> onRetrace, onScriptDone;

    void tone(unsigned hz) override {
        HeadlessBackend::tone(hz);
        if (onTone) onTone(hz);
    }
    void waitRetrace() override {
        if (onRetrace) onRetrace();
        HeadlessBackend::waitRetrace();
    }
    void pollKeys(std::vector<dos::KeyStroke>& out) override {
        if (scriptDone() && onScriptDone) std::exchange(onScriptDone, nullptr)();
        HeadlessBackend::pollKeys(out);
    }
};

class Lab {
  public:
    explicit Lab(dos::PlatformFaults faults = {}) : backend(faults), m(backend) {
        LastKey = 0;
        LeftToMenu = false;
        Random.setSeed(0);
    }

    // The palette unit's start-up and the graphics start, as the program block does them.
    void StartGraphics() {
        DetectVga();
        int driver = dos::Detect, mode = 0;
        dos::InitGraph(driver, mode, "");
        ASSERT_EQ(dos::GraphResult(), dos::grOk);
    }

    void Press(const std::vector<dos::KeyStroke>& keys) {
        for (const auto& k : keys)
            backend.press(k);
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

    // The menu screen and its key loop on `keys`.
    std::optional<int> RunMenu(const std::vector<dos::KeyStroke>& keys) {
        Press(keys);
        return ExitCodeOf([] {
            MenuScreen();
            MenuKeyLoop();
        });
    }

    int Pixel(int x, int y) const { return m.screen.get(x, y); }

    // The colour of the frame of menu item k, or -1 where it is not one colour: its whole outline,
    // or only its two sides (neighbouring frames share their top and bottom lines).
    int FrameColour(int item, bool sidesOnly = false) const {
        const int dy = kFrameStep * (item - 1);
        const int top = kFrameTop + dy, bottom = kFrameBottom + dy, margin = sidesOnly ? 2 : 0;
        const int c = Pixel(kFrameLeft, top + margin);
        if (!sidesOnly)
            for (int x = kFrameLeft; x <= kFrameRight; ++x)
                if (Pixel(x, top) != c || Pixel(x, bottom) != c) return -1;
        for (int y = top + margin; y <= bottom - margin; ++y)
            if (Pixel(kFrameLeft, y) != c || Pixel(kFrameRight, y) != c) return -1;
        return c;
    }
    // The one item whose frame is white all round, the others' sides being blue; 0 otherwise.
    int FramedItem() const {
        int found = 0;
        for (int k = 1; k <= kMenuItems; ++k) {
            const int c = FrameColour(k, true);
            if (c == White && FrameColour(k) == White && !found)
                found = k;
            else if (c != Blue)
                return 0;
        }
        return found;
    }

    WatchedBackend backend;
    dos::Machine m;
};

class MuxTest : public ::testing::Test, public Lab {
  protected:
    explicit MuxTest(dos::PlatformFaults faults = {}) : Lab(faults) {}
};

} // namespace muxlab::test
