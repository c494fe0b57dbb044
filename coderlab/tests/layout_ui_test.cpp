/*
 * Creates the whole program once and compares its nine windows, in the state their construction
 * leaves them, with the control tables of their own classes.
 */
#include "coderlab/Unit1.h"
#include "coderlab/Unit2.h"
#include "coderlab/Unit3.h"
#include "coderlab/Unit4.h"
#include "coderlab/Unit5.h"
#include "coderlab/Unit6.h"
#include "coderlab/Unit7.h"
#include "coderlab/Unit8.h"
#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "forms/tests/layout_check.h"

#include <gtest/gtest.h>

using namespace coderlab;

// Every window as created has every control of its table at its place.
TEST(WindowLayouts, EveryControlOfEachTableAtItsPlace) {
    // Declared before the program that is given them, so they are destroyed after it.
    forms::RecordingDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab{dialogs, random};
    // Windows are not found by themselves: a new form is checked only once it has a row here,
    // paired with its own class's table.
    const std::pair<const QWidget*, std::span<const forms::Control>> windows[] = {
        {lab.Form1, TForm1::layout()}, {lab.Form2, TForm2::layout()}, {lab.Form3, TForm3::layout()},
        {lab.Form4, TForm4::layout()}, {lab.Form5, TForm5::layout()}, {lab.Form6, TForm6::layout()},
        {lab.Form7, TForm7::layout()}, {lab.Form8, TForm8::layout()}, {lab.Form9, TForm9::layout()},
    };
    for (const auto& [window, table] : windows) {
        SCOPED_TRACE(window->objectName().toStdString());
        forms::testing::expectLayout(window, table);
    }
}
