#pragma once
// TForm1, the quiz window: the instructions, then ten questions drawn at random from the bank, each
// answered by typing, then the result box, after which the program ends.
#include "common/fresh_random.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"
#include "quizrun/question_bank.h"
#include "quizrun/quiz_run.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <vector>

namespace quizrun {

class TForm1 : public forms::Form {
    Q_OBJECT
  public:
    // `endProgram` ends the program with an exit code (the message loop's exit in the real program).
    TForm1(forms::Dialogs& dialogs, lab::ClockSource clock, std::function<void(int)> endProgram);

    // The controls of the client area below the menu bar.

    // The side window shown while a test runs.
    void setSideWindow(QWidget* side) { Form3 = side; }

    QPlainTextEdit* Memo1;
    QFrame* Bevel1;
    QLabel* Labelvopros;
    QLabel* vopros;
    QLabel* Labelotvet;
    QLineEdit* otvet;
    QPushButton* Otvetgotov;
    QPushButton* nachalo;
    QPushButton* Cancel;
    QMenuBar* MainMenu1;
    QAction* menuStart;  // "&Начать игру"
    QAction* menuExit;   // "&Выход"
    QAction* menuAnswer; // "П&ринять ответ"

    int nomer() const { return nomer_voprosa; }
    int zadannyeAt(int position) const { return zadannye[position]; }

    void nachaloClick();
    void OtvetgotovClick();
    void CancelClick();

  private:
    void otvetkeypress();
    // Reads the bank and shows its messages; false when the program ends for want of a bank.
    bool chtenie_voprosov();
    // Draws and shows the question of the current position; false when none is left and the test
    // has finished instead.
    bool vivod_voprosa();
    void vivod_poley_voprosa();
    void setQuestionFieldsVisible(bool visible);
    int resultat() const;
    void zapis_v_data_base();
    void finish();
    void showInstructions();

    forms::Dialogs& dialogs_;
    lab::RandomGenerator random_;
    std::function<void(int)> endProgram_;
    QWidget* Form3 = nullptr;

    std::vector<tvse_voprosy> voprosy;
    int kol_voprosov = 0;
    int nomer_voprosa = 1;
    int tekushiy_vopros = 0;
    Positions zadannye{};
    Marks pravilno{};
    std::int32_t K = 0;
};

} // namespace quizrun
