// The shell: start-up failures, the program block's way through title and menu, key reading, numbers.
#include <cstdint>
#include <string>

#include "mux_test.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;

TEST(ShellStartTest, FailuresPrintTheirLineAndEndWithExitCodeOne) {
    struct Case {
        dos::PlatformFaults faults;
        std::string line;
    };
    // Each fault is injected alone, so the console must hold just the line of the step that
    // failed. An earlier or later step printing too would break the exact comparison.
    const Case cases[] = {
        {{.driverRegistration = true}, "EGA/VGA:" + dos::GraphErrorMsg(dos::grInvalidDriver) + "\n"},
        {{.fontRegistration = true}, "Triplex:" + dos::GraphErrorMsg(dos::grInvalidFont) + "\n"},
        {{.graphicsStart = true}, "Graphics init error: " + dos::GraphErrorMsg(dos::grNotDetected) + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Lab lab(c.faults);
        EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
        EXPECT_EQ(lab.backend.console(), c.line);
        EXPECT_FALSE(lab.m.graphicsOn);
        EXPECT_TRUE(lab.backend.retraces().empty()) << "no screen was shown";
    }
}

// A machine with no display to open a window on.
struct NoDisplayBackend : dos::HeadlessBackend {
    // The refusal comes from the backend here, not from an injected fault, and must end in the
    // same message and exit code as the graphicsStart case.
    bool openDisplay() override { return false; }
};

TEST(ShellStartTest, NoDisplayIsAGraphicsStartFailure) {
    NoDisplayBackend backend;
    dos::Machine m(backend);
    EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
    EXPECT_EQ(backend.console(), "Graphics init error: " + dos::GraphErrorMsg(dos::grNotDetected) + "\n");
    EXPECT_FALSE(m.graphicsOn);
}

TEST(ShellRunTest, TitleThenMenuUntilEsc) {
    Lab lab;
    // The title gets this key only after 100 polls, so it has to wait by polling. Down and Esc are
    // queued behind it and go to the menu: Down moves the frame from item 1 to 2, Esc ends the
    // program.
    lab.backend.pressAfterPolls(100, plain('a'));
    lab.Press({Down, Esc});
    EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
    EXPECT_TRUE(lab.backend.console().empty());
    EXPECT_FALSE(lab.m.graphicsOn);
    EXPECT_EQ(lab.FramedItem(), 2);
    // Title and menu, each between a fade-out and a fade-in.
    EXPECT_EQ(lab.backend.retraces().size(), 4u * 33);
}

TEST(ShellRunTest, EscFromTheFirstDemonstrationComesBackToTheMenuWithTheFrameOnItemOne) {
    Lab lab;
    lab.backend.pressAfterPolls(100, plain('a'));
    // Enter opens item 1, the first Esc leaves the demonstration and the second ends the program
    // from the menu. Four screens with two fades of 33 frames each give 264 retraces.
    lab.Press({Enter, Esc, Esc});
    EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
    EXPECT_TRUE(lab.backend.scriptDone());
    EXPECT_TRUE(LeftToMenu);
    EXPECT_EQ(lab.backend.retraces().size(), 8u * 33) << "title, menu, demonstration and menu again";
    EXPECT_EQ(lab.FramedItem(), 1);
    EXPECT_FALSE(lab.m.graphicsOn);
}

TEST(ShellRunTest, TheFirstDemonstrationAndAViewerComeBackToTheMenu) {
    Lab lab;
    lab.backend.pressAfterPolls(100, plain('a'));
    // Enter and Esc visit the demonstration, Down, Enter and Esc the viewer of item 2. The last
    // three Downs and Enter choose the item that ends the program.
    lab.Press({Enter, Esc, Down, Enter, Esc, Down, Down, Down, Enter});
    EXPECT_EQ(Lab::ExitCodeOf(RunLab), 1);
    EXPECT_TRUE(lab.backend.scriptDone());
    EXPECT_EQ(lab.backend.retraces().size(), 12u * 33)
        << "title, three menu screens, the first demonstration and a viewer";
    EXPECT_FALSE(lab.m.graphicsOn);
}

TEST(WaitKeyTest, AKeyIsOneCode) {
    Lab lab;
    lab.Press({plain('a'), Up, Down, Left, Right, Enter, Esc, plain('H'), plain('P')});
    // An arrow arrives as 0 and a second code, which WaitKey folds into that second code. Up and
    // 'H' therefore both give 72, Down and 'P' both 80, and LastKey cannot tell them apart.
    for (int want : {int{'a'}, 72, 80, 75, 77, 13, 27, int{'H'}, int{'P'}}) {
        WaitKey();
        EXPECT_EQ(LastKey, want);
    }
    // Nothing may stay queued: a leftover half of an arrow would be taken as the next key.
    EXPECT_FALSE(dos::KeyPressed());
}

TEST(WaitKeyTest, WaitsByPollingUntilTheKeyComes) {
    Lab lab;
    lab.backend.pressAfterPolls(50, Down);
    WaitKey();
    EXPECT_EQ(LastKey, KeyDown);
    EXPECT_EQ(lab.backend.polls(), 50u);
}

TEST(NumToStrTest, DecimalTextWithSign) {
    EXPECT_EQ(NumToStr(0), "0");
    EXPECT_EQ(NumToStr(-5), "-5");
    EXPECT_EQ(NumToStr(2048), "2048");
    // INT32_MIN has no positive counterpart in 32 bits, so a conversion that negates the number
    // first would fail here.
    EXPECT_EQ(NumToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(NumToStr(INT32_MAX), "2147483647");
}

} // namespace
} // namespace muxlab::test
