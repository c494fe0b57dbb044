#include "forms/dialogs.h"
#include "forms/file_errors.h"
#include "forms/form.h"
#include "forms/layout.h"
#include "forms/link_label.h"
#include "forms/tests/keys.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

using namespace forms;

TEST(LinkLabel, ClickActsButNeverTakesFocus) {
    Form w;
    w.setFixedFrame("w", 200, 100);
    auto* edit = new QLineEdit(&w);
    auto* link = new LinkLabel("Далее >>", &w);
    link->move(10, 50);
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QSignalSpy spy(link, &LinkLabel::clicked);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    // The count stays at 1: the right button sends no `clicked`.
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The edit has had the focus since the window was shown; the clicks on the link must leave it
    // there.
    EXPECT_NE(QApplication::focusWidget(), link);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// Enter and Space press the focused button of the button kind once; the kind that Space alone presses
// takes no Enter; an Enter typed in an edit presses no button, whichever is enabled beside it.
TEST(PushButton, TheFocusedButtonTakesEnterAndSpaceOnce) {
    // clang-format off
    static constexpr Control kTable[] = {
        {"Edit",  Kind::Edit,        "", 8,  8, 100, 21, "",   {}, kPlatform, Shown, Enabled, 0},
        {"Both",  Kind::Button,      "", 8, 40,  75, 25, "OK", {}, kPlatform, Shown, Enabled, 1},
        {"Space", Kind::SpaceButton, "", 8, 70,  75, 25, "OK", {}, kPlatform, Shown, Enabled, 2},
    };
    // clang-format on
    const struct Case {
        const char* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int presses;
    } cases[] = {
        {"Both", Qt::Key_Return, Qt::NoModifier, 1},    {"Both", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Both", Qt::Key_Space, Qt::NoModifier, 1},     {"Both", Qt::Key_Return, Qt::ControlModifier, 0},
        {"Both", Qt::Key_Return, Qt::ShiftModifier, 0}, {"Both", Qt::Key_Return, Qt::AltModifier, 0},
        {"Space", Qt::Key_Return, Qt::NoModifier, 0},   {"Space", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},    {"Edit", Qt::Key_Return, Qt::NoModifier, 0},
        {"Edit", Qt::Key_Enter, Qt::KeypadModifier, 0},
    };
    Form w;
    w.setFixedFrame("w", 200, 100);
    const Controls c = buildControls(&w, kTable);
    w.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.control << " key " << k.key << " modifiers " << k.modifiers);
        const forms::testing::ButtonPresses presses(&w);
        ASSERT_TRUE(forms::testing::pressOnFocused(c[k.control], {k.key, k.modifiers, ""}));
        EXPECT_EQ(presses.total(), k.presses);
        if (k.presses) {
            EXPECT_EQ(presses.of(c.get<QPushButton>(k.control)), k.presses);
        }
    }
}

TEST(Form, FirstTabControlSkipsDisabledAndHidden) {
    Form w;
    w.setFixedFrame("w", 200, 100);
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    auto* c = new QPushButton("ok", &w);
    // With the first control disabled and the second hidden, only the button is left to find.
    a->setEnabled(false);
    b->hide();
    EXPECT_EQ(w.firstTabControl(), c);
    // The window is not on screen, so this only clears the control's own hidden flag. isVisible()
    // would still be false here, yet the control must count.
    b->show();
    EXPECT_EQ(w.firstTabControl(), b);
    a->setEnabled(true);
    EXPECT_EQ(w.firstTabControl(), a);
}

TEST(Form, GoOnHidesThenShowsActive) {
    Form one, two;
    one.setFixedFrame("one", 100, 100);
    two.setFixedFrame("two", 100, 100);
    auto* edit = new QLineEdit(&two);
    one.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&one));
    bool oneHiddenWhenTwoShown = false;
    one.goOn(&two);
    // The hiding is read as soon as goOn returns; the activation of the other window comes through
    // events and needs the wait below.
    oneHiddenWhenTwoShown = !one.isVisible();
    EXPECT_TRUE(oneHiddenWhenTwoShown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&two));
    EXPECT_EQ(QApplication::activeWindow(), &two);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// The show of a link runs the shown window's FormShow before it shows (so that a control FormShow
// makes visible can take the focus) and FormActivate after; a plain show (a restore) runs neither.
TEST(Form, LinkShowRunsTheShownWindowsHandlers) {
    struct Counting : Form {
        QLineEdit* late = new QLineEdit(this);
        std::vector<std::string> log;
        Counting() { late->hide(); }
        void FormShow() override {
            log.push_back(isVisible() ? "show-visible" : "show");
            late->show();
        }
        void FormActivate() override { log.push_back("activate"); }
    };
    Form one;
    Counting two;
    one.setFixedFrame("one", 100, 100);
    two.setFixedFrame("two", 100, 100);
    (new LinkLabel("Далее >>", &one))->setObjectName("Link");
    int followed = 0;
    one.setLink("Link", [&] {
        ++followed;
        one.goOn(&two);
    });
    one.showActivated();
    EXPECT_EQ(followed, 0);
    one.followLink("Link");
    EXPECT_EQ(followed, 1);
    EXPECT_EQ(two.log, (std::vector<std::string>{"show", "activate"}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&two));
    EXPECT_EQ(QApplication::focusWidget(), two.late);
    two.hide();
    two.show();
    EXPECT_EQ(two.log.size(), 2u);
}

// A misspelt name fails loudly, naming the window and the control: a link wired to a name that no
// control of the window has, a link followed that nothing wired (a control or not), a control
// fetched that the layout lacks or holds as another kind. The layout may stand in a client area.
TEST(Form, MisspeltLinksAndFetchesThrowNamingTheWindowAndTheControl) {
    // clang-format off
    constexpr Control kTable[] = {
        {"RzURLLabel1", Kind::Link,   "", 10, 10,  0,  0, "Далее >>", {}, kBlack,    Shown, Enabled, NoTab},
        {"Button1",     Kind::Button, "", 10, 40, 75, 25, "OK",       {}, kPlatform, Shown, Enabled, 0},
    };
    // clang-format on
    Form w;
    w.setObjectName("Form5");
    const Controls c = buildControls(new QWidget(&w), kTable);
    int followed = 0;
    w.setLink("RzURLLabel1", [&] { ++followed; });
    w.followLink("RzURLLabel1");
    EXPECT_EQ(followed, 1);

    const auto fault = [](const std::function<void()>& act) -> std::string {
        try {
            act();
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(fault([&] { w.setLink("RzURLLabel2", [&] { ++followed; }); }),
              "window Form5, control RzURLLabel2: no such control to link");
    EXPECT_EQ(fault([&] { w.followLink("RzURLLabel2"); }),
              "window Form5, control RzURLLabel2: a link that nothing is wired to");
    EXPECT_EQ(fault([&] { w.followLink("Button1"); }),
              "window Form5, control Button1: a link that nothing is wired to");
    EXPECT_EQ(fault([&] { c.get<QWidget>("Label1"); }),
              "window Form5, control Label1: none of that kind in the layout");
    EXPECT_EQ(fault([&] { c.get<QPushButton>("RzURLLabel1"); }),
              "window Form5, control RzURLLabel1: none of that kind in the layout");
    EXPECT_EQ(followed, 1);
}

namespace {

// Whether the platform frames the windows: under X only a window manager does, which announces
// itself on the root window (asked of xprop); the offscreen platform (a frame of its own, known at
// once) and the others always do. Nothing where that cannot be told.
std::optional<bool> windowsAreFramed() {
    if (QGuiApplication::platformName() != u"xcb") return true;
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!xprop.waitForFinished() || xprop.exitStatus() != QProcess::NormalExit || xprop.exitCode() != 0)
        return std::nullopt;
    return xprop.readAllStandardOutput().contains("window id");
}

} // namespace

// A window given by its outer size: once the platform has framed it, the frame has that size;
// where no frame comes (X without a window manager) the usual frame is assumed.
TEST(Form, SizeableFrameTakesItsOuterSize) {
    const std::optional<bool> framed = windowsAreFramed();
    if (!framed) GTEST_SKIP() << "whether a window manager runs cannot be told without xprop";
    Form w;
    w.setSizeableFrame("outer", 585, 260, 405, 327);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    if (*framed) {
        // The frame arrives after the window is mapped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.frameGeometry().size() == QSize(585, 260); }))
            << "outer size " << w.frameGeometry().width() << " x " << w.frameGeometry().height();
        EXPECT_NE(w.size(), w.frameGeometry().size());
    } else {
        EXPECT_EQ(w.frameGeometry(), w.geometry());
        EXPECT_EQ(w.size(), QSize(585 - kFrameWidth, 260 - kFrameHeight));
    }
}

TEST(Form, FixedFrameHasClientSizeAndCloseRunsHandler) {
    Form w;
    w.setFixedFrame("caption", 412, 207);
    EXPECT_EQ(w.size(), QSize(412, 207));
    // Equal limits keep the window from being resized.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    int closes = 0;
    // Closing must run the handler exactly once and still hide the window.
    w.onClose = [&] { ++closes; };
    w.show();
    w.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST(Dialogs, RecordingAnswersFromQueue) {
    RecordingDialogs d;
    // One answer for two entries: the message takes none, the first entry takes "secret", and the
    // second finds the queue empty and gets an empty text.
    d.answers = {"secret"};
    d.message(nullptr, "Ощибка ввода", "Не введено значение Uаим", MsgIcon::Error);
    EXPECT_EQ(d.maskedEntry(nullptr, "Программа защищена", "Пожалуйста введите пароль"), "secret");
    EXPECT_EQ(d.maskedEntry(nullptr, "Программа защищена", "Пожалуйста введите пароль"), "");
    // Messages and entries share one list in call order, so index 0 is the message and index 1 the
    // first entry.
    ASSERT_EQ(d.shown.size(), 3u);
    EXPECT_EQ(d.shown[0].caption, "Ощибка ввода");
    EXPECT_EQ(d.shown[0].icon, MsgIcon::Error);
    EXPECT_TRUE(d.shown[1].entry);
}

// showFileError turns a code into its text and shows it through the dialogs it is given, so the
// recorder can check text and icon.
TEST(FileErrors, TextsAndBox) {
    RecordingDialogs d;
    showFileError(d, nullptr, lab::FileError::NotFound);
    showFileError(d, nullptr, lab::FileError::ReadBeyondEnd);
    EXPECT_EQ(d.texts(), (QStringList{"File not found", "Read beyond end of file"}));
    EXPECT_EQ(d.shown[0].icon, MsgIcon::Error);
}
