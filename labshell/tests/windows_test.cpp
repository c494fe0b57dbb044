// The menu with its theory, about and literature windows, as the program block wires them.
#include "labshell/menu.h"
#include "labshell/program.h"
#include "labshell/screenshot.h"
#include "labshell/spisok.h"
#include "labshell/teory.h"

#include "common/tests/stub_program.h"
#include "forms/tests/keys.h"
#include "forms/tests/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace labshell;

namespace {

// Each case runs with a scratch folder as the current directory (where the menu keeps "sys.txt");
// the program's own folder, with its pages, lies apart from it.
struct Shell : ::testing::Test {
    labtest::ScratchDir dir;
    fs::path before = fs::current_path();
    fs::path programFolder = dir.sub("program");
    fs::path cwd = dir.sub("elsewhere");
    forms::RecordingDialogs dialogs;
    std::optional<LabShell> shell;
    int terminations = 0;
    std::vector<std::string> starts;

    Shell() {
        fs::create_directories(programFolder / "html");
        std::ofstream(programFolder / "html" / "teory.htm") << "<p>страница теории</p>";
        std::ofstream(programFolder / "html" / "pon.htm") << "<p>страница понятий</p>";
        fs::current_path(cwd);
        make();
    }
    ~Shell() override {
        for (QWidget* w : windows())
            w->hide();
        fs::current_path(before);
    }
    void make() {
        shell.reset();
        shell.emplace(dialogs, QString::fromStdString(programFolder.string()));
        shell->onTerminate = [this] { ++terminations; };
        shell->Form1->startProgram = [this](const std::string& name) { starts.push_back(name); };
    }
    std::vector<forms::Form*> windows() const {
        return {shell->Form1, shell->Form2, shell->Form3, shell->Form4};
    }
    std::vector<QString> visible() const {
        std::vector<QString> out;
        for (QWidget* w : windows())
            if (w->isVisible()) out.push_back(w->objectName());
        return out;
    }
    QString page(const char* name) const {
        return QString::fromStdString((programFolder / "html" / name).string());
    }
    QString shownPage() const { return shell->Form2->WebBrowser1->page(); }

    static void activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // "Теория" in the menu, which has to be the active window to be pressed.
    void theoryButton() {
        activate(shell->Form1);
        QTest::mouseClick(shell->Form1->Button1, Qt::LeftButton);
    }
    void openTheory() {
        shell->Run();
        theoryButton();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell->Form2));
        ASSERT_EQ(shownPage(), page("teory.htm"));
    }
    void showNotions() {
        QTest::mouseClick(shell->Form2->Button3, Qt::LeftButton);
        ASSERT_EQ(shownPage(), page("pon.htm"));
    }
    // Waits, within a bound, for the theory window to show the theory page again.
    bool theoryPageComesBack() const {
        return QTest::qWaitFor([&] { return shownPage() == page("teory.htm"); }, 5000);
    }
};

using Names = std::vector<QString>;

QString lineOf(const QLabel* label) {
    return label->text();
}

} // namespace

TEST_F(Shell, MenuFirstThenTheOthersHiddenAndTheAboutWindowOverTheMenuOnce) {
    EXPECT_EQ(labtest::bytesOf("sys.txt"), (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(visible(), Names{});
    shell->Run();
    EXPECT_EQ(visible(), (Names{"Form1", "Form3"}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(shell->Form1));
    EXPECT_EQ(QApplication::focusWidget(), shell->Form1->Button1);

    // Minimised and restored, the menu shows no about window again.
    QTest::mouseClick(shell->Form3->Button1, Qt::LeftButton);
    EXPECT_EQ(visible(), Names{"Form1"});
    shell->Form1->showMinimized();
    shell->Form1->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(visible(), Names{"Form1"});
    EXPECT_TRUE(dialogs.shown.empty());
}

// "закрыть" and the close box both hide the about window for good; "закрыть" also makes the menu
// the active window, and the menu stays usable.
TEST_F(Shell, AboutWindowClosesEitherWayAndTheMenuGoesOn) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "закрыть" : "close box");
        make();
        shell->Run();
        activate(shell->Form3);
        if (button)
            QTest::mouseClick(shell->Form3->Button1, Qt::LeftButton);
        else
            EXPECT_TRUE(shell->Form3->close());
        EXPECT_EQ(visible(), Names{"Form1"});
        if (button) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(shell->Form1));
        }
        activate(shell->Form1);
        QTest::mouseClick(shell->Form1->Button4, Qt::LeftButton);
        EXPECT_EQ(shell->Form1->kol_zapuskov, 1);
        EXPECT_EQ(starts.back(), "test.exe");
        EXPECT_EQ(terminations, 0);
    }
}

TEST_F(Shell, FramesOfTheThreeWindowsAndTheyOpenCentred) {
    struct Case {
        forms::Form* form;
        QString caption;
        QSize client;
        Qt::WindowFlags with, without;
    };
    const Case cases[] = {
        {shell->Form2,
         "теория",
         {792, 509},
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
         Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint},
        {shell->Form3,
         " ",
         {756, 336},
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint,
         Qt::WindowMaximizeButtonHint},
        {shell->Form4,
         "список литературы",
         {963, 122},
         Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint,
         Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint},
    };
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        EXPECT_EQ(c.form->windowTitle(), c.caption);
        EXPECT_EQ(c.form->size(), c.client);
        EXPECT_EQ(c.form->minimumSize(), c.form->maximumSize());
        EXPECT_EQ(c.form->windowFlags() & c.with, c.with);
        EXPECT_EQ(c.form->windowFlags() & c.without, Qt::WindowFlags());
        c.form->show();
        // Centred with room for the frame of a window manager (none here).
        const QPoint off = c.form->geometry().center() - centre;
        EXPECT_LE(std::abs(off.x()), forms::kFrameWidth) << off.x();
        EXPECT_LE(std::abs(off.y()), forms::kFrameHeight) << off.y();
        c.form->hide();
    }
}

// Each window holds the controls of its table and no other.
TEST_F(Shell, NoControlsBesideTheTables) {
    const std::pair<const QWidget*, std::span<const forms::Control>> tables[] = {
        {shell->Form1, TForm1::layout()},
        {shell->Form2, TForm2::layout()},
        {shell->Form3, TForm3::layout()},
        {shell->Form4, TForm4::layout()},
    };
    for (const auto& [window, table] : tables)
        EXPECT_EQ(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), qsizetype(table.size()))
            << window->objectName().toStdString();
}

TEST_F(Shell, TheoryWindowTabOrderAndFirstFocus) {
    openTheory();
    TForm2& t = *shell->Form2;
    // Tab from the page view (a page without links) through the buttons and round again.
    const std::vector<QWidget*> order{t.WebBrowser1, t.Button1, t.Button2,
                                      t.Button3,     t.Button4, t.WebBrowser1};
    EXPECT_EQ(QApplication::focusWidget(), order[0]);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    const QStringList captions{"Выход", "Список литературы", "Основные понятия и термины", "Теория"};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(static_cast<QPushButton*>(order[std::size_t(i) + 1])->text(), captions[i]);
}

// The pages come from the program's own folder, not from the current directory.
TEST_F(Shell, TheoryButtonsNavigateInTheProgramsFolder) {
    openTheory();
    TForm2& t = *shell->Form2;
    EXPECT_FALSE(t.WebBrowser1->failed());
    EXPECT_TRUE(t.WebBrowser1->toPlainText().contains("страница теории"));
    showNotions();
    EXPECT_TRUE(t.WebBrowser1->toPlainText().contains("страница понятий"));
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(shownPage(), page("teory.htm"));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Shell, MissingPageShowsTheViewsErrorPageAndNoBox) {
    fs::remove_all(programFolder / "html");
    openTheory();
    EXPECT_TRUE(shell->Form2->WebBrowser1->failed());
    showNotions();
    EXPECT_TRUE(shell->Form2->WebBrowser1->failed());
    EXPECT_TRUE(dialogs.shown.empty());
}

// "Теория" while the theory window is visible: no raise, no activation, no navigation.
TEST_F(Shell, TheoryButtonLeavesAVisibleTheoryWindowAlone) {
    openTheory();
    showNotions();
    theoryButton();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), shell->Form1);
    EXPECT_EQ(shownPage(), page("pon.htm"));
    EXPECT_TRUE(shell->Form2->isVisible());
}

TEST_F(Shell, MinimisedTheoryWindowComesBackWithTheTheoryPage) {
    openTheory();
    showNotions();
    shell->Form2->showMinimized();
    theoryButton();
    EXPECT_FALSE(shell->Form2->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(shell->Form2));
    EXPECT_TRUE(theoryPageComesBack());
}

// The notions page stays only until the focus moves to another window of the program and back:
// the menu or the about window, or a hide and a show by "Теория" ("Выход" or the close box).
TEST_F(Shell, TurningBackFromAnotherWindowOfTheProgramShowsTheTheoryPage) {
    const std::pair<const char*, std::function<void(Shell&)>> ways[] = {
        {"the menu", [](Shell& s) { activate(s.shell->Form1); }},
        {"the about window", [](Shell& s) { activate(s.shell->Form3); }},
        {"Выход",
         [](Shell& s) {
             QTest::mouseClick(s.shell->Form2->Button1, Qt::LeftButton);
             EXPECT_FALSE(s.shell->Form2->isVisible());
             s.theoryButton();
         }},
        {"close box",
         [](Shell& s) {
             EXPECT_TRUE(s.shell->Form2->close());
             EXPECT_FALSE(s.shell->Form2->isVisible());
             s.theoryButton();
         }},
    };
    for (const auto& [name, away] : ways) {
        SCOPED_TRACE(name);
        make();
        openTheory();
        showNotions();
        away(*this);
        activate(shell->Form2);
        EXPECT_TRUE(theoryPageComesBack());
        EXPECT_EQ(terminations, 0);
    }
}

// Another program takes the focus (the platform reports no active window of ours) and gives it back.
TEST_F(Shell, SwitchingToAnotherProgramAndBackDoesNotNavigate) {
    openTheory();
    showNotions();
    QWindow* theory = shell->Form2->windowHandle();
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(theory);
    QApplication::processEvents();
    EXPECT_EQ(shownPage(), page("pon.htm"));
}

// The literature list is modal: while it is open the menu and the theory window take no input, and
// Esc does nothing; its close box closes it and the theory window, active again, shows the theory page.
TEST_F(Shell, LiteratureListIsModalAndItsCloseBringsTheTheoryPageBack) {
    openTheory();
    showNotions();
    TForm1& menu = *shell->Form1;
    TForm2& theory = *shell->Form2;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_EQ(QApplication::activeModalWidget(), shell->Form4);
        EXPECT_TRUE(QTest::qWaitForWindowActive(shell->Form4));
        const auto clickIn = [](QWidget* control) {
            QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                              control->mapTo(control->window(), control->rect().center()));
        };
        clickIn(menu.Button4);
        clickIn(menu.Button1);
        clickIn(theory.Button4);
        clickIn(theory.Button1);
        QTest::keyClick(menu.windowHandle(), Qt::Key_Space);
        QTest::keyClick(shell->Form4->windowHandle(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(shell->Form4->isVisible());
        EXPECT_EQ(menu.kol_zapuskov, 0);
        EXPECT_EQ(shownPage(), page("pon.htm"));
        EXPECT_TRUE(theory.isVisible());
        if (auto* box = shell->Form4) box->close();
    });
    QTest::mouseClick(theory.Button2, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(shell->Form4->isVisible());
    EXPECT_TRUE(theoryPageComesBack());
    EXPECT_EQ(QApplication::activeWindow(), &theory);
    EXPECT_TRUE(starts.empty());
}

TEST_F(Shell, ClosingTheMenuWithTheOthersOpenEndsTheProgram) {
    openTheory();
    ASSERT_EQ(visible(), (Names{"Form1", "Form2", "Form3"}));
    EXPECT_TRUE(shell->Form1->close());
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(fs::exists("sys.txt"));
}

TEST_F(Shell, AboutAndLiteratureTexts) {
    const TForm3& about = *shell->Form3;
    EXPECT_EQ(lineOf(about.Label1), "Программный интерфейс для лабораторно-практического занятия "
                                    "\"Формирование канального цифрового сигнала\"");
    EXPECT_EQ(about.Label1->font().pixelSize(), 12);
    EXPECT_TRUE(lineOf(about.Label2).startsWith("Разработчик "));
    EXPECT_TRUE(lineOf(about.Label3).startsWith("Руководитель "));
    EXPECT_EQ(lineOf(about.Label4), "Ильмегорск 2008 г.");
    EXPECT_EQ(about.Button1->text(), "закрыть");
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(750, 185));

    // Six one-line references numbered from the top, each inside the window.
    const int tops[] = {16, 33, 49, 66, 83, 101};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto* label = shell->Form4->findChild<QLabel*>(QString("Label%1").arg(i + 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(8, tops[i]));
        EXPECT_TRUE(lineOf(label).startsWith(QString("%1. ").arg(i + 1)));
        EXPECT_FALSE(lineOf(label).contains('\n'));
        EXPECT_LE(label->geometry().right(), shell->Form4->width());
        EXPECT_LE(label->height(), 17);
    }
}

// What a student sees at start and in the theory window (written where the harness asks).
TEST_F(Shell, Snapshots) {
    const QString snaps = qEnvironmentVariable("LAB_SNAPSHOT_DIR");
    if (snaps.isEmpty()) GTEST_SKIP() << "LAB_SNAPSHOT_DIR not set";
    QDir().mkpath(snaps);
    shell->Run();
    for (QWidget* w : {static_cast<QWidget*>(shell->Form1), static_cast<QWidget*>(shell->Form3)})
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // The screen around the two: the menu, and the about window over it.
    const QRect area = shell->Form1->geometry().united(shell->Form3->geometry()).adjusted(-20, -20, 20, 20);
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(QColor(0x30, 0x50, 0x70));
    QPainter p(&screen);
    for (QWidget* w : {static_cast<QWidget*>(shell->Form1), static_cast<QWidget*>(shell->Form3)})
        p.drawPixmap(w->geometry().topLeft() - area.topLeft(), w->grab());
    p.end();
    EXPECT_TRUE(screen.save(snaps + "/labshell-start.png"));
    forms::testing::snapshot(shell->Form3, "labshell-about");
    theoryButton();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shell->Form2));
    forms::testing::snapshot(shell->Form2, "labshell-theory");
    QTimer::singleShot(0, [&] {
        forms::testing::snapshot(shell->Form4, "labshell-literature");
        shell->Form4->close();
    });
    shell->Form2->Button2->click();
}

// Enter on the focused push button of the menu, the theory window and the about window presses it
// once, with either Enter key.
TEST_F(Shell, EnterPressesTheFocusedButtonOnce) {
    using forms::testing::KeyTarget;
    int exits = 0;
    const std::pair<const char*, std::function<KeyTarget(Shell&)>> cases[] = {
        {"menu, Теория",
         [](Shell& s) {
             s.shell->Run();
             return KeyTarget{s.shell->Form1->Button1, [&s] { return s.shell->Form2->isVisible() ? 1 : 0; }};
         }},
        {"menu, Допуск",
         [](Shell& s) {
             s.shell->Run();
             return KeyTarget{s.shell->Form1->Button2, [&s] { return int(s.starts.size()); }};
         }},
        {"menu, Выполнение",
         [](Shell& s) {
             s.shell->Run();
             return KeyTarget{s.shell->Form1->Button3, [&s] { return int(s.starts.size()); }};
         }},
        {"menu, Проверка знаний",
         [](Shell& s) {
             s.shell->Run();
             return KeyTarget{s.shell->Form1->Button4, [&s] { return s.shell->Form1->kol_zapuskov; }};
         }},
        {"menu, Выход",
         [&exits](Shell& s) {
             s.shell->Run();
             s.shell->Form1->exitProcess = [&exits] { ++exits; };
             return KeyTarget{s.shell->Form1->Button5, [&exits] { return exits; }};
         }},
        {"theory, Теория",
         [](Shell& s) {
             s.openTheory();
             s.showNotions();
             return KeyTarget{s.shell->Form2->Button4,
                              [&s] { return s.shownPage() == s.page("teory.htm") ? 1 : 0; }};
         }},
        {"theory, Основные понятия и термины",
         [](Shell& s) {
             s.openTheory();
             return KeyTarget{s.shell->Form2->Button3,
                              [&s] { return s.shownPage() == s.page("pon.htm") ? 1 : 0; }};
         }},
        {"theory, Список литературы",
         [](Shell& s) {
             s.openTheory();
             // The list is modal: it is closed from within its own loop, once seen open.
             auto opened = std::make_shared<int>(0);
             auto* watch = new QTimer(s.shell->Form4);
             QObject::connect(watch, &QTimer::timeout, [&s, opened, watch] {
                 if (!s.shell->Form4->isVisible()) return;
                 ++*opened;
                 watch->stop();
                 s.shell->Form4->close();
             });
             watch->start(0);
             return KeyTarget{s.shell->Form2->Button2, [opened] { return *opened; }};
         }},
        {"theory, Выход",
         [](Shell& s) {
             s.openTheory();
             return KeyTarget{s.shell->Form2->Button1, [&s] { return s.shell->Form2->isVisible() ? 0 : 1; }};
         }},
        {"about, закрыть",
         [](Shell& s) {
             s.shell->Run();
             return KeyTarget{s.shell->Form3->Button1, [&s] { return s.shell->Form3->isVisible() ? 0 : 1; }};
         }},
    };
    for (const auto& [name, open] : cases)
        for (const auto& key : forms::testing::kEnterKeys) {
            SCOPED_TRACE(std::string(name) + ", " + key.name);
            make();
            const KeyTarget t = open(*this);
            ASSERT_FALSE(HasFatalFailure());
            forms::testing::expectPresses(t, key, 1);
        }
    EXPECT_EQ(terminations, 0);
}
