#pragma once
// The program block of the quiz: the optional password lock, then the quiz window and the side
// window, then the message loop.
#include "forms/dialogs.h"

#include <QString>

#include <filesystem>

namespace quizrun {

// When `passwordFile` exists, asks for the password until the entry equals the file's first line
// (Windows-1251, nothing trimmed). False when the file exists but cannot be read: the run-time
// library's error box has been shown and the program ends with exit code 1.
bool passLock(forms::Dialogs& dialogs, const std::filesystem::path& passwordFile);

// The application's settings for the quiz: it ends by its own rules only, never because its last
// counted window closed.
void prepareApplication();

// Runs the whole program in the QApplication that exists: the lock, then the two windows (the side
// window loads `sidePage`, a full path) and the message loop. Returns the exit code.
int runQuiz(forms::Dialogs& dialogs, const std::filesystem::path& passwordFile, const QString& sidePage);

} // namespace quizrun
