/*
 * Walks through the screens of parts 3 and 4 in one graphics session and snapshots each for
 * viewing by eye; the only checks are that the interactive pieces stop for a key. Nothing resets
 * the screen between pieces, so their order shapes the pictures.
 */
#include "muxlab/closing_screen.h"
#include "muxlab/shift_demo.h"
#include "muxlab/shift_intro.h"
#include "muxlab/shift_part.h"
#include "muxlab/shift_tasks.h"
#include "shift_test.h"

namespace muxlab::test {
namespace {
using namespace dos::keys;

TEST_F(ShiftTest, LookAll) {
    ShiftIntro(3);
    Snap("look_intro3");
    ShiftIntro(4);
    Snap("look_intro4");
    Press({Enter});
    EXPECT_TRUE(UntilScriptEnds([] { ShiftDemo(3); }));
    Snap("look_demo3");
    Press({Enter});
    EXPECT_TRUE(UntilScriptEnds([] { ShiftDemo(4); }));
    Snap("look_demo4");
    // The earlier call was unwound at its final wait, so ShiftDemo starts afresh and this Enter
    // chooses the mode again.
    backend.press(Enter);
    EXPECT_TRUE(UntilScriptEnds([] { ShiftDemo(4); }));
    Snap("look_demo4_end");
    EXPECT_TRUE(UntilScriptEnds([] { TaskPrompt(); }));
    Snap("look_prompt");
    backend.type("4");
    EXPECT_TRUE(UntilScriptEnds([] { Task3(); }));
    Snap("look_task3");
    backend.type("123");
    EXPECT_TRUE(UntilScriptEnds([] { Task4(); }));
    Snap("look_task4");
    EXPECT_TRUE(UntilScriptEnds([] { ClosingScreen(); }));
    Snap("look_closing");
}

} // namespace
} // namespace muxlab::test
