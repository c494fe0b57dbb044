// The quiz run through its window: the start, the draw, the question text, the answer check with the
// launch counter read first, the finish and its result box, the side window.
#include "common/codepage.h"
#include "common/launch_counter.h"
#include "forms/tests/keys.h"
#include "quizrun/MainForm.h"
#include "quizrun/Unit3.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sys/stat.h>

using namespace quizrun;

// Has to stay in the global namespace, where QString is declared: Google Test finds PrintTo by
// argument-dependent lookup, which does not look into the unnamed namespace below.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Question k: the text "Вопрос k", the accepted answers "ak" and "Бk".
std::string bank(int n) {
    // Question k stands at bank index k, so a right answer can be built from the index drawn:
    // index 2 gives the answers "a2" and "Б2". The text is UTF-8 until writeBank converts it.
    std::string s;
    for (int k = 1; k <= n; ++k) {
        const std::string number = std::to_string(k);
        s += "Вопрос " + number + "\r\nend of question\r\na" + number + "\r\nБ" + number + "\r\nend\r\n";
    }
    return s;
}

class QuizRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The windows are given no path for the bank, the counter or "database.txt", so the
        // current folder decides which ones they find. TearDown puts the old folder back before
        // `dir` is removed with the fixture.
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        writeBank(bank(12));
        lab::writeLaunchCounter("sys.txt", 1);
        std::ofstream(dir.filePath("sek.htm").toStdString()) << "<p>page</p>";
    }
    void TearDown() override { QDir::setCurrent(previous); }

    void writeBank(const std::string& utf8) {
        std::ofstream(dir.filePath("system.db").toStdString(), std::ios::binary)
            << lab::encodeFromUtf8(lab::CodePage::Cp1251, utf8);
    }
    // Makes the two windows; every reseed takes `counter`.
    void open(std::uint64_t counter = 123456789) {
        lab::ClockSource clock;
        // With a fixed counter each reseed restarts the same number sequence, so the draws can be
        // pinned. The counter is captured by copy because the lambda is still called after open
        // returns.
        clock.counter = [counter] { return std::optional<std::uint64_t>(counter); };
        form1.emplace(dialogs, clock, [this](int code) { ended = code; });
        form3.emplace(&*form1, dir.filePath("sek.htm"));
        form1->setSideWindow(&*form3);
        form1->show();
    }
    // Answers the question on screen right or wrong.
    void answer(bool right) {
        // The index is read before the click, which may move on to the next question. "нет"
        // matches no answer that bank() makes.
        const std::string k = std::to_string(form1->zadannyeAt(form1->nomer()));
        form1->otvet->setText(right ? QString::fromStdString("a" + k) : QStringLiteral("нет"));
        form1->OtvetgotovClick();
    }
    QString lastText() const { return dialogs.shown.empty() ? QString() : dialogs.shown.back().text; }

    QTemporaryDir dir;
    QString previous;
    forms::RecordingDialogs dialogs;
    std::optional<TForm1> form1;
    std::optional<TForm3> form3;
    // Empty until the exit callback runs, which tells a quiz still going from one that ended with
    // code 0.
    std::optional<int> ended;
};

const QString kResult =
    QStringLiteral("Вы закончили тест\n\nправильно %1\n\nнеправильно %2\n\nЗапусков теста %3");

} // namespace

TEST_F(QuizRun, TenDistinctQuestionsInPinnedOrder) {
    // Every position reseeds with the same counter, so its first draw is the same index each time,
    // and the redraws walk on to one not asked yet. With 123456789, position 1 takes 7; position 2
    // draws 7 again and goes on to 5. The order is the sequence without its repeats.
    struct Case {
        std::uint64_t counter;
        std::vector<int> order;
    } cases[] = {
        {123456789, {7, 5, 1, 10, 11, 12, 9, 8, 6, 4}},
        {0xdeadbeef, {5, 3, 8, 7, 12, 10, 6, 9, 1, 4}},
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        ended.reset();
        open(c.counter);
        EXPECT_TRUE(form1->Memo1->isVisible());
        EXPECT_FALSE(form1->menuAnswer->isEnabled());
        form1->nachalo->click();
        EXPECT_FALSE(form1->Memo1->isVisible());
        EXPECT_FALSE(form1->nachalo->isVisible());
        EXPECT_TRUE(form1->menuAnswer->isEnabled());
        std::vector<int> order;
        // The index is noted before the answer moves the quiz on. The line feed in the expected
        // start keeps question 1 from matching the text of question 10.
        for (int p = 1; p <= 10; ++p) {
            EXPECT_EQ(form1->Labelvopros->text(), QStringLiteral("Вопрос №%1").arg(p));
            order.push_back(form1->zadannyeAt(p));
            EXPECT_TRUE(form1->vopros->text().startsWith(QStringLiteral("Вопрос %1\n").arg(order.back())));
            answer(true);
        }
        EXPECT_EQ(order, c.order);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].caption, "Confirm");
        EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::Question);
        EXPECT_EQ(lastText(), kResult.arg(10).arg(0).arg(1));
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(form3->isVisible());
        EXPECT_FALSE(form1->isVisible());
    }
}

TEST_F(QuizRun, AnswersCompareExactly) {
    open();
    form1->nachalo->click();
    const auto typed = [&](const std::string& prefix) {
        return QString::fromStdString(prefix + std::to_string(form1->zadannyeAt(form1->nomer())));
    };
    // Wrong: the filler, an empty answer, another case, a trailing blank, another case in Cyrillic.
    for (const QString& text :
         {QStringLiteral("482957"), QString(), typed("A"), typed("a") + " ", typed("б")}) {
        const int before = form1->nomer();
        form1->otvet->setText(text);
        form1->OtvetgotovClick();
        EXPECT_EQ(form1->nomer(), before + 1) << text.toStdString();
    }
    // Positions 6, 8 and 10 give the second accepted line, 7 and 9 the first, and either counts as
    // right. With the five wrong answers above that makes 5 and 5.
    for (int p = 6; p <= 10; ++p) {
        form1->otvet->setText(p % 2 ? typed("a") : typed("Б"));
        QTest::keyClick(form1->otvet, Qt::Key_Return);
    }
    EXPECT_EQ(lastText(), kResult.arg(5).arg(5).arg(1));
    EXPECT_EQ(ended, 0);
}

TEST_F(QuizRun, QuestionTextIsCutIntoLinesOf63) {
    // 130 / 63 + 1 gives 3 pieces of 63, 63 and 4 characters; 63 / 63 + 1 gives 2, the second one
    // empty. The 8 unused text slots add an empty line each: 3 + 2 + 8 = 13 lines.
    const std::string long130(130, 'x'), exact63(63, 'y');
    std::string s;
    for (int k = 0; k < 10; ++k)
        s += long130 + "\r\n" + exact63 + "\r\nend of question\r\n1\r\nend\r\n";
    writeBank(s);
    open();
    form1->nachalo->click();
    EXPECT_TRUE(dialogs.shown.empty());
    const QStringList lines = form1->vopros->text().split('\n');
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QString(63, 'x'));
    EXPECT_EQ(lines[1], QString(63, 'x'));
    EXPECT_EQ(lines[2], QString(4, 'x'));
    EXPECT_EQ(lines[3], QString(63, 'y'));
    for (int i = 4; i < 13; ++i)
        EXPECT_EQ(lines[i], "") << i;
}

TEST_F(QuizRun, CounterIsReadBeforeTheAnswer) {
    open();
    form1->nachalo->click();
    // Without its counter file an answer is not taken at all: a box names the error, and the
    // position, the question and the typed text stay for another try.
    QFile::remove("sys.txt");
    const QString shown = form1->vopros->text();
    answer(true);
    std::ofstream("sys.txt", std::ios::binary) << "ab";
    answer(true);
    EXPECT_EQ(dialogs.texts(), (QStringList{"File not found", "Read beyond end of file"}));
    EXPECT_EQ(form1->nomer(), 1);
    EXPECT_EQ(form1->vopros->text(), shown);
    EXPECT_FALSE(form1->otvet->text().isEmpty());
    lab::writeLaunchCounter("sys.txt", 3);
    for (int p = 1; p <= 9; ++p)
        answer(p <= 4);
    // The count changes from 3 to 7 just before the last answer, so the 7 in the result shows that
    // this answer read the file anew.
    lab::writeLaunchCounter("sys.txt", 7);
    answer(false);
    EXPECT_EQ(lastText(), kResult.arg(4).arg(6).arg(7));
}

TEST_F(QuizRun, SecondStartKeepsTheScore) {
    open();
    // The side window opens 180 pixels to the left at the same height: 458 - 180 = 278.
    form1->move(458, 100);
    form1->nachalo->click();
    EXPECT_TRUE(form3->isVisible());
    EXPECT_EQ(form3->pos(), QPoint(278, 100));
    for (int p = 1; p <= 3; ++p)
        answer(true);
    // A start with the side window already open leaves it in place; following the move would put
    // it at 420, 300.
    form1->move(600, 300);
    form1->menuStart->trigger();
    EXPECT_EQ(form3->pos(), QPoint(278, 100));
    EXPECT_EQ(form1->nomer(), 1);
    EXPECT_EQ(form1->Labelvopros->text(), QStringLiteral("Вопрос №1"));
    const int first = form1->zadannyeAt(1);
    answer(false); // position 1 is marked right: the question stays
    EXPECT_EQ(form1->nomer(), 1);
    EXPECT_EQ(form1->zadannyeAt(1), first);
    // Positions 1 to 3 are answered right in both runs but count once, so the result has 3 right,
    // and positions 4 to 10 give the 7 wrong.
    answer(true);
    for (int p = 2; p <= 10; ++p)
        answer(p <= 3);
    EXPECT_EQ(lastText(), kResult.arg(3).arg(7).arg(1));
}

TEST_F(QuizRun, ExitEndsWithoutResult) {
    open();
    form1->nachalo->click();
    answer(true);
    form1->Cancel->click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(QuizRun, BankMessages) {
    // Runs while a box is being shown, so an override cursor has to be gone before the box and not
    // just after it.
    const auto cursorRestored = [](const forms::RecordingDialogs::Shown&) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    };
    dialogs.onShow = cursorRestored;
    // A missing bank ends the quiz with code 0. The callback here only stores the code, so the
    // same window can go on to the next cases.
    QFile::remove("system.db");
    open();
    form1->nachalo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Не найден файл с вопросами"});
    EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::None);
    EXPECT_EQ(ended, 0);

    // No question read (a folder in place of the bank, then an empty bank): the test does not start.
    const QString shortBank = QStringLiteral("Количество вопросов в тесте превышает количество вопросов в "
                                             "базе данных пожалуйста обновите Базу Данных");
    // A path that exists but is no readable file gives the format message, not the missing-file
    // one. The folder has to go before writeBank can create a file of that name.
    QDir().mkdir("system.db");
    form1->nachalo->click();
    QDir().rmdir("system.db");
    writeBank("");
    form1->nachalo->click();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Не найден файл с вопросами", "Неверен формат Базы Данных", shortBank}));
    EXPECT_EQ(dialogs.shown[1].caption, "Error");
    EXPECT_EQ(dialogs.shown[2].icon, forms::MsgIcon::Error);
    EXPECT_TRUE(form1->Memo1->isVisible());
    EXPECT_TRUE(form1->nachalo->isVisible());
    EXPECT_FALSE(form1->menuAnswer->isEnabled());
    EXPECT_FALSE(form3->isVisible());

    // Three questions: the test ends after the third, counting the three asked.
    writeBank(bank(3));
    // The message is the same as for the empty bank, but with some questions read the test starts
    // after it. A fourth draw would find every index taken, so the third answer finishes the test.
    form1->nachalo->click();
    EXPECT_EQ(lastText(), shortBank);
    for (int p = 1; p <= 3; ++p)
        answer(p != 2);
    EXPECT_EQ(lastText(), kResult.arg(2).arg(1).arg(1));
}

TEST_F(QuizRun, DatabaseFileThatCannotBeOpened) {
    // The name exists but cannot be opened as a file. The result box still comes first and the
    // error second, and the exit code stays 0.
    QDir().mkdir("database.txt");
    open();
    form1->nachalo->click();
    for (int p = 1; p <= 10; ++p)
        answer(true);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].caption, "Confirm");
    EXPECT_EQ(dialogs.shown[1].text, "File access denied");
    EXPECT_EQ(ended, 0);
}

// A pipe named like the bank or the counter: refused at once as an unreadable file, no waiting.
TEST_F(QuizRun, PipesInPlaceOfTheFiles) {
    // mkfifo fails when the name is taken, so the bank from SetUp goes first. Mode 0600 lets the
    // owner read and write, so permissions are not the reason for the refusal.
    QFile::remove("system.db");
    ASSERT_EQ(::mkfifo("system.db", 0600), 0);
    open();
    form1->nachalo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Неверен формат Базы Данных"});
    EXPECT_TRUE(form1->Memo1->isVisible());

    // The pipe has to go first: opening it for writing would wait for a reader and hang the test.
    QFile::remove("system.db");
    writeBank(bank(12));
    form1->nachalo->click();
    QFile::remove("sys.txt");
    ASSERT_EQ(::mkfifo("sys.txt", 0600), 0);
    dialogs.shown.clear();
    answer(true);
    EXPECT_EQ(dialogs.texts(), QStringList{"File access denied"});
    EXPECT_EQ(form1->nomer(), 1);

    // "database.txt" as a pipe: the finish shows the access error and the program still ends.
    QFile::remove("sys.txt");
    lab::writeLaunchCounter("sys.txt", 1);
    ASSERT_EQ(::mkfifo("database.txt", 0600), 0);
    dialogs.shown.clear();
    for (int p = 1; p <= 10; ++p)
        answer(true);
    EXPECT_EQ(dialogs.texts(), (QStringList{kResult.arg(10).arg(0).arg(1), "File access denied"}));
    EXPECT_EQ(ended, 0);
}

// Enter on the focused button presses it once, with either Enter key; the answer field's own Enter
// takes the answer once, as "При&нять ответ" does.
TEST_F(QuizRun, EnterPressesTheFocusedButtonOnceAndTakesTheAnswerInTheField) {
    // Each function gives a number that one press raises by one: 0 to 1 for a start or an exit,
    // position 1 to 2 for an answer. They are named objects because Case holds only references to
    // them.
    const std::function<int()> started = [this] { return form1->nachalo->isVisible() ? 0 : 1; };
    const std::function<int()> position = [this] { return form1->nomer(); };
    const std::function<int()> ends = [this] { return ended ? 1 : 0; };
    const struct Case {
        const char* name;
        bool inTest; // started, with an answer typed
        // A function and not a pointer, since each pass builds a new window and an earlier pointer
        // would dangle.
        std::function<QWidget*()> control;
        const std::function<int()>& progress;
    } cases[] = {
        {"Н&ачать тест", false, [this] { return form1->nachalo; }, started},
        {"В&ыход", false, [this] { return form1->Cancel; }, ends},
        {"При&нять ответ", true, [this] { return form1->Otvetgotov; }, position},
        {"the answer field", true, [this] { return form1->otvet; }, position},
    };
    for (const Case& c : cases)
        for (const auto& key : forms::testing::kEnterKeys) {
            SCOPED_TRACE(std::string(c.name) + ", " + key.name);
            ended.reset();
            open();
            if (c.inTest) {
                form1->nachalo->click();
                // Not an accepted answer in this bank, but a wrong answer moves the position on as
                // well.
                form1->otvet->setText("1");
            }
            // A key handled twice would show as two steps, such as position 3 instead of 2.
            forms::testing::expectPresses({c.control(), c.progress}, key, 1);
        }
    EXPECT_TRUE(dialogs.shown.empty());
}
