// quizrun: the knowledge-check quiz of the practical "Формирование канального цифрового сигнала".
#include "forms/dialogs.h"
#include "forms/ui_font.h"
#include "quizrun/password_path.h"
#include "quizrun/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::initApplicationLook();
    forms::QtDialogs dialogs;
    return quizrun::runQuiz(dialogs, quizrun::kPasswordFile,
                            QCoreApplication::applicationDirPath() + QStringLiteral("/html/sek.htm"));
}
