// MuxPart: the menu's key loop, then parts 1 and 2 of the practical, the two interleaving
// demonstrations and the two tasks, as one walk from screen to screen.
#include "muxlab/bit_demo.h"
#include "muxlab/byte_demo.h"
#include "muxlab/interleave_tasks.h"
#include "muxlab/menu_screen.h"
#include "muxlab/shell.h"

namespace muxlab {

void MuxPart() {
    MenuKeyLoop();
    MuxStep step = MuxStep::BitDemo;
    for (;;) {
        switch (step) {
        case MuxStep::BitDemo:
            // Esc goes back to the menu with LeftToMenu set, so parts 3 and 4 do not follow.
            step = BitDemo() == KeyEsc ? MuxStep::Leave : MuxStep::ByteDemo;
            break;
        case MuxStep::ByteDemo:
            step = ByteDemo() == KeyEsc ? MuxStep::BitDemo : MuxStep::TaskPrompt;
            break;
        case MuxStep::TaskPrompt:
            step = TaskPrompt();
            break;
        case MuxStep::PromptText:
            step = PromptText();
            break;
        case MuxStep::Task1:
            step = Task1();
            break;
        case MuxStep::Task2:
            step = Task2();
            break;
        case MuxStep::Leave:
            return;
        }
    }
}

} // namespace muxlab
