#include "labshell/menu.h"

#include "common/launch_counter.h"
#include "common/program_start.h"
#include "forms/file_errors.h"
#include "forms/ui_font.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace labshell {
namespace {

QPushButton* addButton(QWidget* form, const char* name, const QString& caption, int top) {
    auto* b = new QPushButton(caption, form);
    b->setObjectName(name);
    b->setGeometry(32, top, 185, 41);
    b->setFont(forms::uiFont(16));
    return b;
}

void deleteCounterFile() {
    std::remove(lab::kLaunchCounterFile);
}

} // namespace

TForm1::TForm1(forms::Dialogs& dialogs, QWidget* parent) : forms::Form(parent), dialogs_(dialogs) {
    setObjectName("Form1");
    setFixedFrame(QStringLiteral("меню"), 245, 275, true);
    // Created in tab order.
    Button1 = addButton(this, "Button1", QStringLiteral("Теория"), 24);
    Button2 = addButton(this, "Button2", QStringLiteral("Допуск"), 72);
    Button3 = addButton(this, "Button3", QStringLiteral("Выполнение"), 120);
    Button4 = addButton(this, "Button4", QStringLiteral("Проверка знаний"), 168);
    Button5 = addButton(this, "Button5", QStringLiteral("Выход"), 216);

    startProgram = [own = QCoreApplication::applicationDirPath().toStdString()](const std::string& name) {
        lab::startByName(name, lab::processSearchPlaces(own));
    };
    exitProcess = [] { std::_Exit(0); };

    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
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

void TForm1::Button2Click() {
    startProgram("dopusk.exe");
}

void TForm1::Button3Click() {
    startProgram("praktik.exe");
}

void TForm1::Button4Click() {
    // A 32-bit counter: past the largest value it wraps round to the smallest.
    kol_zapuskov = static_cast<std::int32_t>(static_cast<std::uint32_t>(kol_zapuskov) + 1u);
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

} // namespace labshell
