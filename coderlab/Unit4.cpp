#include "coderlab/Unit4.h"

#include "coderlab/model/entry_test_bank.h"
#include "forms/key_events.h"
#include "forms/label.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"
#include "forms/radio_group.h"
#include "forms/ui_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace coderlab {
namespace {

using namespace forms;

// In stacking order, bottom to top: the answer fields lie above the radio group that shares their
// place. Labels and links are sized to their texts.
// clang-format off
constexpr Control kLayout[] = {
    // name  kind  parent  left top  w  h  text  font  colour  visible enabled tab
    {"Label1", Kind::Label, "", 40, 24, 0, 0, "Вам будет задано 10 вопросов и вы должны ответить на них без ошибок. При", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label2", Kind::Label, "", 104, 48, 0, 0, "наличии ошибок, вам будет необходимо повторить тест.", {13}, kBlack, Shown, Enabled, NoTab},
    {"RzURLLabel1", Kind::Link, "", 240, 152, 0, 0, "Начать тест", {13}, kBlack, Shown, Enabled, NoTab},
    {"LMDGroupBox1", Kind::GroupBox, "", 8, 8, 561, 97, "Вопрос 1", {}, kPlatform, Hidden, Enabled, NoTab},
    {"RichEdit1", Kind::TextView, "LMDGroupBox1", 8, 16, 545, 65, "", {13}, kPlatform, Shown, Enabled, NoTab},
    {"LMDRadioGroup1", Kind::RadioGroup, "", 16, 128, 561, 185, "Ответ", {13}, kPlatform, Hidden, Enabled, 0},
    {"RxCalcEdit1", Kind::NumericEdit, "", 32, 152, 73, 21, "", {}, kPlatform, Hidden, Enabled, 1},
    {"Panel1", Kind::Panel, "", 105, 151, 32, 23, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Image1", Kind::Image, "Panel1", -2, 0, 33, 23, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Edit1", Kind::Edit, "", 32, 152, 73, 21, "", {}, kPlatform, Hidden, Enabled, 2},
    {"LMDButton1", Kind::Button, "", 240, 320, 89, 25, "Ответить", {}, kPlatform, Hidden, Disabled, 3},
    {"Label4", Kind::Label, "", 192, 104, 0, 0, "По результатам теста у вас:", {13}, kBlack, Hidden, Enabled, NoTab},
    {"Label5", Kind::Label, "", 208, 152, 0, 0, "Правильных ответов:", {13}, kBlack, Hidden, Enabled, NoTab},
    {"Label6", Kind::Label, "", 200, 176, 0, 0, "Неправильных ответов:", {13}, kBlack, Hidden, Enabled, NoTab},
    {"Label3", Kind::Label, "", 104, 200, 0, 0, "Неправильных ответов:", {13}, kBlack, Hidden, Enabled, NoTab},
    {"RzURLLabel2", Kind::Link, "", 32, 328, 0, 0, "<< Повторить тест", {13}, kBlack, Hidden, Enabled, NoTab},
    {"RzURLLabel3", Kind::Link, "", 280, 328, 0, 0, "Перейти к демонстрации работы кодера >>", {13}, kBlack, Hidden, Enabled, NoTab},
};
// clang-format on

} // namespace

TForm4::TForm4(forms::Dialogs& dialogs, lab::RandomGenerator& random) : QuizWindow(dialogs, random) {
    setObjectName("Form4");
    setFixedFrame(QStringLiteral("Вводный тест"), 578, 358);
    const Controls c = buildControls(this, kLayout);
    takeAnswerControls(c);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    RzURLLabel3 = c.get<LinkLabel>("RzURLLabel3");
    LMDRadioGroup1->setFont(uiFont(12)); // the caption's; the items keep their 13 pixels
    RxCalcEdit1 = c.get<NumericEdit>("RxCalcEdit1");
    RxCalcEdit1->setFormat({3, true});

    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm4::RzURLLabel1Click);
    connect(RzURLLabel3, &LinkLabel::clicked, this, &TForm4::RzURLLabel3Click);
    // Only the student's edits count: the set-up's own zeroing enables nothing.
    connect(RxCalcEdit1, &QLineEdit::textEdited, this, &TForm4::RxCalcEdit1Change);
    onClick(RxCalcEdit1, [this] { RxCalcEdit1Click(); });
}

void TForm4::FormShow() {
    state_.Start();
    state_.TheoryVariants = DrawTheoryVariants(random_);
    // The question frame, the options and the button are hidden here already (at the first start,
    // and by the result page at a restart); question 1 is set up behind the intro.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, Label5, Label6, Label3, RzURLLabel2, RzURLLabel3})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, RzURLLabel1})
        w->show();
    SetUpQuestion(1);
}

void TForm4::RzURLLabel1Click() {
    RzURLLabel1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LMDGroupBox1, LMDRadioGroup1, LMDButton1})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, RzURLLabel2, RzURLLabel3})
        w->hide();
    if (current_.kind == AnswerKind::Number) RxCalcEdit1->show();
}

void TForm4::SetUpQuestion(int n) {
    beginSetUp(n);
    RxCalcEdit1->hide();
    if (n >= 7) Edit1->clear();
    if (n >= 5) state_.CurrentVariant = DrawEntryVariant(n, random_);
    current_ = EntryQuestion(n, state_);
    RichEdit1->setPlainText(QString::fromStdString(current_.text));
    switch (current_.kind) {
    case AnswerKind::Choice:
        addOptions();
        break;
    case AnswerKind::Number:
        if (n == 5) RxCalcEdit1->setValue(0);
        // Question 1 shows its field with the rest of the question, after the intro.
        if (n > 1) RxCalcEdit1->show();
        Panel1->setVisible(current_.deltaMark);
        break;
    case AnswerKind::Typed:
        Edit1->show();
        break;
    }
    LMDButton1->setEnabled(false);
}

double TForm4::NumberGiven() const {
    return RxCalcEdit1->Value();
}

void TForm4::AfterCheck(int answered) {
    if (answered == 5 || answered == 6) {
        RxCalcEdit1->setValue(0);
        RxCalcEdit1->hide();
    }
}

void TForm4::ShowResult() {
    showCounts(Label3, kEntryWrongListCaption);
    RzURLLabel2->show();
    RzURLLabel3->show();
}

void TForm4::RxCalcEdit1Click() {
    LMDButton1->setEnabled(true);
}

void TForm4::RxCalcEdit1Change() {
    LMDButton1->setEnabled(true);
}

void TForm4::RzURLLabel3Click() {
    followLink("RzURLLabel3");
}

} // namespace coderlab
