#pragma once
// TForm3, the about window: the banner, the practical's name, its developer and supervisor. It
// shows over the menu at start and stays on top of the program's other windows.
#include "forms/form.h"
#include "forms/layout.h"

#include <QLabel>
#include <QPushButton>

#include <span>

namespace labshell {

class TForm3 : public forms::Form {
    Q_OBJECT
  public:
    TForm3();
    static std::span<const forms::Control> layout();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1; // "закрыть"

    // Hides the window and shows the menu.
    void Button1Click();
};

} // namespace labshell
