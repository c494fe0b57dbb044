// coderlab: the practical "Изучение работы нелинейного кодера".
#include "coderlab/program.h"
#include "forms/ui_font.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("coderlab"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    QApplication::setQuitOnLastWindowClosed(false); // the windows' close handlers end the program
    forms::initApplicationLook();

    forms::QtDialogs dialogs;
    lab::RandomGenerator random;
    coderlab::CoderLab lab(dialogs, random);
    lab.Run();
    return QApplication::exec();
}
