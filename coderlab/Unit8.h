#pragma once
// The final test: ten questions (two on the blocks answered in words, seven answered by digits, one
// on the order of the blocks) and the result page with the registered students' names and the
// repeat.
#include "coderlab/model/test_engine.h"
#include "common/fresh_random.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <QString>

#include <array>
#include <functional>
#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms {
class LinkLabel;
class RadioGroup;
} // namespace forms

namespace coderlab {

class TForm8 : public forms::Form {
    Q_OBJECT
  public:
    TForm8(forms::Dialogs& dialogs, lab::RandomGenerator& random);
    static std::span<const forms::Control> layout();

    // The registered students' names as they stand at the moment of reading (the second may be
    // empty); the program block hands it over.
    std::function<std::array<QString, 2>()> RegisteredNames;

    QGroupBox* LMDGroupBox1;
    QPlainTextEdit* RichEdit1;
    forms::RadioGroup* LMDRadioGroup1;
    QLineEdit* Edit1;
    QWidget* Panel1;
    QLabel* Image1; // the Δ,В mark
    QPushButton* LMDButton1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    forms::LinkLabel* RzURLLabel2;

    // Start and restart of a run (also "Повторить тест"): draws the block questions and shows
    // question 1 at once.
    void FormShow() override;
    // "Ответить": judges the question on screen and sets up the next one or the result page.
    void LMDButton1Click();

    // The enablers of the answer button: the student's own actions only.
    void LMDRadioGroup1Click();
    void Edit1Change();

    const TestState& State() const { return state_; }
    // The question on screen as it was set up.
    const Question& CurrentQuestion() const { return current_; }

  private:
    void SetUpQuestion(int n);
    void ShowResult();

    forms::Dialogs& dialogs_;
    lab::RandomGenerator& random_;
    TestState state_;
    Question current_;
};

} // namespace coderlab
