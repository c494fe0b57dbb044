// The keyboard of coderlab's windows as a student uses it: Enter presses the focused push button
// once and nothing else, and the arrow keys choose a test's option.
#include "coderlab/Unit1.h"
#include "coderlab/Unit2.h"
#include "coderlab/Unit4.h"
#include "coderlab/Unit5.h"
#include "coderlab/Unit6.h"
#include "coderlab/Unit7.h"
#include "coderlab/Unit8.h"
#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "coderlab/tests/entry_test_fixture.h"
#include "coderlab/tests/practice_fixture.h"
#include "coderlab/tests/scripted_clock.h"
#include "forms/tests/keys.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace coderlab;
using forms::testing::kEnterKeys;

namespace {

using Progress = std::function<int()>;

struct Keyboard : ::testing::Test {
    forms::RecordingDialogs dialogs;
    // An unchanging reseed source: the same draws in every run, and the entry test's first four
    // questions those with options (the same option three times).
    tests::ScriptedClock clock;
    lab::RandomGenerator random{clock.source()};
    std::optional<CoderLab> lab;

    ~Keyboard() override { hideAll(); }

    static void hideAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
    }
    // A fresh program for each case.
    void make() {
        hideAll();
        lab.reset();
        dialogs.shown.clear();
        lab.emplace(dialogs, random);
        lab->onTerminate = [] {};
    }
    // Shows `w` as its link shows it.
    void open(forms::Form* w) {
        lab->Form1->goOn(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // The entry test behind "Начать тест".
    TForm4& entryTest() {
        open(lab->Form4);
        tests::click(lab->Form4->RzURLLabel1);
        return *lab->Form4;
    }
    // Gives an answer to the question on screen (the first option, or "1"), which enables the
    // answer button.
    template <class TestWindow> static void give(TestWindow& f) {
        if (f.CurrentQuestion().kind == AnswerKind::Choice)
            tests::click(f.LMDRadioGroup1->itemButton(0));
        else
            tests::give(f, "1");
        ASSERT_TRUE(f.LMDButton1->isEnabled());
    }
    // Answers, pressing the button with the mouse, until a question of `kind` is on screen, and
    // gives it an answer without pressing the button.
    template <class TestWindow> static void readyAt(TestWindow& f, AnswerKind kind) {
        while (f.CurrentQuestion().kind != kind && f.State().TestStep <= 10) {
            give(f);
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            const int step = f.State().TestStep;
            tests::click(f.LMDButton1);
            ASSERT_EQ(f.State().TestStep, step + 1);
        }
        ASSERT_EQ(f.CurrentQuestion().kind, kind);
        give(f);
    }

    // Each of these brings a window up ready for a key, and gives the reading of how far the window
    // has gone on.
    Progress entryTestAt(AnswerKind kind) {
        TForm4& f = entryTest();
        readyAt(f, kind);
        return [&f] { return f.State().TestStep; };
    }
    Progress finalTestAt(AnswerKind kind) {
        TForm8& f = *lab->Form8;
        open(&f);
        readyAt(f, kind);
        return [&f] { return f.State().TestStep; };
    }
    Progress demonstration() {
        open(lab->Form5);
        return [f = lab->Form5] { return f->DemoStep(); };
    }
    // The practice for the value 100, behind the value entry's link, its first phase filled in.
    Progress practice() {
        TForm6& f = *lab->Form6;
        open(lab->Form9);
        forms::testing::typeText(lab->Form9->Edit1, "100");
        tests::click(lab->Form9->RzURLLabel3);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        tests::EnterEntries(f, tests::EntriesOfRun(100)[0]);
        return [&f] { return f.PracticeStep(); };
    }
    Progress valueEntry() {
        open(lab->Form9);
        forms::testing::typeText(lab->Form9->Edit1, "100");
        return [f = lab->Form6] { return f->isVisible() ? 1 : 0; };
    }
    // A name typed, which enables "OK".
    Progress registration() {
        open(lab->Form7);
        forms::testing::typeText(lab->Form7->Edit1, "Иванов");
        return [f = lab->Form2] { return f->isVisible() ? 1 : 0; };
    }
};

} // namespace

// Enter on the focused push button presses it once, with either Enter key, but not the
// registration's "OK"; Enter in an edit or a box presses no button, also with the window's button
// enabled beside it.
TEST_F(Keyboard, EnterPressesTheFocusedPushButtonOnceAndNothingElse) {
    using K = Keyboard;
    using L = CoderLab;
    const struct Case {
        const char* name;
        std::function<Progress(K&)> ready;
        std::function<QWidget*(L&)> control;
        int presses;
    } cases[] = {
        // clang-format off
        {"demonstration, Далее>>",   [](K& k) { return k.demonstration(); },                 [](L& l) { return l.Form5->LMDButton2; },  1},
        {"practice, Далее >>",       [](K& k) { return k.practice(); },                      [](L& l) { return l.Form6->LMDButton1; },  1},
        {"entry test, Ответить",     [](K& k) { return k.entryTestAt(AnswerKind::Choice); }, [](L& l) { return l.Form4->LMDButton1; },  1},
        {"final test, Ответить",     [](K& k) { return k.finalTestAt(AnswerKind::Typed); },  [](L& l) { return l.Form8->LMDButton1; },  1},
        {"registration, OK",         [](K& k) { return k.registration(); },                  [](L& l) { return l.Form7->Button1; },     0},
        {"entry test, Edit1",        [](K& k) { return k.entryTestAt(AnswerKind::Typed); },  [](L& l) { return l.Form4->Edit1; },       0},
        {"entry test, number field", [](K& k) { return k.entryTestAt(AnswerKind::Number); }, [](L& l) { return l.Form4->RxCalcEdit1; }, 0},
        {"final test, Edit1",        [](K& k) { return k.finalTestAt(AnswerKind::Typed); },  [](L& l) { return l.Form8->Edit1; },       0},
        {"value entry, Edit1",       [](K& k) { return k.valueEntry(); },                    [](L& l) { return l.Form9->Edit1; },       0},
        {"practice, code bit box",   [](K& k) { return k.practice(); },                      [](L& l) { return l.Form6->Edit(14); },    0},
        {"practice, comparator box", [](K& k) { return k.practice(); },                      [](L& l) { return l.Form6->Edit(22); },    0},
        {"practice, Uэт",            [](K& k) { return k.practice(); },                      [](L& l) { return l.Form6->RxCalcEdit1; }, 0},
        {"registration, Edit1",      [](K& k) { return k.registration(); },                  [](L& l) { return l.Form7->Edit1; },       0},
        {"registration, Edit2",      [](K& k) { return k.registration(); },                  [](L& l) { return l.Form7->Edit2; },       0},
        // clang-format on
    };
    for (const Case& c : cases)
        for (const auto& key : kEnterKeys) {
            SCOPED_TRACE(std::string(c.name) + ", " + key.name);
            make();
            const Progress progress = c.ready(*this);
            ASSERT_FALSE(HasFatalFailure());
            QWidget* control = c.control(*lab);
            ASSERT_TRUE(control->isEnabled());
            const std::size_t boxes = dialogs.shown.size();
            forms::testing::expectPresses({control, progress}, key, c.presses);
            if (c.presses == 0) {
                EXPECT_EQ(dialogs.shown.size(), boxes);
                EXPECT_EQ(QApplication::focusWidget(), control);
            }
        }
}

// On a question with options, Tab goes into the options and chooses none; Down chooses the option it
// moves to, which enables "Ответить" as a click does; Tab and Enter then answer. The next question's
// options, one Tab away, start with none chosen again.
TEST_F(Keyboard, EntryTestOptionsChosenByTheArrowKeys) {
    make();
    TForm4& f = entryTest();
    ASSERT_EQ(f.CurrentQuestion().kind, AnswerKind::Choice);
    const auto key = [](Qt::Key k) {
        QWidget* at =
            QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(at, k);
    };
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.LMDRadioGroup1->itemButton(0));
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), -1);
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    key(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f.LMDRadioGroup1->itemButton(1));
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), 1);
    EXPECT_TRUE(f.LMDButton1->isEnabled());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.LMDButton1);
    key(Qt::Key_Return);
    EXPECT_EQ(f.State().TestStep, 2);
    ASSERT_EQ(f.CurrentQuestion().kind, AnswerKind::Choice);
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), -1);
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.LMDRadioGroup1->itemButton(0));
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), -1);
    key(Qt::Key_Down);
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), 1);
    EXPECT_TRUE(f.LMDButton1->isEnabled());
}
