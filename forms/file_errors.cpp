/*
 * Turns file error codes into fixed texts and shows them through the Dialogs passed in, so a
 * recording implementation receives the same wording as the real boxes.
 */
#include "forms/file_errors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace forms {

QString fileErrorText(lab::FileError error) {
    switch (error) {
    case lab::FileError::None:
        return {};
    case lab::FileError::NotFound:
        return QStringLiteral("File not found");
    case lab::FileError::ReadBeyondEnd:
        return QStringLiteral("Read beyond end of file");
    case lab::FileError::AccessDenied:
        return QStringLiteral("File access denied");
    case lab::FileError::DiskFull:
        return QStringLiteral("Disk full");
    case lab::FileError::IoError:
        return QStringLiteral("I/O error");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return QStringLiteral("I/O error");
}

void showFileError(Dialogs& dialogs, QWidget* owner, lab::FileError error) {
    dialogs.message(owner, QCoreApplication::applicationName(), fileErrorText(error), MsgIcon::Error);
}

// Shows the box and returns; ending the program is left to the caller. A program file named lab
// with a full disk gives "Exception EInOutError in module lab." and "Disk full" on the next line.
void showUnhandledFileError(Dialogs& dialogs, QWidget* owner, lab::FileError error) {
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    dialogs.message(
        owner, QStringLiteral("Application Error"),
        QStringLiteral("Exception EInOutError in module %1.\n%2.").arg(module, fileErrorText(error)),
        MsgIcon::Error);
}

} // namespace forms
