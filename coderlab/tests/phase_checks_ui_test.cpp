/*
 * Drives the practice window through its 16 phases, two for each of the eight clocks, by filling
 * boxes and pressing the button. Most tests start a run with a signal value, pass the phases
 * before the one of interest with the right entries, then enter something and look at messages,
 * error count, phase and visible controls. -37 and 1500 stand for the two signs, which use
 * different key rows and switches. An accepted press moves on by one phase; a rejected one reports
 * one message, adds one error and stays.
 */
#include "coderlab/tests/practice_fixture.h"

#include "forms/lamp.h"

#include <QLabel>

using namespace coderlab;

namespace {

using PracticePress = tests::PracticeFixture;

// These texts are compared whole with what the window reports, so a change of wording there has to
// be made here too.
const QString kSign = "Не правильно введено значение знака входного сигнала";
const QString kComparator = "Не правильно введено значение сигнала из компаратора";
const QString kSegment = "Не правильно введено значение номера сегмента амплитудной характеристики";
const QString kKey = "Не правильно введено значение из БКЭ";
const QString kSelect = "Не правильно введено значение из БВС";
const QString kUet = "Не правильно введено значение Uэт";

} // namespace

TEST_F(PracticePress, WholeRunsEndOnTheErrorCountAndBothLinks) {
    for (std::int32_t u : {-37, 1500}) {
        SCOPED_TRACE(u);
        // The repeat link puts the phase back to 0, so the second value does not start from the
        // finished run of the first.
        f.RzURLLabel2Click();
        start(QString::number(u));
        const std::vector<std::string> run =
            u == -37 ? std::vector<std::string>(tests::kEntriesMinus37.begin(), tests::kEntriesMinus37.end())
                     : tests::EntriesOfRun(u);
        for (int p = 1; p <= 16; ++p) {
            enter(run[p - 1]);
            press();
            // Stops at the first rejected phase, as the entries that follow would meet the wrong
            // phase; the messages tell which box was refused.
            ASSERT_EQ(f.PracticeStep(), p) << messages().join('\n').toStdString();
        }
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(f.Label3->text(), "Количество ошибок: 0");
        EXPECT_TRUE(f.Label3->isVisible());
        EXPECT_TRUE(f.RzURLLabel1->isVisible());
        EXPECT_TRUE(f.RzURLLabel2->isVisible());
        EXPECT_FALSE(f.LMDButton1->isEnabled());
        // Nothing else is left on the window.
        for (QObject* o : f.children()) {
            // The window's children may include objects that are no widgets, for which the cast
            // gives null. isHidden asks for the control's own flag, not for whether it can be seen
            // at the moment.
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != f.Label3 && w != f.RzURLLabel1 && w != f.RzURLLabel2) {
                EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
            }
        }
        if (u == -37) snapshot(&f, "coderlab-practice-end");
    }
}

TEST_F(PracticePress, PhaseCaptions) {
    start("-37");
    const std::vector<std::string> run = tests::EntriesOfRun(-37);
    // The caption after phase p announces phase p + 1: phase 1 is the start of clock 1, so its
    // acceptance brings up the end of clock 1. Phase 16 leads to the result instead, hence 15
    // captions.
    const QStringList captions{
        "Конец 1-го такта. Определение знака входного сигнала",
        "Начало 2-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 2-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 3-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 3-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 4-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 4-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 5-го такта. Определение шага внутри сегмента",
        "Конец 5-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 6-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 6-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 7-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 7-го такта. Определение шага внутри сегмента",
        "Начало 8-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 8-го такта. Определение шага внутри сегмента",
    };
    for (int p = 1; p <= 15; ++p) {
        enter(run[p - 1]);
        QTest::keyClick(f.Edit(14), Qt::Key_Right); // the guide, put back by the accepted phase
        press();
        EXPECT_EQ(f.Label1->text(), captions[p - 1]);
        // The comparator box goes away for the second half of a clock and is back for the first
        // half of the next.
        EXPECT_EQ(f.Edit(22)->isHidden(), p % 2 == 1) << "after phase " << p;
        EXPECT_EQ(f.LMDLight1->isHidden(), false);
        EXPECT_EQ(f.LMDLight2->isHidden() && f.LMDLight3->isHidden() && f.LMDLight4->isHidden(), true);
    }
}

// Entries are box=text pairs parted by blanks, with E for the Uэт box; "14=" gives box 14 an empty
// text, which counts as wrong too.
struct WrongCase {
    std::int32_t u;
    int phase;         // the phase pressed, after the earlier ones passed
    std::string wrong; // entered after the right entries of the phase
    QString message;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing case; without it
// the struct would be printed as raw bytes.
void PrintTo(const WrongCase& c, std::ostream* os) {
    *os << "U " << c.u << " phase " << c.phase << " " << c.wrong;
}

struct WrongBox : PracticePress, ::testing::WithParamInterface<WrongCase> {};

TEST_P(WrongBox, FirstWrongBoxOfAPressIsReportedAndCountedOnce) {
    const WrongCase& c = GetParam();
    start(QString::number(c.u));
    pass(c.u, c.phase - 1);
    enter(tests::EntriesOfRun(c.u)[c.phase - 1]);
    // Entered over the right values, so only the boxes named in the case can be wrong.
    enter(c.wrong);
    const QString caption = f.Label1->text();
    press();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Ощибка ввода");
    EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::Error);
    EXPECT_EQ(dialogs.shown[0].text, c.message);
    EXPECT_EQ(f.ErrorCount(), 1);
    // A rejected press leaves the phase and its caption as they were, so the student tries the
    // same phase again.
    EXPECT_EQ(f.PracticeStep(), c.phase - 1);
    EXPECT_EQ(f.Label1->text(), caption);
}

// Uэт carries the sign of the signal, so 128 is refused for -37, and -1472 for 1500, whose last
// reference is 1024 + 7 × 64 = 1472. In the cases with several wrong boxes the order of the pairs
// does not matter: the message depends on the order in which the phase checks them.
INSTANTIATE_TEST_SUITE_P(
    PracticePress, WrongBox,
    ::testing::Values(WrongCase{-37, 1, "14=0", kSign}, WrongCase{-37, 1, "14=", kSign},
                      WrongCase{-37, 1, "22=0", kComparator}, WrongCase{-37, 2, "14=1", kSign},
                      WrongCase{-37, 3, "15=0", kSegment}, WrongCase{-37, 9, "18=0", kSegment},
                      WrongCase{-37, 3, "6=0", kKey}, WrongCase{-37, 3, "46=0 6=1", kSelect},
                      WrongCase{-37, 3, "E=128", kUet}, WrongCase{1500, 3, "26=0", kKey},
                      WrongCase{1500, 16, "E=-1472", kUet},
                      // Several wrong boxes: the first in the order of the phase.
                      WrongCase{-37, 3, "E=0 46=0 15=0 22=0", kComparator},
                      WrongCase{-37, 4, "15=1 E=-128", kUet},   // X = 0: Uэт first
                      WrongCase{1500, 4, "15=0 E=0", kSegment}, // X = 1: the code bit first
                      WrongCase{-37, 7, "22=0 47=0 E=0", kComparator}));

TEST_F(PracticePress, KeysOfTheInactiveSidePlayNoPart) {
    for (std::int32_t u : {-37, 1500}) {
        f.RzURLLabel2Click();
        start(QString::number(u));
        // The key rows are boxes 3 to 13 for a negative signal and 23 to 33 for a positive one;
        // this is the first box of the row not in use.
        const int inactive = u > 0 ? 3 : 23;
        const std::vector<std::string> run = tests::EntriesOfRun(u);
        for (int p = 1; p <= 16; ++p) {
            enter(run[p - 1]);
            // Fills the unused row with 9 and blanks by turns, after the right entries and again
            // before each press, so a check that read this row would report an error.
            for (int i = 0; i < 11; ++i)
                f.Edit(inactive + i)->setText(i % 2 ? "" : "9");
            press();
        }
        EXPECT_EQ(f.Label3->text(), "Количество ошибок: 0") << u;
    }
}

TEST_F(PracticePress, TheFinalTestIsOfferedBelowAThousandErrors) {
    for (int errors : {999, 1000}) {
        f.RzURLLabel2Click();
        start("-37");
        // One wrong sign is enough: each further press without a change counts as another error.
        // The right entries of pass then replace it.
        enter("14=0");
        for (int i = 0; i < errors; ++i)
            press();
        pass(-37, 16);
        EXPECT_EQ(f.Label3->text(), "Количество ошибок: " + QString::number(errors));
        // The limit is strict: 999 errors still show the link to the final test, 1000 do not,
        // while the repeat link is there either way.
        EXPECT_EQ(f.RzURLLabel1->isVisible(), errors < 1000) << errors;
        EXPECT_TRUE(f.RzURLLabel2->isVisible());
    }
}

TEST_F(PracticePress, SwitchAndKeyRowOfTheActiveSide) {
    start("1500");
    pass(1500, 1);
    EXPECT_TRUE(f.Image4->isHidden());
    EXPECT_FALSE(f.Image5->isHidden());
    EXPECT_FALSE(f.Image2->isHidden()); // the other side's switch stays as it is
    EXPECT_TRUE(f.Image3->isHidden());
    for (int i = 0; i < 11; ++i) {
        EXPECT_FALSE(f.Edit(23 + i)->isHidden());
        EXPECT_TRUE(f.Edit(3 + i)->isHidden());
    }
    enter("15= 46=1 E=1536");
    snapshot(&f, "coderlab-practice-positive-side");
    // A digit no phase asks for, so the 0 found below must have been written by the press.
    f.Edit(15)->setText("7");
    enter("14=1");
    press();
    EXPECT_EQ(f.Edit(15)->text(), "0"); // phase 2 clears code bit 2
}

TEST_F(PracticePress, FailedEndOfClockOneLeavesTheComparatorBoxShown) {
    start("-37");
    pass(-37, 1);
    EXPECT_TRUE(f.Edit(22)->isHidden());
    // 1 is the trial sign from phase 1; for a negative signal phase 2 wants 0, so this press is
    // refused.
    enter("14=1");
    press();
    EXPECT_EQ(messages(), QStringList{kSign});
    // The refused press brings the comparator box back although the phase has not changed, and the
    // accepted one below leaves it shown.
    EXPECT_FALSE(f.Edit(22)->isHidden());
    EXPECT_EQ(f.Label1->text(), "Конец 1-го такта. Определение знака входного сигнала");
    enter("14=0");
    press();
    EXPECT_EQ(f.PracticeStep(), 2);
    EXPECT_FALSE(f.Edit(22)->isHidden());
}

TEST_F(PracticePress, ARepeatedPhaseAsksTheSameEntries) {
    start("1500");
    pass(1500, 10);
    // Phase 11 opens clock 6, which tries 1024 + 256 = 1280. Only the comparator box is wrong
    // here, so the two presses give the same message twice and correcting that box is enough.
    enter("19=1 22=1 25=1 45=1 E=1280");
    press();
    press();
    EXPECT_EQ(messages(), (QStringList{kComparator, kComparator}));
    enter("22=0");
    press();
    EXPECT_EQ(f.PracticeStep(), 11);
    // 1280 does not exceed 1500, so the tried bit and the reference both stay for phase 12.
    enter("19=1 E=1280");
    press();
    EXPECT_EQ(f.PracticeStep(), 12);
    EXPECT_EQ(f.ErrorCount(), 2);
}

TEST_F(PracticePress, RepeatLinkStartsAFreshRunWithTheValueEntryText) {
    start("-37");
    enter("14=0");
    press();
    pass(-37, 16);
    ASSERT_EQ(f.Label3->text(), "Количество ошибок: 1");
    click(f.RzURLLabel2);
    ASSERT_TRUE(entry.isVisible());
    EXPECT_FALSE(f.isVisible());
    // The value entry keeps its last text, but the phase is already back at 0 before a new value
    // is sent.
    EXPECT_EQ(entry.Edit1->text(), "-37");
    EXPECT_EQ(f.PracticeStep(), 0);
    entry.Edit1->setText("1500");
    click(entry.RzURLLabel3);
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(f.ErrorCount(), 0);
    EXPECT_EQ(f.Label1->text(),
              "Значение Uаим для кодирования = 1500. Начало 1-го такта. Определение знака входного сигнала");
    // The sign error of the first run is still recorded; it is dropped so that the check below
    // speaks for the second run alone.
    dialogs.shown.clear();
    pass(1500, 16);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(f.Label3->text(), "Количество ошибок: 0");
}
