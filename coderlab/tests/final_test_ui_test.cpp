// The final test window driven as a student drives it.
#include "coderlab/Unit8.h"
#include "coderlab/model/final_test_bank.h"
#include "coderlab/tests/entry_test_fixture.h"
#include "coderlab/tests/scripted_clock.h"
#include "forms/tests/snapshot.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace coderlab;
using tests::answer;
using tests::click;
using tests::counterFor;
using tests::give;
using tests::kThree;

namespace {

struct FinalTest : ::testing::Test {
    forms::RecordingDialogs dialogs;
    tests::ScriptedClock clock;
    lab::RandomGenerator random{clock.source()};
    std::array<QString, 2> names{QStringLiteral("Иванов Иван Иванович"), QString()};
    TForm8 f{dialogs, random};
    TForm8* w = &f; // the window the helpers drive

    FinalTest() {
        f.RegisteredNames = [this] { return names; };
    }
    ~FinalTest() override { f.hide(); }

    // The window shown by its link, with the block questions b1 and b2 (0..5).
    void show(int b1 = 0, int b2 = 1) {
        clock.script({counterFor(6, b1), counterFor(6, b2)});
        w->FormShow();
        w->showActivated();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    int step() const { return w->State().TestStep; }
    // Scripts the draws of the question after the one on screen: the listed variant `variant`, or
    // for the option question the order 1, 2, 3.
    void scriptNext(int variant = 1) {
        const int next = step() + 1;
        if (next == kBlockOrderQuestion)
            clock.script({kThree[1], kThree[2], kThree[3]});
        else if (next >= 3 && next <= 10)
            clock.script({counterFor(FinalVariantCount(next), variant - 1)});
    }
    // Answers right until question n is on screen, drawn with `variant`.
    void reach(int n, int variant = 1) {
        while (step() < n) {
            scriptNext(step() + 1 == n ? variant : 1);
            answer(*w, true);
        }
        ASSERT_EQ(step(), n);
    }
    // Answers the questions from the one on screen on by `marks` ('r' right, 'w' wrong).
    void finish(const char* marks) {
        for (const char* m = marks; *m; ++m) {
            scriptNext();
            answer(*w, *m == 'r');
        }
    }
    void typeAndPress(const QString& typed) {
        give(*w, typed);
        click(w->LMDButton1);
    }
    void snapshot(const QString& name) { forms::testing::snapshot(w, name); }
};

} // namespace

// No intro: question 1 at once, the field for words, the button disabled, the result hidden.
TEST_F(FinalTest, QuestionOneAtOnce) {
    show(2, 4);
    EXPECT_EQ(f.LMDGroupBox1->title(), "Вопрос 1");
    EXPECT_TRUE(f.RichEdit1->toPlainText().startsWith("Блок при помощи которого происходит подключение"));
    EXPECT_EQ(f.State().BlockVariants, (std::array<std::int32_t, 2>{2, 4}));
    EXPECT_TRUE(f.Edit1->isVisible());
    EXPECT_EQ(f.Edit1->width(), 185);
    EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
    EXPECT_TRUE(f.LMDRadioGroup1->isVisible());
    EXPECT_TRUE(f.LMDButton1->isVisible());
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(f.Label1), static_cast<QWidget*>(f.Label7), f.Panel1,
                       static_cast<QWidget*>(f.RzURLLabel2)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// What each question shows: the field's width, the Δ,В mark with question 3 alone, the options with
// question 7 alone.
TEST_F(FinalTest, EachQuestionShowsItsInputs) {
    show();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        reach(n);
        EXPECT_EQ(f.LMDGroupBox1->title(), QStringLiteral("Вопрос %1").arg(n));
        EXPECT_EQ(f.Edit1->isVisible(), n != 7);
        if (n != 7) {
            EXPECT_EQ(f.Edit1->width(), n <= 2 ? 185 : 73);
        }
        EXPECT_TRUE(f.Edit1->text().isEmpty());
        EXPECT_EQ(f.Panel1->isVisible(), n == 3);
        EXPECT_EQ(f.LMDRadioGroup1->items().size(), n == 7 ? 3 : 0);
        EXPECT_TRUE(f.LMDRadioGroup1->isVisible());
        EXPECT_FALSE(f.LMDButton1->isEnabled());
        if (n == 1 || n == 3 || n == 7) snapshot(QStringLiteral("coderlab-final-question-%1").arg(n));
    }
}

// The words are compared exactly: case and blanks count.
TEST_F(FinalTest, BlockAnswersAreComparedExactly) {
    const struct {
        const char* typed;
        int flag;
    } cases[] = {{"компаратор", 0}, {"Компаратор", 1}, {"компаратор ", 1}, {" компаратор", 1}, {"123", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        show(0, 1);
        scriptNext();
        typeAndPress(QString::fromUtf8(c.typed));
        EXPECT_EQ(step(), 2); // never rejected
        EXPECT_EQ(f.State().ErrorFlags[1], c.flag);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

// Only questions 3 to 6 and 8 to 10 want a number: other text gets the box, and the question stays
// until a number is given.
TEST_F(FinalTest, DigitQuestionsRejectWhatIsNoNumber) {
    show();
    for (int n : {3, 4, 5, 6, 8, 9, 10}) {
        SCOPED_TRACE(n);
        reach(n);
        dialogs.shown.clear();
        typeAndPress(QStringLiteral("12a"));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Ошибка ввода");
        EXPECT_EQ(dialogs.shown[0].text, "Пишите только цифры");
        EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::Error);
        EXPECT_EQ(dialogs.shown[0].owner, &f);
        EXPECT_EQ(step(), n);
        EXPECT_EQ(f.Edit1->text(), "12a");
        EXPECT_TRUE(f.LMDButton1->isEnabled());
    }
}

TEST_F(FinalTest, TypedDigitAnswersAreComparedAsTexts) {
    const struct {
        int n, variant;
        const char* typed;
        int flag;
    } cases[] = {
        {5, 1, "-400", 0},      {5, 1, "400", 1},       {3, 1, "062", 1},       {3, 1, "+62", 1},
        {3, 1, "62", 0},        {9, 1, "1728", 0},      {9, 2, "876", 0},       {9, 3, "184", 0},
        {9, 4, "-796", 0},      {9, 5, "-184", 0},      {9, 2, "1752", 1},      {10, 1, "10110011", 0},
        {10, 2, "10110011", 0}, {10, 3, "10110011", 0}, {10, 4, "10110011", 0}, {10, 4, "10110100", 1},
        {8, 4, "01101100", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "/" + std::to_string(c.variant) + " " + c.typed);
        show();
        reach(c.n, c.variant);
        scriptNext();
        typeAndPress(QString::fromUtf8(c.typed));
        EXPECT_EQ(f.State().ErrorFlags[static_cast<std::size_t>(c.n)], c.flag);
    }
}

// A wrong answer to question 9 is question 9's error; question 5's own result stands.
TEST_F(FinalTest, QuestionNineHasItsOwnFlag) {
    show();
    reach(9);
    finish("wr");
    EXPECT_EQ(f.State().ErrorFlags[9], 1);
    EXPECT_EQ(f.State().ErrorFlags[5], 0);
    EXPECT_EQ(f.State().WrongList, " 9");
    EXPECT_EQ(f.Label7->text(), "Ошибки в вопросах: 9");
}

TEST_F(FinalTest, TenRightAnswers) {
    show();
    finish("rrrrrrrrrr");
    ASSERT_EQ(step(), 11);
    EXPECT_EQ(f.Label5->text(), "Правильных ответов: 10");
    EXPECT_EQ(f.Label6->text(), "Неправильных ответов: 0");
    EXPECT_EQ(f.Label7->text(), "Ошибки в вопросах:");
    EXPECT_TRUE(f.RzURLLabel2->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(f.LMDGroupBox1), static_cast<QWidget*>(f.LMDRadioGroup1),
                       static_cast<QWidget*>(f.LMDButton1), static_cast<QWidget*>(f.Edit1)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The names as registered when the result page comes, blanks kept, never read as markup.
TEST_F(FinalTest, TheResultPageNamesOneOrTwoStudents) {
    const struct {
        const char* first;
        const char* second;
        const char* caption;
        const char* snapshot;
    } cases[] = {
        {"Иванов Иван Иванович", "", "Студент, выполнивший работу:", nullptr},
        {" ", "", "Студент, выполнивший работу:", nullptr},
        {"Петров Пётр Петрович", "  Сидоров  Сидор ",
         "Студенты, выполнившие работу:", "coderlab-final-result-two"},
        {"<b>Орлов</b>", "&amp;", "Студенты, выполнившие работу:", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        TForm8 window{dialogs, random}; // a window of its own: the plural caption stays once set
        window.RegisteredNames = [this] { return names; };
        w = &window;
        show();
        names = {QStringLiteral("not yet"), QStringLiteral("not yet")};
        finish("rrwrrrrrr");
        names = {QString::fromUtf8(c.first), QString::fromUtf8(c.second)};
        finish("w");
        ASSERT_EQ(step(), 11);
        EXPECT_EQ(window.Label1->text(), c.caption);
        EXPECT_TRUE(window.Label1->isVisible());
        EXPECT_EQ(window.Label2->text(), QString::fromUtf8(c.first));
        EXPECT_EQ(window.Label2->textFormat(), Qt::PlainText);
        EXPECT_TRUE(window.Label2->isVisible());
        EXPECT_EQ(window.Label3->isVisible(), *c.second != 0);
        if (*c.second) {
            EXPECT_EQ(window.Label3->text(), QString::fromUtf8(c.second));
        }
        EXPECT_EQ(window.Label7->text(), "Ошибки в вопросах: 3 10");
        if (c.snapshot) snapshot(QString::fromLatin1(c.snapshot));
        window.hide();
        w = &f;
    }
}

// "Повторить тест": question 1 again at once with a new draw, the result hidden, the flags cleared.
TEST_F(FinalTest, TheRepeatStartsANewRun) {
    show(0, 1);
    finish("wrrrrrrrrw");
    clock.script({counterFor(6, 5), counterFor(6, 3)});
    click(f.RzURLLabel2);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(f.State().BlockVariants, (std::array<std::int32_t, 2>{5, 3}));
    EXPECT_EQ(f.LMDGroupBox1->title(), "Вопрос 1");
    EXPECT_TRUE(f.LMDGroupBox1->isVisible());
    EXPECT_TRUE(f.Edit1->isVisible());
    EXPECT_EQ(f.Edit1->width(), 185);
    EXPECT_TRUE(f.LMDButton1->isVisible());
    EXPECT_FALSE(f.LMDButton1->isEnabled());
    for (QWidget* w : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6, f.Label7})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(f.RzURLLabel2->isVisible());
    finish("rrrrwrrrrr");
    EXPECT_EQ(f.State().WrongList, " 5");
}
