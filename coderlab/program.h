#pragma once
// The program block of coderlab: creates the nine windows, hidden, in the order the program has
// always created them (the title first, which makes it the main window), wires the links between
// them, shows the title and lets the message loop run. No window knows another: what a window
// reads of another comes through a source wired here.
//
// The windows, in the order of the path:
//
//   class   unit    what it is
//   TForm1  Unit1   the title, the main window
//   TForm7  Unit7   registration of one or two students
//   TForm2  Unit2   the order of work
//   TForm3  Unit3   theory text with three pictures
//   TForm4  Unit4   the entry test
//   TForm5  Unit5   the coder demonstration
//   TForm9  Unit9   the value entry of the coding practice
//   TForm6  Unit6   the coding practice
//   TForm8  Unit8   the final test
//
// The coder model, the phase checks and the readers the windows use are Qt-free, in model/.
#include "common/fresh_random.h"
#include "forms/dialogs.h"

#include <functional>
#include <memory>

namespace coderlab {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;

class CoderLab {
  public:
    CoderLab(forms::Dialogs& dialogs, lab::RandomGenerator& random);
    ~CoderLab();
    CoderLab(const CoderLab&) = delete;
    CoderLab& operator=(const CoderLab&) = delete;

    // Shows the main window.
    void Run();
    // Ends the message loop; the program then ends with exit code 0.
    void Terminate();

    forms::Dialogs& dialogs;
    lab::RandomGenerator& random;
    // What Terminate does; the default quits the application's event loop with code 0.
    std::function<void()> onTerminate;

    TForm1* Form1 = nullptr;
    TForm2* Form2 = nullptr;
    TForm3* Form3 = nullptr;
    TForm4* Form4 = nullptr;
    TForm5* Form5 = nullptr;
    TForm6* Form6 = nullptr;
    TForm7* Form7 = nullptr;
    TForm8* Form8 = nullptr;
    TForm9* Form9 = nullptr;

  private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
};

// The whole program: the application object, its version data and look, the windows, the message
// loop. `started` runs once the main window has been shown (used by the start-up measurement).
int RunProgram(int argc, char** argv, const std::function<void(CoderLab&)>& started = {});

} // namespace coderlab
