#include "quizrun/program.h"

#include "common/codepage.h"
#include "forms/file_errors.h"
#include "quizrun/MainForm.h"
#include "quizrun/Unit3.h"
#include "quizrun/text_file.h"

#include <QApplication>

namespace quizrun {

bool passLock(forms::Dialogs& dialogs, const std::filesystem::path& passwordFile) {
    std::error_code ec;
    if (!std::filesystem::exists(passwordFile, ec)) return true;
    const FileBytes file = readFileBytes(passwordFile);
    if (file.error != lab::FileError::None) {
        forms::showUnhandledFileError(dialogs, nullptr, file.error);
        return false;
    }
    TextLines lines(file.bytes);
    const QString password = QString::fromStdString(
        lab::decodeToUtf8(lab::CodePage::Cp1251, lines.next().value_or(std::string_view{})));
    QString entry;
    do
        entry = dialogs.maskedEntry(nullptr, QStringLiteral("Программа защищена"),
                                    QStringLiteral("Пожалуйста введите пароль"));
    while (entry != password);
    return true;
}

void prepareApplication() {
    // The quiz window is a tool window, which Qt does not count among the windows that keep the
    // program open: the program ends by its own rules only (the window's close and the finish).
    QApplication::setQuitOnLastWindowClosed(false);
}

int runQuiz(forms::Dialogs& dialogs, const std::filesystem::path& passwordFile, const QString& sidePage) {
    if (!passLock(dialogs, passwordFile)) return 1;
    TForm1 Form1(dialogs, lab::ClockSource::system(), [](int code) { QCoreApplication::exit(code); });
    TForm3 Form3(&Form1, sidePage);
    Form1.setSideWindow(&Form3);
    prepareApplication();
    Form1.showActivated();
    return QApplication::exec();
}

} // namespace quizrun
