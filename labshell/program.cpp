#include "labshell/program.h"

#include "labshell/menu.h"
#include "labshell/screenshot.h"
#include "labshell/spisok.h"
#include "labshell/teory.h"

#include "forms/ui_font.h"

#include <QApplication>

namespace labshell {

struct LabShell::Windows {
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm2> f2;
    std::unique_ptr<TForm3> f3;
    std::unique_ptr<TForm4> f4;
};

namespace {

// "Теория": the theory window is made visible; when it is visible already nothing happens, except
// that a minimised one is restored, which makes it active again. Either way it runs its activation
// handler itself, should the platform be slow to report the activation or not report it at all.
void showTheory(TForm2* theory) {
    if (!theory->isVisible()) {
        theory->FormShow();
        theory->showActivated();
    } else if (theory->isMinimized()) {
        theory->setWindowState(theory->windowState() & ~Qt::WindowMinimized);
        theory->activateWindow();
    } else {
        return;
    }
    theory->FormActivate();
}

} // namespace

LabShell::LabShell(forms::Dialogs& dialogs, const QString& programFolder)
    : onTerminate([] { QCoreApplication::exit(0); }), windows_(std::make_unique<Windows>()) {
    auto& w = *windows_;
    Form1 = (w.f1 = std::make_unique<TForm1>(dialogs)).get();
    Form2 = (w.f2 = std::make_unique<TForm2>(programFolder)).get();
    Form3 = (w.f3 = std::make_unique<TForm3>()).get();
    Form4 = (w.f4 = std::make_unique<TForm4>()).get();

    // What each link shows, and the about window that the menu's show brings up.
    Form1->setLink("Button1", [this] { showTheory(Form2); });
    Form2->setLink("Button2", [this] { Form4->showModal(); });
    Form3->setLink("Button1", [this] { Form1->showActivated(); });
    Form1->showAbout = [this] { Form3->showActivated(); };

    // The main window's close ends the program, whatever other window is open.
    Form1->onClose = [this, close = Form1->onClose] {
        close();
        Terminate();
    };
}

LabShell::~LabShell() = default;

void LabShell::Run() {
    // The menu's show handler runs before the menu shows; the about window it shows stays on top.
    Form1->FormShow();
    Form1->showActivated();
    Form1->FormActivate();
}

void LabShell::Terminate() {
    if (onTerminate) onTerminate();
}

int RunProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the menu's close ends the program
    forms::initApplicationLook();
    forms::QtDialogs dialogs;
    LabShell shell(dialogs, QCoreApplication::applicationDirPath());
    shell.Run();
    return QApplication::exec();
}

} // namespace labshell
