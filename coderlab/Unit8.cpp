#include "coderlab/Unit8.h"

#include "coderlab/model/final_test_bank.h"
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

using namespace forms;

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// The width of the answer field: long for the answers in words, short for digits.
constexpr int kWordsWidth = 185, kDigitsWidth = 73;

// In stacking order, bottom to top: the answer field lies above the radio group that shares its
// place. Labels and links are sized to their texts.
// clang-format off
constexpr Control kLayout[] = {
    // name  kind  parent  left top  w  h  text  font  colour  visible enabled tab
    {"LMDGroupBox1", Kind::GroupBox, "", 8, 8, 561, 97, "Вопрос 1", {}, kPlatform, Shown, Enabled, NoTab},
    {"RichEdit1", Kind::TextView, "LMDGroupBox1", 8, 24, 545, 65, "", {13}, kPlatform, Shown, Enabled, NoTab},
    {"LMDRadioGroup1", Kind::RadioGroup, "", 8, 128, 561, 185, "Ответ", {}, kPlatform, Shown, Enabled, 0},
    {"Edit1", Kind::Edit, "", 32, 152, kDigitsWidth, 21, "", {}, kPlatform, Hidden, Enabled, 1},
    {"Panel1", Kind::Panel, "", 105, 151, 32, 23, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Image1", Kind::Image, "Panel1", -2, 0, 33, 23, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"LMDButton1", Kind::Button, "", 240, 320, 89, 25, "Ответить", {}, kPlatform, Shown, Disabled, 2},
    {"Label4", Kind::Label, "", 180, 72, 0, 0, "По результатам теста у вас:", {16}, kBlack, Hidden, Enabled, NoTab},
    {"Label5", Kind::Label, "", 200, 112, 0, 0, "Правильных ответов:", {16}, kBlack, Hidden, Enabled, NoTab},
    {"Label6", Kind::Label, "", 185, 136, 0, 0, "Неправильных ответов:", {16}, kBlack, Hidden, Enabled, NoTab},
    {"Label7", Kind::Label, "", 152, 168, 0, 0, "Неправильных ответов:", {16}, kRed, Hidden, Enabled, NoTab},
    {"Label1", Kind::Label, "", 170, 192, 0, 0, "Студент, выполнивший работу:", {16}, kBlack, Hidden, Enabled, NoTab},
    {"Label2", Kind::Label, "", 224, 224, 0, 0, "", {16}, kBlack, Hidden, Enabled, NoTab},
    {"Label3", Kind::Label, "", 224, 256, 0, 0, "", {16}, kBlack, Hidden, Enabled, NoTab},
    {"RzURLLabel2", Kind::Link, "", 32, 328, 0, 0, "Повторить тест", {13}, kBlack, Hidden, Enabled, NoTab},
};
// clang-format on

} // namespace

std::span<const Control> TForm8::layout() {
    return kLayout;
}

TForm8::TForm8(forms::Dialogs& dialogs, lab::RandomGenerator& random) : dialogs_(dialogs), random_(random) {
    setObjectName("Form8");
    setFixedFrame(QStringLiteral("Итоговый тест"), 578, 359);
    const Controls c = buildControls(this, kLayout);
    LMDGroupBox1 = c.get<QGroupBox>("LMDGroupBox1");
    RichEdit1 = c.get<QPlainTextEdit>("RichEdit1");
    LMDRadioGroup1 = c.get<RadioGroup>("LMDRadioGroup1");
    Edit1 = c.get<QLineEdit>("Edit1");
    Panel1 = c["Panel1"];
    Image1 = c.get<QLabel>("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap::fromImage(pictures::DeltaVoltMark()));
    LMDButton1 = c.get<QPushButton>("LMDButton1");
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label4 = c.get<QLabel>("Label4");
    Label5 = c.get<QLabel>("Label5");
    Label6 = c.get<QLabel>("Label6");
    Label7 = c.get<QLabel>("Label7");
    // The names are shown as typed: never read as markup.
    Label2->setTextFormat(Qt::PlainText);
    Label3->setTextFormat(Qt::PlainText);
    RzURLLabel2 = c.get<LinkLabel>("RzURLLabel2");

    connect(RzURLLabel2, &LinkLabel::clicked, this, &TForm8::FormShow);
    connect(LMDButton1, &QPushButton::clicked, this, &TForm8::LMDButton1Click);
    connect(LMDRadioGroup1, &RadioGroup::clicked, this, &TForm8::LMDRadioGroup1Click);
    // Only the student's edits count: the set-up's own emptying enables nothing.
    connect(Edit1, &QLineEdit::textEdited, this, &TForm8::Edit1Change);
}

void TForm8::FormShow() {
    state_.Start();
    state_.BlockVariants = DrawBlockVariants(random_);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label4, Label5, Label6, Label7, Label1, Label2, Label3, RzURLLabel2})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{LMDGroupBox1, LMDRadioGroup1, LMDButton1})
        w->show();
    SetUpQuestion(1);
}

void TForm8::SetUpQuestion(int n) {
    LMDRadioGroup1->clearItems();
    Panel1->hide();
    Edit1->hide();
    RichEdit1->clear();
    Edit1->clear();
    LMDGroupBox1->setTitle(qs(QuestionCaption(n)));
    if (n >= 3 && n != kBlockOrderQuestion) state_.CurrentVariant = DrawFinalVariant(n, random_);
    current_ = FinalQuestion(n, state_);
    RichEdit1->setPlainText(qs(current_.text));
    if (current_.kind == AnswerKind::Choice) {
        for (const std::string& option : OptionsInOrder(current_, ShuffleThree(random_)))
            LMDRadioGroup1->addItem(qs(option));
    } else {
        Edit1->resize(current_.digitOnly ? kDigitsWidth : kWordsWidth, Edit1->height());
        Edit1->show();
        Panel1->setVisible(current_.deltaMark);
    }
    LMDButton1->setEnabled(false);
}

void TForm8::LMDButton1Click() {
    if (state_.TestStep < 1 || state_.TestStep > 10) return;
    const Given given{LMDRadioGroup1->chosenText().toStdString(), Edit1->text().toStdString(), 0};
    const PressOutcome outcome = state_.Answer(current_, given);
    if (outcome == PressOutcome::Rejected) {
        dialogs_.message(this, QString::fromUtf8(kDigitsOnlyCaption), QString::fromUtf8(kDigitsOnlyText),
                         MsgIcon::Error);
        return;
    }
    if (outcome == PressOutcome::Next)
        SetUpQuestion(state_.TestStep);
    else
        ShowResult();
}

void TForm8::ShowResult() {
    for (QWidget* w : std::initializer_list<QWidget*>{LMDGroupBox1, LMDRadioGroup1, LMDButton1, Edit1})
        w->hide();
    setCaption(Label5, qs(state_.RightCountText()));
    setCaption(Label6, qs(state_.WrongCountText()));
    setCaption(Label7, QString::fromUtf8(kFinalWrongListCaption) + qs(state_.WrongList));
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, Label6, Label7})
        w->show();

    // The students as registered at this moment.
    const std::array<QString, 2> names = RegisteredNames ? RegisteredNames() : std::array<QString, 2>{};
    setCaption(Label2, names[0]);
    Label1->show();
    Label2->show();
    if (!names[1].isEmpty()) {
        setCaption(Label3, names[1]);
        Label3->show();
        setCaption(Label1, QString::fromUtf8(kTwoStudentsCaption));
    }
    RzURLLabel2->show();
}

void TForm8::LMDRadioGroup1Click() {
    LMDButton1->setEnabled(LMDRadioGroup1->ItemIndex() != -1);
}

void TForm8::Edit1Change() {
    LMDButton1->setEnabled(!Edit1->text().isEmpty());
}

} // namespace coderlab
