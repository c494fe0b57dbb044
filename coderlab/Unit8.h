#pragma once
// The final test: ten questions (two on the blocks answered in words, seven answered by digits, one
// on the order of the blocks) and the result page with the registered students' names and the
// repeat.
#include "coderlab/quiz_window.h"

#include <QString>

#include <array>
#include <functional>

namespace coderlab {

class TForm8 : public QuizWindow {
    Q_OBJECT
  public:
    TForm8(forms::Dialogs& dialogs, lab::RandomGenerator& random);

    // The registered students' names as they stand at the moment of reading (the second may be
    // empty); the program block hands it over.
    std::function<std::array<QString, 2>()> RegisteredNames;

    QLabel *Label1, *Label2, *Label3, *Label7;

    // Start and restart of a run (also "Повторить тест"): draws the block questions and shows
    // question 1 at once.
    void FormShow() override;

  private:
    void SetUpQuestion(int n) override;
    void ShowResult() override;
};

} // namespace coderlab
