// The way through parts 3 and 4: which screen follows which key, Part4Reached, the fades of the
// introductions, and the closing screen.
#include <algorithm>
#include <vector>

#include "muxlab/closing_screen.h"
#include "muxlab/shift_intro.h"
#include "muxlab/shift_part.h"
#include "shift_test.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;
using S = ShiftStage;

// The stages a run goes through from the part 3 introduction until it is done or waits for a key
// that the script does not hold.
std::vector<S> Trace(ShiftRun& run) {
    // Declared outside the lambda so that the stages gathered so far survive when ScriptEnded
    // unwinds the loop.
    std::vector<S> seen;
    S stage = S::Part3Intro;
    UntilScriptEnds([&] {
        for (;;) {
            // Noted before the step runs, so a stage that is still waiting for a key when the
            // script ends is the last entry. A run that finishes ends in Done instead, which is
            // why the result of UntilScriptEnds is not needed.
            seen.push_back(stage);
            if (stage == S::Done) return;
            stage = run.Step(stage);
        }
    });
    return seen;
}

// One walk: `keys` is the whole script, and `stages` is what Trace must return for it, including
// the last stage, which either is Done or finds no key left.
struct FlowCase {
    const char* name;
    std::vector<dos::KeyStroke> keys;
    std::vector<S> stages;
};

TEST(ShiftFlowTest, ScreensFollowTheirKeys) {
    const auto a = plain('a');
    // An introduction takes one key, a demonstration two: one for its mode and one to leave it at
    // the end. In the first case a, a, Enter, Backspace thus passes the introduction, the
    // demonstration and the task 3 prompt, and the Esc after them is the part 4 introduction's.
    const FlowCase cases[] = {
        {"after an Esc back from part 4 the part 3 demonstration leads straight to part 4",
         {a, a, Enter, Backspace, Esc, a, a, Enter, a, a, Enter, Backspace, Backspace},
         {S::Part3Intro, S::Part3Demo, S::Task3Prompt, S::Part4Intro, S::Part3Intro, S::Part3Demo,
          S::Part4Intro, S::Part4Demo, S::Task4Prompt, S::Closing, S::Done}},
        {"Esc after part 3 goes on as Enter; Esc at the task 3 prompt goes back to the demonstration",
         {a, a, Esc, plain('x'), Left, Esc, a, Enter, Enter},
         {S::Part3Intro, S::Part3Demo, S::Task3Prompt, S::Part3Demo, S::Task3Prompt, S::Task3}},
        {"Esc at the task 4 prompt goes to the part 4 introduction, Esc there to part 3's",
         {a, a, Enter, Backspace, a, a, Enter, Esc, Esc},
         {S::Part3Intro, S::Part3Demo, S::Task3Prompt, S::Part4Intro, S::Part4Demo, S::Task4Prompt,
          S::Part4Intro, S::Part3Intro}},
        {"Enter at the task 4 prompt starts task 4",
         {a, a, Enter, Backspace, a, a, Enter, Enter},
         {S::Part3Intro, S::Part3Demo, S::Task3Prompt, S::Part4Intro, S::Part4Demo, S::Task4Prompt,
          S::Task4}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        lab.StartGraphics();
        lab.Press(c.keys);
        ShiftRun run;
        const std::vector<S> seen = Trace(run);
        EXPECT_EQ(seen, c.stages);
        // The stages alone would not show a key left over at the last one.
        EXPECT_TRUE(lab.backend.scriptDone());
        // Only the introductions fade: out and in, 33 frames each.
        const auto intros = std::count_if(seen.begin(), seen.end(),
                                          [](S s) { return s == S::Part3Intro || s == S::Part4Intro; });
        // The introduction fades before it waits for its key, so one that ends the list counts in
        // full: the first case has four introductions, hence 264 retraces.
        EXPECT_EQ(lab.backend.retraces().size(), static_cast<std::size_t>(intros * 66));
    }
}

// The screens where the student stops, each as the way through leaves it.
TEST(ShiftFlowTest, ScreensOnTheWay) {
    // The keys lead to the screen in question and stop there. The pixel is looked for in the
    // square of 41 by 41 that starts at x, y, so a letter need not sit on an exact spot; colour -1
    // asks for the snapshot only.
    const auto a = plain('a');
    struct Case {
        const char* snapshot;
        std::vector<dos::KeyStroke> keys;
        int x, y, colour; // one pixel that shows the screen
    };
    const std::vector<dos::KeyStroke> toTask4{a, a, Enter, Backspace, a, a, Enter, Enter};
    const Case cases[] = {
        {"shift_demo_part3_mode", {a}, 20, 300, -1},
        {"shift_task3_prompt", {a, a, Enter}, 200, 270, LightRed},
        {"shift_task3", {a, a, Enter, Enter, plain('5')}, 280, 440, Blue},
        {"shift_task3_wrong", {a, a, Enter, Enter, plain('3'), Enter}, 20, 420, LightRed},
        {"shift_task4", toTask4, 270, 440, Blue},
        {"shift_demo_part3_end", {a, a}, 300, 390, White},
        {"shift_demo_part4_end", {a, a, Enter, Backspace, a, a}, 20, 400, LightGrey},
        {"shift_part4_intro_again", {a, a, Enter, Backspace, a, a, Enter, Esc}, 380, 15, Magenta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapshot);
        Lab lab;
        lab.StartGraphics();
        // The tasks take their numbers from the clock, so a fixed time keeps the snapshots the
        // same from run to run.
        lab.backend.setTimeOfDay({10, 20, 30, 40});
        lab.Press(c.keys);
        ShiftRun run;
        Trace(run);
        // Taken before the pixel check, so the picture is there even when the check fails.
        lab.backend.snapshot(c.snapshot);
        if (c.colour < 0) continue;
        bool found = false;
        for (int y = c.y; y <= c.y + 40 && !found; ++y)
            for (int x = c.x; x <= c.x + 40 && !found; ++x)
                found = lab.Pixel(x, y) == c.colour;
        EXPECT_TRUE(found);
    }
}

// Esc turns back at the introduction, yet the part counts as reached. The first case of
// ScreensFollowTheirKeys rests on this: its second part 3 demonstration skips the task 3 prompt.
TEST(ShiftFlowTest, Part4ReachedIsSetBeforeTheIntroductionsKey) {
    Lab lab;
    lab.StartGraphics();
    ShiftRun run;
    EXPECT_FALSE(run.Part4Reached);
    lab.Press({Esc});
    EXPECT_EQ(run.Step(S::Part4Intro), S::Part3Intro);
    EXPECT_TRUE(run.Part4Reached);
    EXPECT_FALSE(ShiftRun{}.Part4Reached) << "each run starts without it";
}

TEST(ShiftFlowTest, AnArrowLeftOverFromTask2PassesThePart3IntroductionAtOnce) {
    Lab lab;
    lab.StartGraphics();
    lab.Press({Up, plain('a'), Enter});
    dos::ReadKey(); // the "Правильно" of task 2 took the 0 of the arrow key
    ShiftRun run;
    // The second character of the arrow key serves as the introduction's key, which leaves 'a' for
    // the mode and Enter for the end. Had the introduction used up 'a' as well, Enter would have
    // chosen the mode and the trace would stop at Part3Demo.
    EXPECT_EQ(Trace(run), (std::vector{S::Part3Intro, S::Part3Demo, S::Task3Prompt}));
}

// A single Step is made, so the next stage is only named and not run, and the script holds the
// keys of the task alone. In the strings \r is Enter and \x1b is Esc, which leaves a task even
// after a digit has been typed.
TEST(ShiftFlowTest, SolvedTasksLeadOn) {
    struct Case {
        S task;
        const char* keys;
        S next;
    };
    // At 10:20:30.40 task 3 expects 8 and 144, task 4 5952.
    const Case cases[] = {
        {S::Task3, "8\r\r144\ra", S::Part4Intro},
        {S::Task3, "8\x1b", S::Task3Prompt},
        {S::Task4, "5952\ra", S::Closing},
        {S::Task4, "5\x1b", S::Task4Prompt},
    };
    for (const Case& c : cases) {
        Lab lab;
        lab.StartGraphics();
        lab.backend.setTimeOfDay({10, 20, 30, 40});
        lab.backend.type(c.keys);
        ShiftRun run;
        EXPECT_EQ(run.Step(c.task), c.next) << c.keys;
        EXPECT_TRUE(lab.backend.scriptDone());
    }
}

TEST(ShiftFlowTest, ShiftPartReturnsFromTheClosingScreen) {
    Lab lab;
    lab.StartGraphics();
    lab.Press(
        {plain('a'), plain('a'), Enter, Backspace, plain('a'), plain('a'), Enter, Backspace, Backspace});
    // False means that ShiftPart returned by itself: the last Backspace closed the closing screen
    // and no further key was asked for.
    EXPECT_FALSE(UntilScriptEnds(ShiftPart));
    EXPECT_TRUE(lab.backend.scriptDone());
}

TEST(ShiftFlowTest, TheMainLoopRunsParts3And4AfterParts1And2AndShowsTheMenuAgain) {
    Lab lab;
    lab.backend.pressAfterPolls(100, plain('a'));
    // Through parts 1 and 2: both demonstrations, then Backspace at the task prompt.
    lab.Press({Enter, Enter, Enter, Backspace});
    const auto a = plain('a');
    // The closing Esc is for the menu that comes back after the closing screen; it ends the
    // program with code 1.
    lab.Press({a, a, Enter, Backspace, a, a, Enter, Backspace, Backspace, Esc});
    EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
    EXPECT_TRUE(lab.backend.scriptDone());
    EXPECT_FALSE(LeftToMenu);
    EXPECT_EQ(lab.FramedItem(), 1) << "the menu again";
}

TEST_F(ShiftTest, ClosingScreenIgnoresEveryKeyButBackspace) {
    // Up, F1 and Delete arrive as two characters each, so the second one must be ignored too. The
    // digit 8 is not Backspace, whose character code is 8.
    const std::vector<dos::KeyStroke> others{Enter, Esc, Space, plain('a'), plain('8'), Up, F1, Delete, Tab};
    Press(others);
    EXPECT_TRUE(UntilScriptEnds(ClosingScreen));
    Snap("shift_closing");
    EXPECT_EQ(Pixel(320, 400), Red);
    EXPECT_EQ(Pixel(0, 0), LightRed);
    EXPECT_TRUE(Any(50, 50, 600, 240, Yellow));
    EXPECT_TRUE(backend.retraces().empty()) << "no fade";
    // The first call ended by an exception with its keys used up, so this is a new call that gets
    // the same keys again and then the one that closes it.
    Press(others);
    Press({Backspace});
    EXPECT_FALSE(UntilScriptEnds(ClosingScreen));
    EXPECT_TRUE(backend.scriptDone());
}

// A backend that keeps the frame as it is at each retrace, where the DAC gets the fade's colours.
struct RetraceFrames : dos::HeadlessBackend {
    void waitRetrace() override {
        HeadlessBackend::waitRetrace();
        last = frame();
    }
    // Overwritten at each retrace, so after an introduction it holds the frame of the last fade-in
    // step.
    std::vector<std::uint8_t> last;
};

TEST(ShiftIntroTest, FadesInTheHeaderOnly) {
    for (int part : {3, 4}) {
        RetraceFrames backend;
        dos::Machine m(backend);
        Lab::ExitCodeOf([] { DetectVga(); });
        int driver = dos::Detect, mode = 0;
        dos::InitGraph(driver, mode, "");
        // No key is scripted: ShiftIntro only draws, and the wait for a key belongs to the step
        // that calls it.
        ShiftIntro(part);
        backend.snapshot(part == 3 ? "shift_intro_part3" : "shift_intro_part4");
        EXPECT_EQ(backend.retraces().size(), 66u);
        // The frame holds one byte per pixel in rows of 640, and y2 is included: rows 102 to 478
        // are the bytes from 65280 up to, but not including, 306560.
        const auto count = [](const std::vector<std::uint8_t>& f, int colour, int y1, int y2) {
            return std::count(f.begin() + y1 * 640, f.begin() + (y2 + 1) * 640, colour);
        };
        const std::vector<std::uint8_t> now = backend.frame();
        // At the last fade step: the magenta bar and the numeral, none of the texts and axes below.
        EXPECT_GT(count(backend.last, Magenta, 15, 55), 0);
        EXPECT_GT(count(backend.last, Yellow, 0, 95), 0);
        EXPECT_EQ(count(backend.last, LightGrey, 102, 478), 0);
        EXPECT_EQ(count(backend.last, DarkGrey, 102, 478), 0);
        EXPECT_EQ(count(backend.last, LightCyan, 102, 478), 0);
        EXPECT_GT(count(now, LightGrey, 102, 478), 0);
        EXPECT_GT(count(now, DarkGrey, 102, 478), 0);
        EXPECT_GT(count(now, LightGreen, 102, 478), 0) << "the marks";
        EXPECT_GT(count(now, LightCyan, 430, 478), 0) << "Нажмите любую клавишу";
    }
}

} // namespace
} // namespace muxlab::test
