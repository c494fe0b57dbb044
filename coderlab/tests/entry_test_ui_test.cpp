/*
 * Drives the test window with mouse clicks and key presses, then checks its widgets, its State()
 * and the recorded dialogs. The EntryTest fixture feeds scripted counters to the random generator,
 * so the outcome of a draw is known beforehand. A test usually calls show, clicks the link to
 * question 1 and moves on with answer or reach. Counters have to be scripted before the action
 * that draws, because the click that answers one question also sets up the next. The final test
 * stands apart and examines the pixels of the Δ,В picture.
 */
#include "coderlab/Unit4.h"
#include "coderlab/model/entry_test_bank.h"
#include "coderlab/pictures/delta_volt_mark.h"
#include "coderlab/tests/entry_test_fixture.h"
#include "coderlab/tests/scripted_clock.h"
#include "forms/tests/snapshot.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace coderlab;
using tests::answer;
using tests::click;
using tests::counterFor;
using tests::kSeven;
using tests::kThree;

namespace {

// Sets Qt's default locale for one block. The end puts back the C locale and not the one found at
// the start, so these scopes must not be nested.
struct LocaleScope {
    explicit LocaleScope(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

// The counters that draw the theory variants `v` and then give every option order 1, 2, 3.
std::vector<std::uint64_t> theoryScript(const std::array<int, 4>& v) {
    // The order follows the reads: all four variants are drawn first, then three counters go to
    // each choice question as it is set up. {1, 2, 3, 4} gives 4 + 12 counters. The number
    // question has no options, so leaving out its three keeps the later questions in step.
    std::vector<std::uint64_t> out;
    for (int x : v)
        out.push_back(kSeven[x]);
    for (int x : v)
        if (x != kNumericTheoryVariant) out.insert(out.end(), {kThree[1], kThree[2], kThree[3]});
    return out;
}

// Members are destroyed in reverse order, so the form, declared last, goes before the dialogs,
// clock and generator it was built with. Keep that order when adding members.
struct EntryTest : ::testing::Test {
    forms::RecordingDialogs dialogs;
    tests::ScriptedClock clock;
    lab::RandomGenerator random{clock.source()};
    TForm4 f{dialogs, random};

    ~EntryTest() override { f.hide(); }

    // The window shown by its link, with the theory variants `v`.
    void show(const std::array<int, 4>& v = {1, 2, 3, 4}) {
        // The script must be in place before FormShow, which draws the variants and the option
        // order of question 1 at once.
        clock.script(theoryScript(v));
        f.FormShow();
        f.showActivated();
        // Clicks and typing depend on focus, so the window has to be active first. A failed ASSERT
        // leaves only this helper; the test body still runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Answers right until question n - 1 is on screen, then answers it with the next draw reading
    // `counter`: question n is then set up with that draw.
    void reach(int n, std::uint64_t counter) {
        // Moves forward only, with n at least 2 and the link already clicked. Variants drawn on
        // the way do not matter, since answer takes the right reply from the current question.
        while (f.State().TestStep < n - 1)
            answer(f, true);
        // Replaces what is left of the script just before the click that draws question n.
        clock.script({counter});
        answer(f, true);
        ASSERT_EQ(f.State().TestStep, n);
    }
    void press() { click(f.LMDButton1); }
    QString caption() const { return f.LMDGroupBox1->title(); }
    void snapshot(const QString& name) { forms::testing::snapshot(&f, name); }
};

} // namespace

TEST_F(EntryTest, IntroPageThenQuestionOneBehindTheLink) {
    show({7, 1, 2, 3});
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.Label2, f.RzURLLabel1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.LMDGroupBox1, f.LMDRadioGroup1, f.LMDButton1, f.Edit1,
                                         f.RxCalcEdit1, f.Panel1, f.Label4, f.RzURLLabel2, f.RzURLLabel3})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // Question 1 is set up behind the intro: the variants and its option order are drawn.
    EXPECT_EQ(f.State().TheoryVariants, (std::array<std::int32_t, 4>{7, 1, 2, 3}));
    // Four reads for the variants and three for the options of question 1; later questions draw
    // theirs only when they are reached.
    EXPECT_EQ(clock.reads(), 4 + 3);
    EXPECT_EQ(f.RichEdit1->toPlainText(),
              "Как изменяется шаг квантования в сегментах характеристики компрессии типа А?");
    // The scripted counters ask for options 1, 2, 3, so they appear in the bank's order.
    EXPECT_EQ(f.LMDRadioGroup1->items(),
              (QStringList{"Не изменяется.", "Уменьшается в 2 раза.", "Увеличивается в 2 раза."}));

    click(f.RzURLLabel1);
    EXPECT_EQ(clock.reads(), 4 + 3); // the link draws nothing
    for (QWidget* w : std::initializer_list<QWidget*>{f.LMDGroupBox1, f.LMDRadioGroup1, f.LMDButton1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Label1, f.Label2, f.RzURLLabel1, f.RxCalcEdit1, f.Edit1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(caption(), "Вопрос 1");
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    // -1 means that no option is chosen, which goes with the disabled button.
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), -1);
}

TEST_F(EntryTest, WithAnUnchangingCounterTheDrawsUseAllTheirTriesAndOptionsRepeat) {
    // A single counter is repeated for every read, so each draw gives the same value however often
    // it is tried.
    clock.script({kSeven[1]});
    f.FormShow();
    EXPECT_EQ(f.State().TheoryVariants, (std::array<std::int32_t, 4>{1, 1, 1, 1}));
    // The first bracket is the four variants, 20104 reads. The second is the three options, whose
    // second and third draws give up after 10001 and 100001 tries. The repeated option is then
    // accepted, so the set-up ends instead of looping for ever.
    EXPECT_EQ(clock.reads(), (1 + 101 + 10001 + 10001) + (1 + 10001 + 100001));
    const QString first =
        QString::fromUtf8("Преобразование сигнала в параллельном коде в последовательный во времени код.");
    EXPECT_EQ(f.LMDRadioGroup1->items(), (QStringList{first, first, first}));

    clock.script({kSeven[6]}); // the number question: no options to order
    f.FormShow();
    EXPECT_EQ(clock.reads(), 1 + 101 + 10001 + 10001);
    EXPECT_TRUE(f.LMDRadioGroup1->items().isEmpty());
}

// The number question of the theory pool, answered "0,128" as it asks, in each position and under
// a decimal-comma and a decimal-point locale: typed, then the button clicked, so that the focus
// leaves the field first.
TEST_F(EntryTest, TheNumberTheoryQuestionAnsweredWithTheCommaIsRightInEveryPosition) {
    for (QLocale::Language language : {QLocale::Russian, QLocale::English}) {
        LocaleScope scope{QLocale(language)};
        for (int position = 1; position <= 4; ++position) {
            SCOPED_TRACE(std::to_string(language) + " position " + std::to_string(position));
            std::array<int, 4> v{1, 2, 3, 4};
            // The number variant is not among 1 to 4, so replacing one entry keeps all four
            // different and no redraw upsets the scripted order.
            v[static_cast<std::size_t>(position - 1)] = kNumericTheoryVariant;
            // The same form serves all eight rounds; FormShow, called inside show, starts a fresh
            // run after the finished one.
            show(v);
            click(f.RzURLLabel1);
            for (int n = 1; n < position; ++n)
                answer(f, true);
            ASSERT_EQ(f.State().TestStep, position);
            EXPECT_TRUE(f.RxCalcEdit1->isVisible());
            EXPECT_FALSE(f.Panel1->isVisible());
            EXPECT_EQ(f.RxCalcEdit1->Value(), 0);
            EXPECT_TRUE(f.LMDRadioGroup1->isVisible()); // visible, empty, beneath the field
            EXPECT_TRUE(f.LMDRadioGroup1->items().isEmpty());
            tests::give(f, "0,128");
            // The field must hold the focus here, or the click on the button would not take it
            // away and the case described above would go untested.
            ASSERT_TRUE(f.RxCalcEdit1->hasFocus());
            press();
            EXPECT_FALSE(f.RxCalcEdit1->hasFocus());
            // ErrorFlags is indexed by the question number, counted from 1; 0 means no error.
            EXPECT_EQ(f.State().ErrorFlags[static_cast<std::size_t>(position)], 0);
            EXPECT_EQ(f.State().TestStep, position + 1);
            // Step 11 is the result page, so the loop answers whatever is left up to question 10.
            while (f.State().TestStep <= 10)
                answer(f, true);
            EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 0");
        }
    }
}

TEST_F(EntryTest, CodeWidthAndSegmentQuestions) {
    struct Case {
        int question;
        std::int32_t drawn; // m or U
        const char* typed;  // nullptr: only a click into the field
        bool right;
    };
    // An untouched field counts as 0. That is right for U = 0 and U = 15, both in segment 0, and
    // wrong for U = 16 in segment 1 or for m = 2, where the key is 3.
    for (const Case& c : std::vector<Case>{
             {5, 11, "2047", true},
             {5, 11, "2047 В", true}, // the blank and the letter do not go in
             {5, 11, "2048", false},
             {5, 2, "3", true},
             {5, 2, nullptr, false},
             {6, 0, nullptr, true},
             {6, 15, nullptr, true},
             {6, 15, "1", false},
             {6, 16, "1", true},
             {6, 16, nullptr, false},
             {6, 1023, "6", true},
             {6, 1024, "7", true},
             {6, 2047, "7", true},
         }) {
        SCOPED_TRACE(std::to_string(c.question) + " " + std::to_string(c.drawn) + " " +
                     (c.typed ? c.typed : "-"));
        show();
        click(f.RzURLLabel1);
        // counterFor takes the size of the range and an index from 0. Question 5 has ten widths
        // starting at 2, so m = 11 is index 9; question 6 has 2048 values starting at 0, so the
        // index is U itself.
        reach(c.question, c.question == 5 ? counterFor(10, c.drawn - 2) : counterFor(2048, c.drawn));
        EXPECT_EQ(f.State().CurrentVariant, c.drawn);
        EXPECT_TRUE(f.RxCalcEdit1->isVisible());
        EXPECT_EQ(f.Panel1->isVisible(), c.question == 5); // the Δ,В mark
        EXPECT_EQ(f.RxCalcEdit1->Value(), 0);
        EXPECT_FALSE(f.LMDButton1->isEnabled());
        if (c.typed)
            tests::give(f, QString::fromUtf8(c.typed));
        else
            click(f.RxCalcEdit1);
        EXPECT_TRUE(f.LMDButton1->isEnabled()); // a click into the field is enough
        press();
        EXPECT_EQ(f.State().ErrorFlags[static_cast<std::size_t>(c.question)], c.right ? 0 : 1);
        // Zeroed after the check, and the next question's button disabled.
        EXPECT_EQ(f.RxCalcEdit1->Value(), 0);
        EXPECT_FALSE(f.LMDButton1->isEnabled());
        // Question 6 uses the number field too but without the mark, while question 7 changes to
        // the text field.
        if (c.question == 5) {
            EXPECT_TRUE(f.RxCalcEdit1->isVisible()); // question 6 asks with the field again
            EXPECT_FALSE(f.Panel1->isVisible());
        } else {
            EXPECT_FALSE(f.RxCalcEdit1->isVisible());
            EXPECT_TRUE(f.Edit1->isVisible());
        }
    }
}

TEST_F(EntryTest, DigitAnswersAreComparedAsTexts) {
    show();
    click(f.RzURLLabel1);
    // Index 0 of five picks the first listed variant.
    reach(7, counterFor(5, 0)); // amplitude 65
    EXPECT_EQ(f.RichEdit1->toPlainText(), "Записать отсчет с амплитудой 65 натуральным кодом");
    tests::give(f, "01000001"); // a leading zero: passes the digit check, and is wrong
    press();
    // No dialog means the text passed the digit check and was graded, so the error found at the
    // end comes from the comparison.
    EXPECT_TRUE(dialogs.shown.empty());
    // Question 8 is on screen by now. Answering it brings up question 9, and the counter scripted
    // next is read when 9 is answered.
    answer(f, true);
    clock.script({counterFor(5, 0)}); // question 10: amplitude -66
    answer(f, true);
    EXPECT_EQ(f.RichEdit1->toPlainText(),
              "Записать отсчет с амплитудой -66 симметричным 8-ми разрядным кодом");
    tests::give(f, "1000010"); // the sign digit left out
    press();
    EXPECT_EQ(f.State().TestStep, 11);
    // The label ends in a blank and every wrong number brings its own, hence two blanks before the
    // first.
    EXPECT_EQ(f.Label3->text(), "Ошибки в вопросах:  7 10");
}

TEST_F(EntryTest, AnAnswerThatIsNoNumberKeepsTheQuestionAndCountsOnce) {
    show();
    click(f.RzURLLabel1);
    // 58 is positive, so the sign digit is 1, followed by 0111010, its seven-digit magnitude.
    reach(8, counterFor(5, 1)); // 58: "10111010"
    const QString text = f.RichEdit1->toPlainText();
    // A blank at the end or in the middle and a decimal comma are refused just as letters are.
    for (const char* bad : {"abc", "5 ", "1011 1010", "1,5"}) {
        SCOPED_TRACE(bad);
        tests::give(f, QString::fromUtf8(bad));
        // The recorded boxes pile up over the loop, so each round compares with the count before
        // its own press. The ASSERT on that count also keeps back() from being called on an empty
        // list.
        const std::size_t before = dialogs.shown.size();
        press();
        ASSERT_EQ(dialogs.shown.size(), before + 1);
        const auto& box = dialogs.shown.back();
        EXPECT_EQ(box.caption, "Ошибка ввода");
        EXPECT_EQ(box.text, "Пишите только цифры");
        EXPECT_EQ(box.icon, forms::MsgIcon::Error);
        EXPECT_EQ(box.owner, &f);
        EXPECT_EQ(f.State().TestStep, 8);
        EXPECT_EQ(caption(), "Вопрос 8");
        EXPECT_EQ(f.RichEdit1->toPlainText(), text);
        // The refused text stays in the field, and the button stays enabled, so the student can
        // correct it and press again.
        EXPECT_EQ(f.Edit1->text(), QString::fromUtf8(bad));
        EXPECT_TRUE(f.LMDButton1->isEnabled());
    }
    tests::give(f, "10111010");
    press();
    EXPECT_EQ(caption(), "Вопрос 9");
    while (f.State().TestStep <= 10)
        answer(f, true);
    // The four refused attempts left no mark: question 8 counts as right once the proper digits
    // are given.
    EXPECT_EQ(f.Label5->text(), "Правильных ответов: 10");
    EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 0");
    EXPECT_EQ(f.Label3->text(), "Ошибки в вопросах: ");
}

TEST_F(EntryTest, TenWrongAnswersStillOfferBothLinksAndTheRepeatClearsEverything) {
    show();
    // Wrong numbers are the key plus 1 and wrong texts the key with a "1" added. Both still pass
    // the digit check, so no dialog holds up the run.
    tests::runThrough(f, "wwwwwwwwww");
    EXPECT_EQ(f.Label4->text(), "По результатам теста у вас:");
    EXPECT_EQ(f.Label5->text(), "Правильных ответов: 0");
    EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 10");
    EXPECT_EQ(f.Label3->text(), "Ошибки в вопросах:  1 2 3 4 5 6 7 8 9 10");
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label4, f.Label5, f.Label6, f.Label3, f.RzURLLabel2,
                                                      f.RzURLLabel3})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.LMDGroupBox1, f.LMDRadioGroup1, f.LMDButton1, f.Edit1,
                                                      f.RxCalcEdit1, f.Panel1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();

    // The repeat link draws new variants as soon as it is clicked, so the script has to come
    // first. Here the number question falls on position 2.
    clock.script(theoryScript({5, 6, 7, 1}));
    click(f.RzURLLabel2);
    EXPECT_EQ(f.State().TheoryVariants, (std::array<std::int32_t, 4>{5, 6, 7, 1}));
    EXPECT_EQ(f.State().TestStep, 1);
    EXPECT_EQ(f.State().WrongList, "");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(f.State().ErrorFlags[static_cast<std::size_t>(k)], 0);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.Label2, f.RzURLLabel1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label4, f.Label5, f.Label6, f.Label3, f.RzURLLabel2,
                                                      f.RzURLLabel3, f.LMDGroupBox1, f.LMDButton1})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    click(f.RzURLLabel1);
    EXPECT_EQ(caption(), "Вопрос 1");
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    // Only question 4 is missed this time. Any error kept from the first run would show up in the
    // list or in the count.
    for (int n = 1; n <= 10; ++n)
        answer(f, n != 4);
    EXPECT_EQ(f.Label3->text(), "Ошибки в вопросах:  4");
    EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 1");
}

TEST_F(EntryTest, OnlyTheStudentsActionsEnableTheButton) {
    show({1, 2, 3, 4});
    click(f.RzURLLabel1);
    // An option chosen with the mouse, then another with the arrow keys.
    click(f.LMDRadioGroup1->itemButton(0));
    EXPECT_TRUE(f.LMDButton1->isEnabled());
    // The arrow key moves the choice from index 0 to index 1 without the mouse, and the button
    // must stay enabled through the change.
    QTest::keyClick(f.LMDRadioGroup1->itemButton(0), Qt::Key_Down);
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), 1);
    EXPECT_TRUE(f.LMDButton1->isEnabled());
    press();
    // Setting up the next question clears the choice in code, and that must not count as an action
    // of the student.
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    EXPECT_EQ(f.LMDRadioGroup1->ItemIndex(), -1);
    // Question 7 is the first that uses the text field.
    while (f.State().TestStep < 7)
        answer(f, true);
    // The text field: emptied at the set-up without enabling; any text enables, none disables.
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    // A single blank is enough to enable the button, because the digit check waits until the
    // button is pressed.
    tests::give(f, " ");
    EXPECT_TRUE(f.LMDButton1->isEnabled());
    QTest::keyClick(f.Edit1, Qt::Key_Backspace);
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    // "1" is a number, so the press moves on to question 8 whether or not it is the right code,
    // and the field is emptied again.
    tests::give(f, "1");
    press();
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_FALSE(f.LMDButton1->isEnabled());
}

TEST_F(EntryTest, AShowWithoutTheLinkRestartsNothing) {
    show();
    click(f.RzURLLabel1);
    answer(f, true);
    // Taken after question 2 has been set up, so any later read would mean that something was
    // drawn again.
    const long reads = clock.reads();
    // Each of these steps makes Qt hide or show the window again. Only a call to FormShow may
    // start a new run, so the step, the caption and the read count must stay as they were.
    f.showMinimized();
    f.showNormal();
    f.hide();
    f.show();
    EXPECT_EQ(f.State().TestStep, 2);
    EXPECT_EQ(caption(), "Вопрос 2");
    EXPECT_EQ(clock.reads(), reads);
}

// The whole test run through as a student runs it, with pictures of the intro, of a question page
// with long options, of the code-width question with its Δ,В mark and of the result page.
TEST_F(EntryTest, AWholeRunEndsOnTheResultPage) {
    show({2, 6, 7, 1});
    snapshot("coderlab-entry-intro");
    click(f.RzURLLabel1);
    // The wrong answers fall on 2, the number question in this script, and on 8, a typed one, so
    // both ways of answering wrongly occur in the run.
    const char* marks = "rwrrrrrwrr";
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(caption(), QStringLiteral("Вопрос %1").arg(n));
        if (n == 1) {
            // Chosen for the picture only; answer clicks an option again before it presses the
            // button.
            click(f.LMDRadioGroup1->itemButton(1));
            snapshot("coderlab-entry-question1");
        }
        if (n == 5) {
            // Typed without pressing, so that the picture shows a filled field. The answer call
            // below selects the whole text and types it anew.
            tests::give(f, tests::numberText(f.CurrentQuestion().rightNumber));
            f.LMDButton1->setFocus(); // the focus leaves the field, which shows its value
            snapshot("coderlab-entry-question5");
        }
        answer(f, marks[n - 1] == 'r');
    }
    EXPECT_EQ(f.State().TestStep, 11);
    EXPECT_EQ(f.Label5->text(), "Правильных ответов: 8");
    EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 2");
    EXPECT_EQ(f.Label3->text(), "Ошибки в вопросах:  2 8");
    EXPECT_TRUE(f.RzURLLabel3->isVisible());
    snapshot("coderlab-entry-result");
}

TEST(DeltaVoltMark, BlueCharactersOnAClearGround) {
    const QImage mark = pictures::DeltaVoltMark();
    EXPECT_EQ(mark.size(), QSize(23, 15));
    int ink = 0, clear = 0;
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb p = mark.pixel(x, y);
            if (qAlpha(p) == 0) ++clear;
            // Counts only fully opaque pixels of exactly this blue; partly transparent ones fall
            // into neither count.
            if (qAlpha(p) == 255 && QColor(p) == QColor(37, 67, 124)) ++ink;
            EXPECT_FALSE(qAlpha(p) == 255 && (p & 0xFFFFFFu) == 0xFFFFFFu) << x << "," << y; // no white left
        }
    EXPECT_GT(ink, 20);
    // The picture has 345 pixels and the integer division gives 172, so at least 173 must be fully
    // transparent.
    EXPECT_GT(clear, 23 * 15 / 2);
    EXPECT_EQ(qAlpha(mark.pixel(0, 0)), 0);
}
