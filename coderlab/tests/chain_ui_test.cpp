/*
 * Drives the whole set of windows as a student would, with mouse clicks and keys, and checks which
 * window is visible, focused or enabled after each step. The Chain fixture replaces the terminate
 * action with a counter and watches show events, so a walk along the links can also prove that two
 * windows are never up together and that nothing ended the program. The closing test builds its
 * own CoderLab objects instead, because it needs the real exit from the event loop.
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
#include "coderlab/tests/entry_test_fixture.h"
#include "coderlab/tests/practice_fixture.h"
#include "forms/link_label.h"
#include "forms/tests/snapshot.h"
#include "forms/tests/typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace coderlab;

namespace {

// The member order matters: lab refers to dialogs and random, so both are declared before it and
// outlive it. The watch comes last and is destroyed first, which removes it from the windows while
// they still exist.
struct Chain : ::testing::Test {
    forms::RecordingDialogs dialogs;
    lab::RandomGenerator random;
    CoderLab lab{dialogs, random};
    int terminations = 0;
    int mostVisibleAtOnce = 0;

    // Counts the visible windows each time one of them is shown. A check made only after a click
    // would miss a short overlap, where the next window appears before the previous one is hidden.
    struct ShowWatch : QObject {
        Chain* chain;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) {
                int visible = 0;
                for (QWidget* f : chain->all())
                    visible += f->isVisible() ? 1 : 0;
                chain->mostVisibleAtOnce = std::max(chain->mostVisibleAtOnce, visible);
            }
            // False lets the event go on to the window, so watching does not change the behaviour
            // under test.
            return false;
        }
    } watch;

    Chain() {
        // Without this replacement a close would call QCoreApplication::exit; here it only raises
        // the counter.
        lab.onTerminate = [this] { ++terminations; };
        watch.chain = this;
        for (QWidget* f : all())
            f->installEventFilter(&watch);
    }
    // Hides whatever a test left open before the members are destroyed, so no window stays on
    // screen for the next test.
    ~Chain() override {
        for (QWidget* f : all())
            f->hide();
    }

    std::vector<forms::Form*> all() const {
        return {lab.Form1, lab.Form2, lab.Form3, lab.Form4, lab.Form5,
                lab.Form6, lab.Form7, lab.Form8, lab.Form9};
    }
    // Lists names in the order of all(), Form1 to Form9, not in the order of the path. With one
    // window up the result has a single entry.
    std::vector<QString> visible() const {
        std::vector<QString> out;
        for (QWidget* f : all())
            if (f->isVisible()) out.push_back(f->objectName());
        return out;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

using Names = std::vector<QString>;

} // namespace

TEST_F(Chain, OnlyTheTitleIsShownAtStart) {
    // The constructor must leave all nine windows hidden; only Run shows one.
    EXPECT_EQ(visible(), Names{});
    lab.Run();
    EXPECT_EQ(visible(), Names{"Form1"});
    EXPECT_EQ(lab.Form1->windowTitle(),
              "Лабораторно-практическое занятие \"Изучение работы нелинейного кодера\"");
}

// Goes forward to the final test, with one turn back from the coding practice to the value entry.
// Each click is followed by a check of the full list of visible windows, so a window left open
// fails as clearly as one that did not appear.
TEST_F(Chain, LinksWalkThePathAndBack) {
    lab.Run();
    click(lab.Form1->RzURLLabel1);
    EXPECT_EQ(visible(), Names{"Form7"});
    lab.Form7->Edit1->setText("Иванов Иван Иванович");
    click(lab.Form7->Button1);
    EXPECT_EQ(visible(), Names{"Form2"});
    click(lab.Form2->RzURLLabel1);
    EXPECT_EQ(visible(), Names{"Form3"});
    click(lab.Form3->RzURLLabel1);
    EXPECT_EQ(visible(), Names{"Form4"});
    coderlab::tests::runThrough(*lab.Form4, "rrrrrrrrrr");
    // Asserted because a click on a link that is still hidden would make the later failures hard
    // to read.
    ASSERT_TRUE(lab.Form4->RzURLLabel3->isVisible());
    click(lab.Form4->RzURLLabel3);
    EXPECT_EQ(visible(), Names{"Form5"});
    click(lab.Form5->RzURLLabel1);
    EXPECT_EQ(visible(), Names{"Form9"});
    click(lab.Form9->RzURLLabel3); // nothing typed yet: the value entry stays
    EXPECT_EQ(visible(), Names{"Form9"});
    lab.Form9->Edit1->setText("-37");
    click(lab.Form9->RzURLLabel3);
    EXPECT_EQ(visible(), Names{"Form6"});
    coderlab::tests::PassPhases(*lab.Form6, -37, 16);
    ASSERT_TRUE(lab.Form6->RzURLLabel2->isVisible());
    click(lab.Form6->RzURLLabel2);
    EXPECT_EQ(visible(), Names{"Form9"});
    // No value is typed this time: Form9 still holds -37 from the first visit, so its link leads
    // on at once.
    click(lab.Form9->RzURLLabel3);
    EXPECT_EQ(visible(), Names{"Form6"});
    coderlab::tests::PassPhases(*lab.Form6, -37, 16);
    ASSERT_TRUE(lab.Form6->RzURLLabel1->isVisible());
    click(lab.Form6->RzURLLabel1);
    EXPECT_EQ(visible(), Names{"Form8"});
    // A value of 2 would mean that some link showed its target before hiding its own window.
    EXPECT_EQ(mostVisibleAtOnce, 1);
    // Moving along the links hides windows but must not count as closing them.
    EXPECT_EQ(terminations, 0);
}

TEST_F(Chain, ShownWindowIsActiveWithItsFirstControlFocused) {
    lab.Run();
    // Focus is only meaningful in an active window, and activation arrives through the event loop,
    // so the test waits for it first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(lab.Form1));
    click(lab.Form1->RzURLLabel1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(lab.Form7));
    EXPECT_EQ(QApplication::activeWindow(), lab.Form7);
    EXPECT_EQ(QApplication::focusWidget(), lab.Form7->Edit1);
}

TEST_F(Chain, WindowFrames) {
    struct Frame {
        forms::Form* form;
        QSize client;
    };
    for (const Frame& f : std::vector<Frame>{{lab.Form1, {412, 207}},
                                             {lab.Form7, {414, 170}},
                                             {lab.Form2, {344, 223}},
                                             {lab.Form3, {590, 441}},
                                             {lab.Form4, {578, 358}},
                                             {lab.Form5, {604, 523}},
                                             {lab.Form6, {604, 524}},
                                             {lab.Form8, {578, 359}}}) {
        EXPECT_EQ(f.form->size(), f.client) << f.form->objectName().toStdString();
        // Equal minimum and maximum sizes are what make a window fixed in size.
        EXPECT_EQ(f.form->minimumSize(), f.form->maximumSize());
        EXPECT_FALSE(f.form->windowFlags() & Qt::WindowMinimizeButtonHint);
    }
    // Form9 is the exception: it can be resized and has a maximize button.
    EXPECT_NE(lab.Form9->minimumSize(), lab.Form9->maximumSize());
    EXPECT_TRUE(lab.Form9->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(lab.Form9->pos(), QPoint(405, 327));
    EXPECT_EQ(lab.Form9->windowTitle(), "Практика кодирования");
}

// Uses a fresh CoderLab for each of the nine windows and keeps its default onTerminate, because
// the exit code of exec is the thing being checked.
TEST(ChainClosing, ClosingAnyWindowEndsTheProgramWithCodeZero) {
    for (int which = 0; which < 9; ++which) {
        forms::RecordingDialogs dialogs;
        lab::RandomGenerator random;
        CoderLab lab(dialogs, random);
        const std::vector<forms::Form*> all{lab.Form1, lab.Form2, lab.Form3, lab.Form4, lab.Form5,
                                            lab.Form6, lab.Form7, lab.Form8, lab.Form9};
        lab.Run();
        // Index 0 is the title, which Run has already shown; any other window is reached from it
        // as a link would do.
        if (which > 0) lab.Form1->goOn(all[which]);
        // The close is queued because an exit requested before exec starts would not end the loop
        // that follows.
        QTimer::singleShot(0, all[which], [w = all[which]] { w->close(); });
        // If the close ended nothing, exec would never return; code 99 turns that hang into a
        // failed comparison with 0.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); }); // a safety net only
        EXPECT_EQ(QApplication::exec(), 0) << all[which]->objectName().toStdString();
        EXPECT_FALSE(lab.Form1->isVisible());
        EXPECT_FALSE(all[which]->isVisible());
    }
}

TEST_F(Chain, RegistrationEnablingRules) {
    TForm7& f = *lab.Form7;
    lab.Form1->goOn(&f);
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_FALSE(f.Label3->isEnabled());
    EXPECT_FALSE(f.Edit2->isEnabled());
    // One space is enough to enable the button and the second field, so the rule looks at
    // emptiness and not at the content.
    forms::testing::typeText(f.Edit1, " ");
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_TRUE(f.Label3->isEnabled());
    EXPECT_TRUE(f.Edit2->isEnabled());
    forms::testing::typeText(f.Edit2, "Петров");
    // Deletes that single space, which makes the first field empty again and must disable what
    // depended on it.
    QTest::keyClick(f.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_FALSE(f.Edit2->isEnabled());
    // Disabling the second field keeps its text, so the name is back in use when the first field
    // is filled again.
    EXPECT_EQ(f.Edit2->text(), "Петров");
    forms::testing::typeText(f.Edit1, "  Иванов ");
    EXPECT_TRUE(f.Edit2->isEnabled());
    // Leading and trailing spaces stay in the field as typed.
    EXPECT_EQ(f.Edit1->text(), "  Иванов ");
    EXPECT_EQ(f.Edit2->text(), "Петров");
}

// "Студент 2:" looks greyed while it is disabled, and in its colour once a first name is typed.
TEST_F(Chain, RegistrationSecondStudentLabelLooksDisabled) {
    TForm7& f = *lab.Form7;
    lab.Form1->goOn(&f);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Taken before anything is typed, as the picture of the disabled label to compare with.
    const QImage disabled = f.Label3->grab().toImage();
    forms::testing::snapshot(&f, "coderlab-registration-greyed");
    forms::testing::typeText(f.Edit1, "Иванов");
    const QImage enabled = f.Label3->grab().toImage();
    ASSERT_EQ(disabled.size(), enabled.size());
    // The darkest pixel of the text: black when enabled, the platform's grey when disabled.
    const auto darkest = [](const QImage& img) {
        // Starts from white, 255, and keeps the lowest grey value found, so one dark pixel of a
        // letter is enough to decide.
        int v = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                v = std::min(v, qGray(img.pixel(x, y)));
        return v;
    };
    EXPECT_NE(disabled, enabled);
    // The limits 40 and 80 leave a gap between the two states, so small differences in font
    // smoothing do not blur them.
    EXPECT_LT(darkest(enabled), 40);
    EXPECT_GT(darkest(disabled), 80);
}

TEST_F(Chain, RegistrationOkByTabAndSpaceButNotByEnter) {
    lab.Run();
    click(lab.Form1->RzURLLabel1);
    TForm7& f = *lab.Form7;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // Types into whatever has the focus, which also shows that the window opens with the first
    // name field ready.
    forms::testing::typeText(QApplication::focusWidget(), "Иванов");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(visible(), Names{"Form7"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Button1);
    // Return must do nothing even with the button focused; only Space presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(visible(), Names{"Form7"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(visible(), Names{"Form2"});
    EXPECT_EQ(f.Edit1->text(), "Иванов");
}

TEST_F(Chain, TitleAndOrderOfWorkTexts) {
    EXPECT_EQ(lab.Form1->Label3->text(), "Лабораторно-практическое занятие");
    // The two title labels have the same size and lie 2 pixels apart, at x 26 and x 24.
    EXPECT_EQ(lab.Form1->Label3->geometry(), QRect(26, 8, 360, 24));
    EXPECT_EQ(lab.Form1->Label2->geometry(), QRect(24, 8, 360, 24));
    EXPECT_EQ(lab.Form1->Label4->text(), "\"Изучение работы нелинейного кодера\"");
    EXPECT_EQ(lab.Form1->Label1->text(), "Ильмегорск, 2010 г.");
    EXPECT_EQ(lab.Form2->Label5->text(), "- Самомтоятельно произвести кодирование;");
    EXPECT_EQ(lab.Form2->Label5->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(lab.Form1->RzURLLabel1->pos(), QPoint(152, 112));
}
