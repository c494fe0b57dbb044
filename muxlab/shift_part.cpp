/*
 * Steps a state machine: the loop in ShiftPart feeds the stage that Step returns into the next
 * call until Done comes out. Enter at a prompt starts the task, Backspace passes over it, and
 * leaving a task with Esc returns to its prompt. The one thing remembered between steps is
 * Part4Reached, held in a ShiftRun that lives for a single call of ShiftPart, so a new run offers
 * task 3 again.
 */
#include "muxlab/shift_part.h"

#include "muxlab/closing_screen.h"
#include "muxlab/shell.h"
#include "muxlab/shift_demo.h"
#include "muxlab/shift_intro.h"
#include "muxlab/shift_tasks.h"

namespace muxlab {

ShiftStage ShiftRun::Step(ShiftStage stage) {
    switch (stage) {
    case ShiftStage::Part3Intro:
        ShiftIntro(3);
        WaitKey();
        return ShiftStage::Part3Demo;
    case ShiftStage::Part3Demo:
        ShiftDemo(3);
        return Part4Reached ? ShiftStage::Part4Intro : ShiftStage::Task3Prompt;
    case ShiftStage::Task3Prompt:
        switch (ShiftTaskPrompt()) {
        case KeyEnter:
            return ShiftStage::Task3;
        case KeyEsc:
            return ShiftStage::Part3Demo;
        default: // Backspace: task 3 skipped
            return ShiftStage::Part4Intro;
        }
    case ShiftStage::Task3:
        return Task3() == TaskEnd::Solved ? ShiftStage::Part4Intro : ShiftStage::Task3Prompt;
    case ShiftStage::Part4Intro:
        ShiftIntro(4);
        // Set before the key is read, so an Esc at the very first showing counts too: Part3Intro,
        // Part3Demo and then Part4Intro follow, with no task 3 prompt between.
        Part4Reached = true;
        WaitKey();
        return LastKey == KeyEsc ? ShiftStage::Part3Intro : ShiftStage::Part4Demo;
    case ShiftStage::Part4Demo:
        ShiftDemo(4);
        return ShiftStage::Task4Prompt;
    case ShiftStage::Task4Prompt:
        switch (ShiftTaskPrompt()) {
        case KeyEnter:
            return ShiftStage::Task4;
        case KeyEsc:
            return ShiftStage::Part4Intro;
        default: // Backspace: task 4 skipped
            return ShiftStage::Closing;
        }
    case ShiftStage::Task4:
        return Task4() == TaskEnd::Solved ? ShiftStage::Closing : ShiftStage::Task4Prompt;
    case ShiftStage::Closing:
        ClosingScreen();
        return ShiftStage::Done;
    case ShiftStage::Done:
        break;
    }
    return ShiftStage::Done;
}

void ShiftPart() {
    ShiftRun run;
    for (ShiftStage stage = ShiftStage::Part3Intro; stage != ShiftStage::Done;)
        stage = run.Step(stage);
}

} // namespace muxlab
