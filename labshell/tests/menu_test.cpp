#include "forms/tests/snapshot.h"
#include "labshell/menu.h"

#include "common/launch_counter.h"
#include "common/tests/stub_program.h"
#include "forms/file_errors.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using labshell::TForm1;

namespace {

// Each test runs in a scratch folder of its own as the current directory, where the menu keeps
// "sys.txt".
class Menu : public ::testing::Test {
  protected:
    labtest::ScratchDir dir;
    fs::path before = fs::current_path();
    forms::RecordingDialogs dialogs;
    std::vector<std::string> starts;

    Menu() { fs::current_path(dir.path); }
    ~Menu() override { fs::current_path(before); }

    fs::path counter() const { return dir.path / "sys.txt"; }
    // Programs "started" by the menu are only recorded.
    void recordStarts(TForm1& menu) {
        menu.startProgram = [this](const std::string& name) { starts.push_back(name); };
    }
};

} // namespace

TEST_F(Menu, WindowAndButtons) {
    TForm1 menu(dialogs);
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("меню"));
    EXPECT_EQ(menu.size(), QSize(245, 275));
    EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
    EXPECT_TRUE(menu.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(menu.windowFlags() & Qt::WindowMaximizeButtonHint);

    const QStringList captions{"Теория", "Допуск", "Выполнение", "Проверка знаний", "Выход"};
    QWidget* w = &menu;
    for (int i = 0; i < captions.size(); ++i) {
        w = w->nextInFocusChain();
        auto* b = qobject_cast<QPushButton*>(w);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b, menu.findChild<QPushButton*>(QString("Button%1").arg(i + 1)));
        EXPECT_EQ(b->text(), captions[i]);
        EXPECT_EQ(b->geometry(), QRect(32, 24 + 48 * i, 185, 41)) << i;
        EXPECT_EQ(b->font().pixelSize(), 16);
    }
    EXPECT_EQ(menu.findChildren<QWidget*>().size(), 5);

    menu.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(QApplication::focusWidget(), menu.Button1);
    forms::testing::snapshot(&menu, "labshell-menu");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Menu, CountsKnowledgeChecksAndStartsEachProgramByName) {
    TForm1 menu(dialogs);
    recordStarts(menu);
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{0, 0, 0, 0}));
    for (int i = 0; i < 3; ++i)
        menu.Button4->click();
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(menu.kol_zapuskov, 3);
    menu.Button2->click();
    menu.Button3->click();
    int theory = 0; // "Теория" follows its link and starts no program
    menu.setLink("Button1", [&] { ++theory; });
    menu.Button1->click();
    EXPECT_EQ(theory, 1);
    EXPECT_EQ(starts,
              (std::vector<std::string>{"test.exe", "test.exe", "test.exe", "dopusk.exe", "praktik.exe"}));
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{3, 0, 0, 0}));

    // A second menu in the same directory starts counting again.
    TForm1 second(dialogs);
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{0, 0, 0, 0}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Menu, CounterWrapsRoundLikeA32BitInteger) {
    TForm1 menu(dialogs);
    recordStarts(menu);
    menu.kol_zapuskov = INT32_MAX;
    menu.Button4->click();
    EXPECT_EQ(menu.kol_zapuskov, INT32_MIN);
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{0, 0, 0, 0x80}));
}

// The menu's own search: a stub "test.exe" in the current directory is started once per press, with no
// arguments, in the menu's current directory.
TEST_F(Menu, StartsTheQuizFoundInTheCurrentDirectory) {
    const fs::path record = dir.path / "record.txt";
    labtest::writeStub(dir.path / "test.exe", "cwd", record);
    TForm1 menu(dialogs);
    for (int i = 0; i < 3; ++i)
        menu.Button4->click();
    const std::string line = "cwd|" + dir.path.string() + "|0|";
    EXPECT_EQ(labtest::waitForLines(record, 3), (std::vector<std::string>(3, line)));
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{3, 0, 0, 0}));
}

TEST_F(Menu, NothingToStartShowsNothing) {
    TForm1 menu(dialogs); // its own search: no "test.exe", "dopusk.exe" or "praktik.exe" anywhere
    menu.Button4->click();
    menu.Button2->click();
    menu.Button3->click();
    menu.Button4->click();
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{2, 0, 0, 0}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A current directory where no file can be made. Tests may run as root, for whom a read-only mode
// stops no write, so the directory is removed while it is current: nothing can be created in it.
TEST_F(Menu, UnwritableCurrentDirectoryShowsTheFileErrorEachTime) {
    const fs::path gone = dir.sub("gone");
    fs::current_path(gone);
    fs::remove(gone);
    TForm1 menu(dialogs);
    recordStarts(menu);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, forms::fileErrorText(lab::FileError::NotFound));
    EXPECT_EQ(dialogs.shown[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(dialogs.shown[0].icon, forms::MsgIcon::Error);
    menu.Button4->click();
    menu.Button4->click();
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(menu.kol_zapuskov, 2);

    // Back in a directory that takes the file, the next press writes the count of every press.
    fs::current_path(dir.path);
    menu.Button4->click();
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(starts, std::vector<std::string>{"test.exe"});
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

TEST_F(Menu, ExitRemovesTheFileAndEndsAtOnce) {
    TForm1 menu(dialogs);
    int exits = 0, closes = 0;
    menu.exitProcess = [&] { ++exits; };
    const auto close = menu.onClose;
    menu.onClose = [&] {
        ++closes;
        close();
    };
    menu.show();
    menu.Button5->click();
    EXPECT_FALSE(fs::exists(counter()));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(menu.isVisible());
    menu.Button5->click(); // the file already missing is no error
    EXPECT_EQ(exits, 2);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Menu, TitleBarCloseRemovesTheFile) {
    TForm1 menu(dialogs);
    menu.show();
    EXPECT_TRUE(menu.close());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(fs::exists(counter()));
    TForm1 again(dialogs);
    fs::remove(counter());
    again.show();
    EXPECT_TRUE(again.close());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The real way out: the process ends with exit code 0 (the test runs it again in a child process).
using MenuDeathTest = Menu;
TEST_F(MenuDeathTest, ExitEndsTheProcessWithCodeZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TForm1 menu(dialogs);
    EXPECT_EXIT(menu.Button5->click(), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(counter()));
}

// The program itself: started in a folder, it writes "sys.txt" holding 0 there.
TEST_F(Menu, ProgramWritesZeroAtStart) {
    QProcess program;
    program.setWorkingDirectory(QString::fromStdString(dir.path.string()));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(LABSHELL_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (labtest::bytesOf(counter()).size() < 4 && std::chrono::steady_clock::now() < end)
        QTest::qWait(20);
    EXPECT_EQ(labtest::bytesOf(counter()), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(10000);
}

// "sys.txt" that is not a file: a folder survives "Выход"; a pipe (which would block an open) gets
// the access error, at creation and at each start of the quiz.
TEST_F(Menu, CounterNameThatIsNoFile) {
    fs::create_directory(counter());
    {
        TForm1 menu(dialogs);
        menu.exitProcess = [] {};
        menu.Button5->click();
        EXPECT_TRUE(fs::is_directory(counter()));
        EXPECT_EQ(dialogs.texts(), QStringList{"File access denied"});
    }
    fs::remove(counter());
    ASSERT_EQ(::mkfifo(counter().c_str(), 0600), 0);
    dialogs.shown.clear();
    TForm1 menu(dialogs);
    recordStarts(menu);
    menu.Button4->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{"File access denied", "File access denied"}));
    EXPECT_TRUE(starts.empty());
    menu.exitProcess = [] {};
    menu.Button5->click();
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(counter())));
}
