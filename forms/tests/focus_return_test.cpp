// Where a box stands, and the keyboard coming back to the window a student was working in: after a
// box that window raised, and after another window of the program hides itself. Without a window
// manager nobody else places the box or hands the focus back.
#include "forms/dialogs.h"
#include "forms/form.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace forms;

namespace {

struct Away {
    const char* what;
    std::function<void(Form& one, Form& two, QtDialogs& dialogs)> go;
};

// Answers the box that will be open once the event loop runs again.
void answerOpenBox(bool ok) {
    QTimer::singleShot(0, [ok] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Ok)->click();
        else if (auto* entry = qobject_cast<QInputDialog*>(modal))
            ok ? entry->accept() : entry->reject();
    });
}

const Away kAways[] = {
    {"a message box of the window, closed by OK",
     [](Form& one, Form&, QtDialogs& d) {
         answerOpenBox(true);
         d.message(one.focusWidget(), "Ошибка ввода", "Пишите только цифры", MsgIcon::Error);
     }},
    {"a masked entry of the window, cancelled",
     [](Form& one, Form&, QtDialogs& d) {
         answerOpenBox(false);
         d.maskedEntry(&one, "Программа защищена", "Пожалуйста введите пароль");
     }},
    {"another window of the program, shown and then hidden by its own button",
     [](Form&, Form& two, QtDialogs&) {
         two.showActivated();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&two));
         two.hide();
     }},
    {"another window of the program, shown and then closed by its close box",
     [](Form&, Form& two, QtDialogs&) {
         two.showActivated();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&two));
         two.close();
     }},
    {"a modal window, closed",
     [](Form&, Form& two, QtDialogs&) {
         QTimer::singleShot(0, [&two] { two.hide(); });
         two.showModal();
     }},
};

// Two windows of one program; the first holds two fields, the focus in the second field.
struct TwoWindows {
    Form one, two;
    QLineEdit* second;
    TwoWindows() {
        for (Form* f : {&one, &two})
            f->setFixedFrame(f == &one ? "one" : "two", 200, 100);
        new QLineEdit(&one);
        second = new QLineEdit(&one);
        second->move(0, 40);
        new QPushButton("Выход", &two);
    }
};

} // namespace

TEST(FocusReturn, TheWindowLeftIsActiveAgainWithItsFocus) {
    for (const Away& away : kAways) {
        SCOPED_TRACE(away.what);
        TwoWindows w;
        QtDialogs dialogs;
        w.one.showActivated();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.one));
        w.second->setFocus();

        away.go(w.one, w.two, dialogs);
        QApplication::processEvents();
        EXPECT_FALSE(w.two.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &w.one);
        EXPECT_EQ(QApplication::focusWidget(), w.second);
    }
}

// A window that hides while another of the program is the active one takes nothing from it.
TEST(FocusReturn, HidingAWindowThatIsNotActiveLeavesTheActiveOne) {
    TwoWindows w;
    w.two.showActivated();
    w.one.showActivated();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.one));
    w.second->setFocus();
    w.two.hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &w.one);
    EXPECT_EQ(QApplication::focusWidget(), w.second);
}

// A box stands over the window that raises it; one raised while that window is not yet shown (a
// file error while it is being created) stands in the middle of the screen, where the window will.
TEST(BoxPlace, OverItsWindowOrInTheMiddleOfTheScreen) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "the window shown" : "the window not yet shown");
        Form owner;
        owner.setFixedFrame("owner", 200, 100);
        if (shown) {
            owner.showActivated();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
            owner.move(40, 60);
        }
        QPoint centre;
        QTimer::singleShot(0, [&centre] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        QtDialogs().message(&owner, "labshell", "File access denied", MsgIcon::Error);
        const QPoint expected = shown ? owner.frameGeometry().center()
                                      : QGuiApplication::primaryScreen()->availableGeometry().center();
        EXPECT_LE((centre - expected).manhattanLength(), 40) << centre.x() << "," << centre.y();
    }
}
