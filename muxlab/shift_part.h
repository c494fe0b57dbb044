#pragma once
// The practical's parts 3 and 4 and the closing screen as one run of stages: each stage draws its
// screen, reads its keys and names the stage that follows. ShiftPart (muxlab/shell.h) runs them
// from the part 3 introduction until the closing screen is left.
namespace muxlab {

enum class ShiftStage {
    Part3Intro,
    Part3Demo,
    Task3Prompt,
    Task3,
    Part4Intro,
    Part4Demo,
    Task4Prompt,
    Task4,
    Closing,
    Done, // back to the main loop
};

class ShiftRun {
  public:
    // Runs `stage` and gives the one that follows.
    ShiftStage Step(ShiftStage stage);

    // Set once the part 4 introduction has been drawn: from then on the part 3 demonstration leads
    // straight back to part 4, without task 3.
    bool Part4Reached = false;
};

} // namespace muxlab
