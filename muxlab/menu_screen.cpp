/*
 * Paints the main menu and runs its selection loop. The painting leaves out the selection frame,
 * which the loop draws itself, so MenuScreen has to run before MenuKeyLoop. Two file variables
 * carry the selection from the key handling to the frame drawing. After a viewer returns, the
 * screen is painted again and the loop starts over with the frame on item 1.
 */
#include "muxlab/menu_screen.h"

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/shell.h"
#include "muxlab/text_viewers.h"

namespace muxlab {
namespace {

int menuSelection = 1, framedItem = 1;

// Item 3 gives dy = 100, so its frame runs from y 145 to 195.
void Frame(int item) {
    const int dy = kFrameStep * (item - 1);
    dos::Rectangle(kFrameLeft, kFrameTop + dy, kFrameRight, kFrameBottom + dy);
}

// Erases by redrawing in the background's blue. Neighbouring frames share an edge (item 1 ends at
// y 95, where item 2 starts), so white must come after blue or the new frame would lose that edge.
void MoveFrame() {
    dos::SetColor(Blue);
    Frame(framedItem);
    dos::SetColor(White);
    Frame(menuSelection);
    framedItem = menuSelection;
}

[[noreturn]] void LeaveProgram() {
    dos::CloseGraph();
    dos::Halt(1);
}

} // namespace

void MenuScreen() {
    FadeOut();
    dos::ClearDevice();
    dos::SetFillStyle(dos::SolidFill, Blue);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::Bar(0, 0, 639, 479);
    dos::SetColor(White);
    // In the line style in effect: two pixels at the first menu, three after the thick frame.
    dos::Rectangle(0, 0, 639, 479);
    dos::Rectangle(1, 1, 638, 478);
    dos::OutTextXY(180, 50, "Начало работы");
    dos::OutTextXY(175, 100, "Краткая теория");
    dos::OutTextXY(115, 150, "Методические указания");
    dos::OutTextXY(230, 200, "Выход");
    FadeIn();
}

void MenuKeyLoop() {
    for (;;) {
        menuSelection = 1;
        framedItem = 1;
        // Stays in effect for the screens that follow until one of them sets another.
        dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
        dos::SetColor(White);
        Frame(framedItem);
        do {
            WaitKey();
            switch (LastKey) {
            case KeyEsc:
                // No break is needed, as LeaveProgram does not return.
                LeaveProgram();
            case KeyUp:
                if (menuSelection > 1) {
                    --menuSelection;
                    MoveFrame();
                }
                break;
            case KeyDown:
                if (menuSelection < kMenuItems) {
                    ++menuSelection;
                    MoveFrame();
                }
                break;
            default:
                break;
            }
        } while (LastKey != KeyEnter);
        switch (menuSelection) {
        case 1:
            return;
        case 4:
            LeaveProgram();
        case 2:
            ShowTheory();
            MenuScreen();
            break;
        case 3:
            ShowGuide();
            MenuScreen();
            break;
        default:
            break;
        }
    }
}

} // namespace muxlab
