#pragma once
// The entry test: an intro page, ten questions (four from the theory pool, two computed, four
// answered by digits) and the result page with the way on to the demonstration and the repeat.
#include "coderlab/quiz_window.h"

namespace forms {
class NumericEdit;
} // namespace forms

namespace coderlab {

class TForm4 : public QuizWindow {
    Q_OBJECT
  public:
    TForm4(forms::Dialogs& dialogs, lab::RandomGenerator& random);

    QLabel *Label1, *Label2, *Label3;
    forms::LinkLabel *RzURLLabel1, *RzURLLabel3;
    forms::NumericEdit* RxCalcEdit1;

    // Start and restart of a run (also the repeat link): draws the theory questions and sets up
    // question 1 behind the intro page.
    void FormShow() override;
    // "Начать тест": shows question 1.
    void RzURLLabel1Click();
    void RzURLLabel3Click();

    // The enablers of the answer button from the number field.
    void RxCalcEdit1Click();
    void RxCalcEdit1Change();

  private:
    void SetUpQuestion(int n) override;
    void ShowResult() override;
    double NumberGiven() const override;
    void AfterCheck(int answered) override;
};

} // namespace coderlab
