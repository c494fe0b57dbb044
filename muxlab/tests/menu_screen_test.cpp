// The menu screen and its key loop: the frame, its moves, the line style it leaves, the ways out.
#include <string>
#include <vector>

#include "dos/image_diff.h"
#include "mux_test.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;
using Keys = std::vector<dos::KeyStroke>;

class MenuTest : public MuxTest {
  protected:
    MenuTest() { StartGraphics(); }
};

TEST(MenuKeysTest, CursorKeysAndTheirLettersMoveTheFrameWithoutWrapping) {
    // The second codes of Up and Down are 72 and 80, the same numbers as the letters H and P, so
    // the letters move the frame as well.
    const auto H = plain('H'), P = plain('P');
    struct Case {
        Keys keys;
        int framed;
    };
    // Moves past an end are dropped, not saved up: four Downs stop at item 4 and one Up then gives
    // 3.
    const Case cases[] = {
        {{}, 1},
        {{Down}, 2},
        {{P}, 2},
        {{Down, Down, Down}, 4},
        {{P, P, P, P, P}, 4},
        {{Up}, 1},
        {{Down, Up}, 1},
        {{P, P, H}, 2},
        {{Down, Down, Down, Down, Up}, 3},
        {{plain('x'), Left, Space, Down}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys.size()) + " keys, framed " + std::to_string(c.framed));
        Lab lab;
        lab.StartGraphics();
        Keys keys = c.keys;
        // Ends the loop with exit code 1; the frame is read off the screen afterwards.
        keys.push_back(Esc);
        EXPECT_EQ(lab.RunMenu(keys), 1);
        EXPECT_EQ(lab.FramedItem(), c.framed);
    }
}

TEST(MenuKeysTest, FrameOnEachItem) {
    for (int item = 1; item <= kMenuItems; ++item) {
        Lab lab;
        lab.StartGraphics();
        // The frame starts on item 1, so item - 1 Downs reach the item.
        Keys keys(static_cast<std::size_t>(item - 1), Down);
        keys.push_back(Esc);
        lab.RunMenu(keys);
        lab.backend.snapshot("muxlab_menu_item" + std::to_string(item));
        EXPECT_EQ(lab.FramedItem(), item);
    }
}

// Each pair of runs differs only in the extra keys at the end of the menu. The screen's version is
// compared as well as the pixels, since drawing the same frame again would leave equal pixels.
TEST(MenuKeysTest, UpOnTheFirstAndDownOnTheLastItemRedrawNothing) {
    struct Case {
        Keys base, extra;
    };
    for (const Case& c : {Case{{}, {Up, Up}}, Case{{Down, Down, Down}, {Down, plain('P')}}}) {
        std::uint64_t versions[2];
        std::vector<std::uint8_t> frames[2];
        for (int withExtra = 0; withExtra < 2; ++withExtra) {
            Lab lab;
            lab.StartGraphics();
            Keys keys = c.base;
            if (withExtra) keys.insert(keys.end(), c.extra.begin(), c.extra.end());
            keys.push_back(Esc);
            lab.RunMenu(keys);
            versions[withExtra] = lab.m.screen.version();
            frames[withExtra] = lab.backend.frame();
        }
        EXPECT_EQ(versions[1], versions[0]) << "a key at the end of the menu drew something";
        EXPECT_EQ(dos::describeFrameDifference(frames[1], frames[0]), "");
    }
}

TEST_F(MenuTest, BorderIsTwoPixelsAtFirstAndThreeAfterTheThickFrame) {
    // "Краткая теория" and its Esc bring the menu back, drawn now in the three-pixel style of the frame.
    Press({Down, Enter, Esc, Esc});
    // Called apart from the key loop so that the border can be looked at before a frame has set
    // the thick style.
    MenuScreen();
    for (int x : {0, 1, 638, 639})
        EXPECT_EQ(Pixel(x, 240), White) << x;
    EXPECT_EQ(Pixel(2, 240), Blue);
    EXPECT_EQ(Pixel(637, 240), Blue);
    // Item 2 opens the viewer, the first Esc closes it and the second ends the program from the
    // menu drawn anew.
    EXPECT_EQ(ExitCodeOf(MenuKeyLoop), 1);
    for (int x : {0, 1, 2, 637, 638, 639})
        EXPECT_EQ(Pixel(x, 240), White) << x;
    for (int y : {0, 1, 2, 477, 478, 479})
        EXPECT_EQ(Pixel(320, y), White) << y;
    EXPECT_EQ(Pixel(3, 240), Blue);
    EXPECT_EQ(Pixel(636, 240), Blue);
    EXPECT_EQ(m.graph.lineThickness(), dos::ThickWidth) << "the thick style stays in effect";
}

TEST(MenuKeysTest, AViewerItemBringsTheMenuBackWithTheFrameOnItemOne) {
    for (int item : {2, 3}) {
        SCOPED_TRACE(item);
        Lab lab;
        lab.StartGraphics();
        Keys keys(static_cast<std::size_t>(item - 1), Down);
        // The first Esc leaves the viewer, the second the menu.
        keys.insert(keys.end(), {Enter, Esc, Esc});
        EXPECT_EQ(lab.RunMenu(keys), 1);
        // Menu, viewer and menu again, each between a fade-out and a fade-in.
        EXPECT_EQ(lab.backend.retraces().size(), 6u * 33);
        EXPECT_EQ(lab.FramedItem(), 1);
    }
}

TEST_F(MenuTest, FirstItemLeavesTheKeyLoop) {
    // No exit code: the loop returns with the graphics still on, and the caller can go on to the
    // first item.
    EXPECT_EQ(RunMenu({Enter}), std::nullopt);
    EXPECT_TRUE(m.graphicsOn);
}

TEST(MenuKeysTest, EscAndTheExitItemCloseTheGraphicsWithExitCodeOne) {
    // Esc on the first item, Esc on another item, and Enter on the last.
    for (const Keys& keys : {Keys{Esc}, Keys{Down, Down, Esc}, Keys{Down, Down, Down, Enter}}) {
        Lab lab;
        lab.StartGraphics();
        EXPECT_EQ(lab.RunMenu(keys), 1);
        EXPECT_FALSE(lab.m.graphicsOn);
        // The loop took every key, so it did not end early on one of the Downs.
        EXPECT_TRUE(lab.backend.scriptDone());
    }
}

} // namespace
} // namespace muxlab::test
