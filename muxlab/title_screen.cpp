#include "muxlab/title_screen.h"

#include <string>

#include "dos/dos.h"
#include "muxlab/installation_names.h"
#include "muxlab/pal_fade.h"
#include "muxlab/shell.h"

namespace muxlab {
namespace {

int sweepColumn = kSweepLeft, sweepRow = kSweepTop, sweepColour = kSweepFirstColour;

void DrawTitle() {
    dos::SetFillStyle(dos::SolidFill, Blue);
    dos::SetColor(White);
    // In the line style in effect: one pixel wide at start-up, so the border is two pixels.
    dos::Rectangle(0, 0, 639, 479);
    dos::Rectangle(1, 1, 638, 478);
    dos::Bar(2, 2, 637, 477);
    dos::SetFillStyle(dos::SolidFill, LightBlue);
    dos::Bar(7, 7, 631, 80);

    dos::SetColor(White);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 7);
    dos::OutTextXY(75, 2, "Кафедра  ОЦТ");
    dos::SetColor(Yellow);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 5);
    dos::OutTextXY(130, 95, "Дипломная работа");
    dos::SetColor(LightGrey);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::OutTextXY(230, 150, "Разработка");
    dos::OutTextXY(100, 190, "программного обеспечения");
    dos::OutTextXY(30, 230, "        лабораторной работы");
    dos::SetColor(White);
    dos::OutTextXY(158, 303, std::string("Студент:   ") + kStudentName);
    dos::OutTextXY(158, 343, std::string("Преподаватель: ") + kTeacherName);
    dos::OutTextXY(150, 433, "Ильмегорск 1996 год");
}

// One pass after another over the sweep rectangle, column by column from the left and each column
// from the top, recolouring every pixel that is not blue; a key-pressed poll after every pixel.
void ColourSweep() {
    sweepColumn = kSweepLeft;
    sweepRow = kSweepTop;
    sweepColour = kSweepFirstColour;
    do {
        if (dos::GetPixel(sweepColumn, sweepRow) != Blue) dos::PutPixel(sweepColumn, sweepRow, sweepColour);
        if (++sweepRow == kSweepBottom + 1) {
            sweepRow = kSweepTop;
            if (++sweepColumn == kSweepRight + 1) {
                sweepColumn = kSweepLeft;
                if (++sweepColour == kSweepLastColour + 1) sweepColour = kSweepFirstColour;
            }
        }
    } while (!dos::KeyPressed());
}

} // namespace

void TitleScreen() {
    FadeOut();
    DrawTitle();
    FadeIn();
    ColourSweep();
    // One code only: of a cursor key the second code stays waiting for the menu.
    LastKey = dos::ReadKey();
}

} // namespace muxlab
