#pragma once
// The class library's texts for file errors, and its default error box for them.
#include "common/file_error.h"
#include "forms/dialogs.h"

namespace forms {

QString fileErrorText(lab::FileError error);
// The default error box: the application's title as caption, the error icon, one OK button.
void showFileError(Dialogs& dialogs, QWidget* owner, lab::FileError error);
// The run-time library's box for a file error that nothing handled, which ends the program: caption
// "Application Error", error icon, a text that begins "Exception" and names the error.
void showUnhandledFileError(Dialogs& dialogs, QWidget* owner, lab::FileError error);

} // namespace forms
