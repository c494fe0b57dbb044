// The start-up: the password lock before any window, then the two windows and the message loop.
#include "common/codepage.h"
#include "quizrun/MainForm.h"
#include "quizrun/Unit3.h"
#include "quizrun/program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

using namespace quizrun;

namespace {

class StartUp : public ::testing::Test {
  protected:
    // Writes the file anew on each call, always at the same path, in code page 1251 and in binary
    // mode so that the line ends reach the lock as given.
    std::filesystem::path passwordFile(const std::string& utf8) {
        const std::filesystem::path path = dir.filePath("QZPassword.db").toStdString();
        std::ofstream(path, std::ios::binary) << lab::encodeFromUtf8(lab::CodePage::Cp1251, utf8);
        return path;
    }
    QTemporaryDir dir;
    forms::RecordingDialogs dialogs;
};

} // namespace

TEST_F(StartUp, NoPasswordFileNoPrompt) {
    // passLock returns true when the start-up may go on; without a password file there is nothing
    // to ask.
    EXPECT_TRUE(passLock(dialogs, dir.filePath("none.db").toStdString()));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(StartUp, LockAsksUntilTheFirstLineIsTyped) {
    struct Case {
        const char* what;
        std::string file;
        // One entry is used for each prompt, from the front; a prompt that finds none left counts
        // as Cancel. With "secret", "" and "Secret" the first two are refused and the third
        // passes, which makes 3 prompts.
        std::deque<QString> answers;
        std::size_t prompts;
    } cases[] = {
        {"word, other case refused", "Secret\r\nsecond line\r\n", {"secret", "", "Secret"}, 3},
        {"a later line does not pass", "Secret\r\nsecond line\r\n", {"second line", "Secret"}, 2},
        {"line feed alone, Cyrillic", "Пароль\nx", {"Пароль"}, 1},
        {"nothing trimmed", " pass \r\n", {"pass", " pass "}, 2},
        {"empty first line: OK with nothing typed", "\r\nx\r\n", {""}, 1},
        {"empty file: Cancel passes", "", {}, 1},
    };
    for (const Case& c : cases) {
        forms::RecordingDialogs d;
        d.answers = c.answers;
        EXPECT_TRUE(passLock(d, passwordFile(c.file))) << c.what;
        ASSERT_EQ(d.shown.size(), c.prompts) << c.what;
        for (const auto& s : d.shown) {
            EXPECT_TRUE(s.entry);
            EXPECT_EQ(s.caption, QStringLiteral("Программа защищена"));
            EXPECT_EQ(s.text, QStringLiteral("Пожалуйста введите пароль"));
        }
        // No answer left over, together with the prompt count, shows that the lock opened at the
        // last one.
        EXPECT_TRUE(d.answers.empty()) << c.what;
    }
}

TEST_F(StartUp, UnreadablePasswordFileEndsWithCodeOne) {
    // A folder at the password file's path exists but cannot be read as a file; permissions would
    // not do, since the tests may run as root, who reads any file.
    const std::filesystem::path path = dir.filePath("QZPassword.db").toStdString();
    std::filesystem::create_directory(path);
    // Windows from elsewhere in the test program may still exist, so the count is compared instead
    // of expected to be zero: the failed start must leave none behind.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    EXPECT_EQ(runQuiz(dialogs, path, dir.filePath("sek.htm")), 1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Application Error");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Exception")) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains("File access denied"));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(StartUp, WindowsAfterTheLock) {
    const std::filesystem::path path = passwordFile("Secret\r\n");
    dialogs.answers = {"Secret"};
    std::ofstream(dir.filePath("sek.htm").toStdString()) << "<p>side page</p>";
    // Stays false if the timer never fires or if the assertion in its lambda fails, which leaves
    // only the lambda and not the test.
    bool looked = false;
    // Queued before runQuiz, which blocks until the quiz ends, so this runs inside its message
    // loop. The windows are not handed out, hence the search through the top-level widgets.
    QTimer::singleShot(0, [&] {
        TForm1* form1 = nullptr;
        TForm3* form3 = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<TForm1*>(w)) form1 = f;
            if (auto* f = qobject_cast<TForm3*>(w)) form3 = f;
        }
        ASSERT_TRUE(form1 && form3);
        looked = true;
        EXPECT_TRUE(form1->isVisible());
        EXPECT_EQ(form1->windowTitle(), "Тест");
        EXPECT_TRUE(form1->Memo1->isVisible());
        EXPECT_FALSE(form3->isVisible());
        EXPECT_FALSE(form3->WebBrowser1->failed());
        EXPECT_TRUE(form3->WebBrowser1->toPlainText().contains("side page"));
        // Ends the message loop with code 0, so that runQuiz returns.
        form1->Cancel->click();
    });
    EXPECT_EQ(runQuiz(dialogs, path, dir.filePath("sek.htm")), 0);
    EXPECT_TRUE(looked);
    // The one box is the password prompt.
    EXPECT_EQ(dialogs.shown.size(), 1u);
}
