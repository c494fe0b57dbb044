#include "coderlab/Unit4.h"

#include "coderlab/model/entry_test_bank.h"
#include "coderlab/pictures/delta_volt_mark.h"
#include "forms/key_events.h"
#include "forms/label.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"
#include "forms/radio_group.h"
#include "forms/ui_font.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace coderlab {
namespace {

using namespace forms;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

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

std::span<const Control> TForm4::layout() {
    return kLayout;
}

TForm4::TForm4(forms::Dialogs& dialogs, lab::RandomGenerator& random) : dialogs_(dialogs), random_(random) {
    setObjectName("Form4");
    setFixedFrame(QStringLiteral("Вводный тест"), 578, 358);
    const Controls c = buildControls(this, kLayout);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    RzURLLabel1 = c.get<LinkLabel>("RzURLLabel1");
    RzURLLabel2 = c.get<LinkLabel>("RzURLLabel2");
    RzURLLabel3 = c.get<LinkLabel>("RzURLLabel3");
    LMDGroupBox1 = c.get<QGroupBox>("LMDGroupBox1");
    RichEdit1 = c.get<QPlainTextEdit>("RichEdit1");
    LMDRadioGroup1 = c.get<RadioGroup>("LMDRadioGroup1");
    LMDRadioGroup1->setFont(uiFont(12)); // the caption's; the items keep their 13 pixels
    RxCalcEdit1 = c.get<NumericEdit>("RxCalcEdit1");
    RxCalcEdit1->setFormat({3, true});
    Panel1 = c["Panel1"];
    Image1 = c.get<QLabel>("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(pictures::DeltaVoltMark()));
    Edit1 = c.get<QLineEdit>("Edit1");
    LMDButton1 = c.get<QPushButton>("LMDButton1");

    connect(RzURLLabel1, &LinkLabel::clicked, this, &TForm4::RzURLLabel1Click);
    connect(RzURLLabel2, &LinkLabel::clicked, this, &TForm4::FormShow);
    connect(RzURLLabel3, &LinkLabel::clicked, this, &TForm4::RzURLLabel3Click);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm4::LMDButton1Click);
    connect(LMDRadioGroup1, &RadioGroup::clicked, this, &TForm4::LMDRadioGroup1Click);
    // Only the student's edits count: the set-up's own emptying and zeroing enable nothing.
    connect(Edit1, &QLineEdit::textEdited, this, &TForm4::Edit1Change);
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
    LMDRadioGroup1->clearItems();
    for (QWidget* w : std::initializer_list<QWidget*>{RxCalcEdit1, Panel1, Edit1})
        w->hide();
    RichEdit1->clear();
    if (n >= 7) Edit1->clear();
    LMDGroupBox1->setTitle(qs(QuestionCaption(n)));
    if (n >= 5) state_.CurrentVariant = DrawEntryVariant(n, random_);
    current_ = EntryQuestion(n, state_);
    RichEdit1->setPlainText(qs(current_.text));
    switch (current_.kind) {
    case AnswerKind::Choice:
        for (const std::string& option : OptionsInOrder(current_, ShuffleThree(random_)))
            LMDRadioGroup1->addItem(qs(option));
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

void TForm4::LMDButton1Click() {
    if (state_.TestStep < 1 || state_.TestStep > 10) return;
    const int answered = state_.TestStep;
    const Given given{LMDRadioGroup1->chosenText().toStdString(), Edit1->text().toStdString(),
                      RxCalcEdit1->Value()};
    const PressOutcome outcome = state_.Answer(current_, given);
    if (outcome == PressOutcome::Rejected) {
        dialogs_.message(this, QString::fromUtf8(kDigitsOnlyCaption), QString::fromUtf8(kDigitsOnlyText),
                         MsgIcon::Error);
        return;
    }
    if (answered == 5 || answered == 6) {
        RxCalcEdit1->setValue(0);
        RxCalcEdit1->hide();
    }
    if (outcome == PressOutcome::Next)
        SetUpQuestion(state_.TestStep);
    else
        ShowResult();
}

void TForm4::ShowResult() {
    for (QWidget* w : std::initializer_list<QWidget*>{LMDGroupBox1, LMDRadioGroup1, LMDButton1, Edit1})
        w->hide();
    setCaption(Label5, qs(state_.RightCountText()));
    setCaption(Label6, qs(state_.WrongCountText()));
    setCaption(Label3, QString::fromUtf8(kEntryWrongListCaption) + qs(state_.WrongList));
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, Label5, Label6, Label3, RzURLLabel2, RzURLLabel3})
        w->show();
}

void TForm4::LMDRadioGroup1Click() {
    LMDButton1->setEnabled(LMDRadioGroup1->ItemIndex() != -1);
}

void TForm4::Edit1Change() {
    LMDButton1->setEnabled(!Edit1->text().isEmpty());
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
