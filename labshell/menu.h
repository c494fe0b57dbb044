#pragma once
// The menu window of labshell: starts the practical's programs and keeps the launch counter file.
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <QPushButton>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace labshell {

class TForm1 : public forms::Form {
    Q_OBJECT
  public:
    explicit TForm1(forms::Dialogs& dialogs, QWidget* parent = nullptr);
    static std::span<const forms::Control> layout();

    // Presses of "Проверка знаний" since the window was created; the counter file holds its last write.
    std::int32_t kol_zapuskov = 0;

    QPushButton* Button1; // "Теория"
    QPushButton* Button2; // "Допуск"
    QPushButton* Button3; // "Выполнение"
    QPushButton* Button4; // "Проверка знаний"
    QPushButton* Button5; // "Выход"

    // Starts a program by its bare file name, not waiting for it; nothing is shown when it cannot be
    // started. By default: the search of lab::startByName from this program's own folder.
    std::function<void(const std::string& name)> startProgram;
    // Ends the process at once with exit code 0, running no close handler and no exit handler.
    std::function<void()> exitProcess;
    // Shows the about window over the menu; the program block hands it over.
    std::function<void()> showAbout;

    void FormCreate();
    // Shows the theory window (wired by the program block).
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void FormClose();
    // Shows the about window over the menu (showAbout).
    void FormShow() override;

  private:
    // Creates or truncates the counter file with kol_zapuskov; a failure shows the file-error box.
    bool writeCounter();

    forms::Dialogs& dialogs_;
};

} // namespace labshell
