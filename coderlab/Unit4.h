#pragma once
// The entry test: an intro page, ten questions (four from the theory pool, two computed, four
// answered by digits) and the result page with the way on to the demonstration and the repeat.
#include "coderlab/model/test_engine.h"
#include "common/fresh_random.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace forms {
class LinkLabel;
class NumericEdit;
class RadioGroup;
} // namespace forms

namespace coderlab {

class TForm4 : public forms::Form {
    Q_OBJECT
  public:
    TForm4(forms::Dialogs& dialogs, lab::RandomGenerator& random);
    static std::span<const forms::Control> layout();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    forms::LinkLabel *RzURLLabel1, *RzURLLabel2, *RzURLLabel3;
    QGroupBox* LMDGroupBox1;
    QPlainTextEdit* RichEdit1;
    forms::RadioGroup* LMDRadioGroup1;
    forms::NumericEdit* RxCalcEdit1;
    QWidget* Panel1;
    QLabel* Image1; // the Δ,В mark
    QLineEdit* Edit1;
    QPushButton* LMDButton1;

    // Start and restart of a run (also the repeat link): draws the theory questions and sets up
    // question 1 behind the intro page.
    void FormShow() override;
    // "Начать тест": shows question 1.
    void RzURLLabel1Click();
    // "Ответить": judges the question on screen and sets up the next one or the result page.
    void LMDButton1Click();
    void RzURLLabel3Click();

    // The enablers of the answer button: the student's own actions only.
    void LMDRadioGroup1Click();
    void Edit1Change();
    void RxCalcEdit1Click();
    void RxCalcEdit1Change();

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
