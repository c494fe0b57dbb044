// The quiz as a student meets it: the first focus, Tab through the window, and the boxes of a bad
// bank while the quiz window is not the active window.
#include "common/codepage.h"
#include "common/launch_counter.h"
#include "quizrun/MainForm.h"
#include "quizrun/Unit3.h"
#include "quizrun/program.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace quizrun;

namespace {

// QtDialogs opens real modal boxes, which block until they are closed, and the system clock leaves
// the order of the questions open, so the tests must not depend on it.
struct QuizWalk : ::testing::Test {
    QTemporaryDir dir;
    // Read while the members are initialised, before the constructor body changes the folder.
    QString previous = QDir::currentPath();
    forms::QtDialogs dialogs;
    std::optional<TForm1> form1;
    std::optional<TForm3> form3;
    std::optional<int> ended;

    QuizWalk() {
        QDir::setCurrent(dir.path());
        lab::writeLaunchCounter("sys.txt", 1);
        form1.emplace(dialogs, lab::ClockSource::system(), [this](int code) { ended = code; });
        form3.emplace(&*form1, dir.filePath("sek.htm"));
        form1->setSideWindow(&*form3);
    }
    // The old folder comes back before `dir` is removed, since members are destroyed after this
    // body.
    ~QuizWalk() override {
        form1->hide();
        form3->hide();
        QDir::setCurrent(previous);
    }
    void writeBank(const std::string& utf8) {
        std::ofstream("system.db", std::ios::binary) << lab::encodeFromUtf8(lab::CodePage::Cp1251, utf8);
    }
};

} // namespace

TEST_F(QuizWalk, FirstFocusStartsTheTestAndTabLeavesTheMemo) {
    // Ten questions are enough to start without the short-bank box, which nothing here would
    // close.
    std::string bank;
    for (int k = 1; k <= 10; ++k)
        bank += "Вопрос\r\nend of question\r\n1\r\nend\r\n";
    writeBank(bank);
    form1->showActivated();
    // Without an active window focusWidget can be null, and the next line dereferences it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form1));
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), "nachalo");

    form1->Memo1->setFocus();
    QTest::keyClick(form1->Memo1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form1->nachalo);
    EXPECT_EQ(form1->Memo1->toPlainText().count(u'\t'), 0);
    form1->Memo1->setFocus();
    // Qt reports Shift+Tab as Key_Backtab. Focus skips hidden widgets, so the button expected
    // depends on whether Otvetgotov is on screen.
    QTest::keyClick(form1->Memo1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(),
              form1->Otvetgotov->isVisible() ? form1->Otvetgotov : form1->Cancel);

    form1->nachalo->setFocus();
    QTest::keyClick(form1->nachalo, Qt::Key_Space);
    EXPECT_FALSE(form1->Memo1->isVisible());
    EXPECT_EQ(form1->Labelvopros->text(), QStringLiteral("Вопрос №1"));
}

// A bank that cannot be read or holds no question: the box belongs to the quiz window, and after
// OK the quiz still stands with its instructions, even when another window was the active one.
TEST_F(QuizWalk, BadBankBoxesLeaveTheQuizRunningWithNoActiveQuizWindow) {
    prepareApplication();
    bool lastClosed = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastClosed = true; });
    form1->showActivated();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // The other window must have taken the activation from form1 before it is hidden and the start
    // is clicked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.hide();

    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder for the bank" : "an empty bank");
        if (folder)
            QDir().mkdir("system.db");
        else {
            // The folder from the first pass still holds the name that the empty file needs.
            QDir().rmdir("system.db");
            writeBank("");
        }
        QWidget* owner = nullptr;
        QString text;
        // Queued first, because the click below blocks until the box is closed; the box's own
        // event loop runs this. Owner and text are copied out before OK, as the box may be gone
        // once the click returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owner = box->parentWidget();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        form1->nachalo->click();
        EXPECT_EQ(owner, &*form1);
        EXPECT_EQ(text, folder ? QStringLiteral("Неверен формат Базы Данных")
                               : QStringLiteral("Количество вопросов в тесте превышает количество вопросов в "
                                                "базе данных пожалуйста обновите Базу Данных"));
        // Runs the events still queued after the box closed, so that a late exit would show in the
        // checks below.
        QApplication::processEvents();
        EXPECT_TRUE(form1->isVisible());
        EXPECT_TRUE(form1->Memo1->isVisible());
        EXPECT_TRUE(form1->nachalo->isVisible());
        // A missing bank ends the program, but an unreadable or empty one does not.
        EXPECT_FALSE(ended.has_value());
        EXPECT_FALSE(lastClosed);
    }
}
