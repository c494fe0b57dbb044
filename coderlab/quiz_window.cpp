/*
 * Carries a test question through its shared steps: clearing the frame, offering the options,
 * judging the press and showing the counts. takeAnswerControls must run first, since the other
 * methods use the control pointers it fills. The outcome of a press keeps the question, or leads
 * to the derived window's SetUpQuestion or ShowResult.
 */
#include "coderlab/quiz_window.h"

#include "coderlab/pictures/delta_volt_mark.h"
#include "forms/label.h"
#include "forms/link_label.h"
#include "forms/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace coderlab {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QuizWindow::QuizWindow(forms::Dialogs& dialogs, lab::RandomGenerator& random)
    : dialogs_(dialogs), random_(random) {}

void QuizWindow::takeAnswerControls(const forms::Controls& c) {
    LMDGroupBox1 = c.get<QGroupBox>("LMDGroupBox1");
    RichEdit1 = c.get<QPlainTextEdit>("RichEdit1");
    LMDRadioGroup1 = c.get<forms::RadioGroup>("LMDRadioGroup1");
    Panel1 = c["Panel1"];
    Image1 = c.get<QLabel>("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(pictures::DeltaVoltMark()));
    Edit1 = c.get<QLineEdit>("Edit1");
    LMDButton1 = c.get<QPushButton>("LMDButton1");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    RzURLLabel2 = c.get<forms::LinkLabel>("RzURLLabel2");

    connect(RzURLLabel2, &forms::LinkLabel::clicked, this, &QuizWindow::FormShow);
    connect(LMDButton1, &QPushButton::clicked, this, &QuizWindow::LMDButton1Click);
    connect(LMDRadioGroup1, &forms::RadioGroup::clicked, this, &QuizWindow::LMDRadioGroup1Click);
    // Only the student's edits count: the set-up's own emptying enables nothing.
    connect(Edit1, &QLineEdit::textEdited, this, &QuizWindow::Edit1Change);
}

// Leaves the text of Edit1 and the state of the button to the window's own set-up; clearing the
// field in code emits no textEdited, so Edit1Change will not disable the button.
void QuizWindow::beginSetUp(int n) {
    LMDRadioGroup1->clearItems();
    Panel1->hide();
    Edit1->hide();
    RichEdit1->clear();
    LMDGroupBox1->setTitle(qs(QuestionCaption(n)));
}

// Appends to the group, so beginSetUp must have emptied it and current_ must already hold the new
// question.
void QuizWindow::addOptions() {
    for (const std::string& option : OptionsInOrder(current_, ShuffleThree(random_)))
        LMDRadioGroup1->addItem(qs(option));
}

void QuizWindow::LMDButton1Click() {
    if (state_.TestStep < 1 || state_.TestStep > 10) return;
    // Answer moves TestStep on, so the number is kept first: a press on question 3 gives
    // AfterCheck 3 but SetUpQuestion 4.
    const int answered = state_.TestStep;
    const Given given{LMDRadioGroup1->chosenText().toStdString(), Edit1->text().toStdString(), NumberGiven()};
    const PressOutcome outcome = state_.Answer(current_, given);
    if (outcome == PressOutcome::Rejected) {
        dialogs_.message(this, QString::fromUtf8(kDigitsOnlyCaption), QString::fromUtf8(kDigitsOnlyText),
                         forms::MsgIcon::Error);
        // The typed text and the enabled button stay, so "12a" can be corrected and pressed again;
        // AfterCheck does not run.
        return;
    }
    AfterCheck(answered);
    if (outcome == PressOutcome::Next)
        SetUpQuestion(state_.TestStep);
    else
        ShowResult();
}

void QuizWindow::showCounts(QLabel* list, const char* caption) {
    // beginSetUp shows none of these again, so a repeated run relies on the window's set-up for
    // that.
    for (QWidget* w : std::initializer_list<QWidget*>{LMDGroupBox1, LMDRadioGroup1, LMDButton1, Edit1})
        w->hide();
    forms::setCaption(Label5, qs(state_.RightCountText()));
    forms::setCaption(Label6, qs(state_.WrongCountText()));
    // WrongList brings its own leading blank, as in " 3 10", so the caption ends at its colon.
    forms::setCaption(list, QString::fromUtf8(caption) + qs(state_.WrongList));
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Label6, list})
        w->show();
}

void QuizWindow::LMDRadioGroup1Click() {
    LMDButton1->setEnabled(LMDRadioGroup1->ItemIndex() != -1);
}

void QuizWindow::Edit1Change() {
    // A single blank counts as text and enables the button.
    LMDButton1->setEnabled(!Edit1->text().isEmpty());
}

} // namespace coderlab
