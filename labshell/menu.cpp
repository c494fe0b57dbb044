/*
 * Builds the menu window from a table of five buttons and turns each press into a followed link, a
 * program start or the end of the process. The constructor fills replaceable function members with
 * default actions, connects the buttons and finally writes the counter file, so a new window
 * starts the stored count at 0 again. Only the knowledge check raises the count, and it rewrites
 * the file before starting its program. Both ways out, the exit button and the window's close,
 * remove the file.
 */
#include "labshell/menu.h"

#include "common/launch_counter.h"
#include "common/program_start.h"
#include "common/regular_file.h"
#include "forms/file_errors.h"
#include "forms/layout.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace labshell {
namespace {

using forms::Kind, forms::kPlatform, forms::Shown, forms::Enabled;

// clang-format off
constexpr forms::Control kLayout[] = {
    // name      kind          parent left top  w    h   text               font  colour     visible enabled tab
    {"Button1", Kind::Button, "",    32,  24, 185, 41, "Теория",          {16}, kPlatform, Shown, Enabled, 0},
    {"Button2", Kind::Button, "",    32,  72, 185, 41, "Допуск",          {16}, kPlatform, Shown, Enabled, 1},
    {"Button3", Kind::Button, "",    32, 120, 185, 41, "Выполнение",      {16}, kPlatform, Shown, Enabled, 2},
    {"Button4", Kind::Button, "",    32, 168, 185, 41, "Проверка знаний", {16}, kPlatform, Shown, Enabled, 3},
    {"Button5", Kind::Button, "",    32, 216, 185, 41, "Выход",           {16}, kPlatform, Shown, Enabled, 4},
};
// clang-format on

void deleteCounterFile() {
    lab::removeFileOnly(lab::kLaunchCounterFile);
}

} // namespace

std::span<const forms::Control> TForm1::layout() {
    return kLayout;
}

TForm1::TForm1(forms::Dialogs& dialogs, QWidget* parent) : forms::Form(parent), dialogs_(dialogs) {
    setObjectName("Form1");
    setFixedFrame(QStringLiteral("меню"), 245, 275, true);
    const forms::Controls c = forms::buildControls(this, kLayout);
    Button1 = c.get<QPushButton>("Button1");
    Button2 = c.get<QPushButton>("Button2");
    Button3 = c.get<QPushButton>("Button3");
    Button4 = c.get<QPushButton>("Button4");
    Button5 = c.get<QPushButton>("Button5");

    // The program's folder is captured once, while the search places are worked out anew at each
    // start.
    startProgram = [own = QCoreApplication::applicationDirPath().toStdString()](const std::string& name) {
        lab::startByName(name, lab::processSearchPlaces(own));
    };
    // No destructors or close handlers run after this, so Button5Click has to delete the counter
    // file first.
    exitProcess = [] { std::_Exit(0); };

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    // LabShell wraps this handler and calls it before ending the message loop, so it must be set
    // during construction.
    onClose = [this] { FormClose(); };

    FormCreate();
}

bool TForm1::writeCounter() {
    const lab::FileError error = lab::writeLaunchCounter(lab::kLaunchCounterFile, kol_zapuskov);
    if (error == lab::FileError::None) return true;
    forms::showFileError(dialogs_, this, error);
    return false;
}

void TForm1::FormCreate() {
    writeCounter();
}

void TForm1::Button1Click() {
    followLink("Button1");
}

void TForm1::Button2Click() {
    startProgram("dopusk.exe");
}

void TForm1::Button3Click() {
    startProgram("praktik.exe");
}

void TForm1::Button4Click() {
    // A 32-bit counter: past the largest value it wraps round to the smallest.
    kol_zapuskov = static_cast<std::int32_t>(static_cast<std::uint32_t>(kol_zapuskov) + 1u);
    // A failed write prevents the start but keeps the raised count: after two failed presses, a
    // third that succeeds writes 3.
    if (!writeCounter()) return;
    startProgram("test.exe");
}

void TForm1::Button5Click() {
    deleteCounterFile();
    exitProcess();
}

void TForm1::FormClose() {
    deleteCounterFile();
}

void TForm1::FormShow() {
    // Empty until LabShell sets it, so a menu created alone shows no about window.
    if (showAbout) showAbout();
}

} // namespace labshell
