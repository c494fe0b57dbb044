#include "coderlab/Unit8.h"

#include "coderlab/model/final_test_bank.h"
#include "forms/label.h"
#include "forms/link_label.h"
#include "forms/radio_group.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace coderlab {
namespace {

using namespace forms;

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

TForm8::TForm8(forms::Dialogs& dialogs, lab::RandomGenerator& random) : QuizWindow(dialogs, random) {
    setObjectName("Form8");
    setFixedFrame(QStringLiteral("Итоговый тест"), 578, 359);
    const Controls c = buildControls(this, kLayout);
    takeAnswerControls(c);
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    Label7 = c.get<QLabel>("Label7");
    // The names are shown as typed: never read as markup.
    Label2->setTextFormat(Qt::PlainText);
    Label3->setTextFormat(Qt::PlainText);
}

// The block variants are drawn once per run and after Start, so nothing Start sets can replace
// them, and before question 1, whose text is built from state_.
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
    beginSetUp(n);
    Edit1->clear();
    // The draw must precede FinalQuestion, which reads state_. Questions 1, 2 and
    // kBlockOrderQuestion draw nothing here, so CurrentVariant keeps its earlier value for them.
    if (n >= 3 && n != kBlockOrderQuestion) state_.CurrentVariant = DrawFinalVariant(n, random_);
    current_ = FinalQuestion(n, state_);
    RichEdit1->setPlainText(QString::fromStdString(current_.text));
    if (current_.kind == AnswerKind::Choice) {
        addOptions();
    } else {
        // The panel starts at 105, just where the digits field ends (32 + 73). A words field
        // reaches 217 and would run beneath the panel.
        Edit1->resize(current_.digitOnly ? kDigitsWidth : kWordsWidth, Edit1->height());
        Edit1->show();
        Panel1->setVisible(current_.deltaMark);
    }
    // Done last, so that no change made during the set-up leaves the button enabled for an
    // unanswered question.
    LMDButton1->setEnabled(false);
}

// Names are fetched when the result appears, not when the test starts. Without RegisteredNames
// both are empty, and the page still shows the counts.
void TForm8::ShowResult() {
    showCounts(Label7, kFinalWrongListCaption);
    // The students as registered at this moment.
    const std::array<QString, 2> names = RegisteredNames ? RegisteredNames() : std::array<QString, 2>{};
    setCaption(Label2, names[0]);
    Label1->show();
    Label2->show();
    // With one student Label3 stays hidden, as FormShow left it, and the caption keeps its
    // singular wording. A second name of blanks alone is not empty and counts as a student.
    if (!names[1].isEmpty()) {
        setCaption(Label3, names[1]);
        Label3->show();
        setCaption(Label1, QString::fromUtf8(kTwoStudentsCaption));
    }
    RzURLLabel2->show();
}

} // namespace coderlab
