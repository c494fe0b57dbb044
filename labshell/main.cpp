// labshell: the menu of the practical "Формирование канального цифрового сигнала".
#include "forms/dialogs.h"
#include "forms/ui_font.h"
#include "labshell/menu.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::initApplicationLook();
    forms::QtDialogs dialogs;
    labshell::TForm1 Form1(dialogs);
    Form1.showActivated();
    return app.exec();
}
