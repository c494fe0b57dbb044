#pragma once
// The program block of labshell: creates its four windows, hidden, in the order the program has
// always created them (the menu first, which makes it the main window and writes the counter
// file), wires what each window's links show, shows the menu and lets the message loop run. No
// window knows another.
//
//   class   unit        what it is
//   TForm1  menu        the menu, the main window
//   TForm2  teory       the theory pages
//   TForm3  screenshot  the about window, over the menu at start
//   TForm4  spisok      the literature list, modal, opened from the theory window
#include "forms/dialogs.h"

#include <QString>

#include <functional>
#include <memory>

namespace labshell {

class TForm1;
class TForm2;
class TForm3;
class TForm4;

class LabShell {
  public:
    // The theory pages are found in `programFolder`.
    LabShell(forms::Dialogs& dialogs, const QString& programFolder);
    ~LabShell();
    LabShell(const LabShell&) = delete;
    LabShell& operator=(const LabShell&) = delete;

    // Shows the menu, and with it the about window.
    void Run();
    // Ends the message loop; the program then ends with exit code 0.
    void Terminate();
    // What Terminate does; the default quits the application's event loop with code 0.
    std::function<void()> onTerminate;

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;

  private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};

// The whole program: the application object and its look, the windows, the message loop.
int RunProgram(int argc, char** argv);

} // namespace labshell
