#pragma once
// What the two test windows share: the answer controls with their names and roles, the answer
// press, the enablers of the answer button, the set-up of a question's options and the counts of
// the result page. Each window keeps its own TestState and bank and adds its own controls, its
// set-up of a question and the tail of its result page.
#include "coderlab/model/test_engine.h"
#include "common/fresh_random.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/layout.h"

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

class QuizWindow : public forms::Form {
    Q_OBJECT
  public:
    QuizWindow(forms::Dialogs& dialogs, lab::RandomGenerator& random);

    QGroupBox* LMDGroupBox1;
    QPlainTextEdit* RichEdit1;
    forms::RadioGroup* LMDRadioGroup1;
    QWidget* Panel1;
    QLabel* Image1; // the Δ,В mark
    QLineEdit* Edit1;
    QPushButton* LMDButton1;
    QLabel *Label4, *Label5, *Label6;
    forms::LinkLabel* RzURLLabel2; // the repeat: the window's FormShow

    // "Ответить": judges the question on screen and sets up the next one or the result page.
    void LMDButton1Click();
    // The enablers of the answer button: the student's own actions only.
    void LMDRadioGroup1Click();
    void Edit1Change();

    const TestState& State() const { return state_; }
    // The question on screen as it was set up.
    const Question& CurrentQuestion() const { return current_; }

  protected:
    // Takes the shared controls from the window's table and connects them.
    void takeAnswerControls(const forms::Controls& c);
    // The start of every set-up: no options, the mark and the text field hidden, no question text,
    // the frame's caption for question n.
    void beginSetUp(int n);
    // Adds the options of the question on screen in the order of ShuffleThree.
    void addOptions();
    // The result page's counts and the list label `list` (its caption, then WrongList), the
    // question and its answer controls hidden.
    void showCounts(QLabel* list, const char* caption);

    virtual void SetUpQuestion(int n) = 0;
    virtual void ShowResult() = 0;
    // The value of the number field, where the window has one.
    virtual double NumberGiven() const { return 0; }
    // Runs after an accepted check of question `answered`, before the next set-up.
    virtual void AfterCheck(int /*answered*/) {}

    forms::Dialogs& dialogs_;
    lab::RandomGenerator& random_;
    TestState state_;
    Question current_;
};

} // namespace coderlab
