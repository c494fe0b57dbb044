/*
 * Walks the student through the coding phases, checking the boxes on the diagram against a coder
 * run alongside. A press of the button advances a copy of the coder by one phase, compares the
 * boxes with what that copy expects, and keeps the copy only if they agree. The value is read when
 * the window is activated and enters the run with phase 1. Between presses, key handlers move
 * lamps and box colours to show where to type next; they react to typing, not to correctness.
 * After the last phase the diagram gives way to the error count, and Reset prepares another run.
 */
#include "coderlab/Unit6.h"

#include "coderlab/model/clock_captions.h"
#include "coderlab/model/practice_checks.h"
#include "coderlab/model/whole_number.h"
#include "coderlab/pictures/coder_diagram.h"
#include "forms/color_state.h"
#include "forms/digit_box.h"
#include "forms/key_events.h"
#include "forms/label.h"
#include "forms/lamp.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"

#include <QPushButton>

#include <vector>

namespace coderlab {
namespace {

using forms::ColorState, forms::setCaption;

using pictures::kGen1Key, pictures::kSign, pictures::kComparator, pictures::kGen2Key, pictures::kSelect,
    pictures::kRowLength, pictures::kCodeBits;

// What the caption speaks of while phase 2..16 is to be entered; phase 1's caption names the value.
constexpr ClockTopic kAwaitedTopics[] = {
    ClockTopic::Sign,    ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Segment,
    ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Step,    ClockTopic::Segment, ClockTopic::Segment,
    ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Step,    ClockTopic::Segment, ClockTopic::Step,
};

// Takes the phase about to be entered, from 2 to 16, since the table starts at phase 2. Phase 2
// reads entry 0, Sign; phase 9 reads entry 7, Step. A value outside that range would index outside
// the table.
QString PhaseCaption(int awaited) {
    return QString::fromStdString(ClockCaption(awaited, kAwaitedTopics[awaited - 2]));
}

using forms::Kind, forms::kPlatform, forms::kBlack, forms::kRed, forms::kGreen, forms::Shown, forms::Hidden,
    forms::Enabled, forms::NoTab;

// In stacking order, bottom to top. Tab order: the keys of ГЭН1 and ГЭН2, the БВС outputs, Uэт, the
// comparator, then code bit 2 before the sign, the other code bits and the button.
// clang-format off
constexpr forms::Control kLayout[] = {
    // name   kind  parent left top w h  text  font  colour  visible enabled tab
    // The lamps lie beneath the diagram, green over red.
    {"LMDLight1", Kind::Lamp, "", 147, 370, 254, 35, "", {}, kRed, Shown, Enabled, NoTab},
    {"LMDLight3", Kind::Lamp, "", 147, 297, 254, 36, "", {}, kRed, Hidden, Enabled, NoTab},
    {"LMDLight2", Kind::Lamp, "", 147, 370, 254, 35, "", {}, kGreen, Hidden, Enabled, NoTab},
    {"LMDLight4", Kind::Lamp, "", 147, 297, 254, 36, "", {}, kGreen, Hidden, Enabled, NoTab},
    // The diagram and its switches; the window sets their pictures.
    {"Image1", Kind::Image, "", 8, 24, 592, 454, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image2", Kind::Image, "", 140, 93, 19, 25, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image3", Kind::Image, "", 138, 87, 8, 36, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Image4", Kind::Image, "", 379, 94, 19, 25, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image5", Kind::Image, "", 377, 87, 8, 36, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Label1", Kind::Label, "", 8, 4, 0, 0, "Значение Uаим для кодирования = ", {12, true}, kBlack, Shown, Enabled, NoTab},
    {"Label2", Kind::Label, "", 208, 28, 0, 0, "", {}, kBlack, Shown, Enabled, NoTab},
    {"Label3", Kind::Label, "", 224, 232, 0, 0, "Количество ошибок:", {13}, kBlack, Shown, Enabled, NoTab},
    // The keys of ГЭН1 and ГЭН2, weights 1024 down to 1.
    {"Edit3", Kind::DigitBox, "", 37, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 0},
    {"Edit4", Kind::DigitBox, "", 56, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 1},
    {"Edit5", Kind::DigitBox, "", 74, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 2},
    {"Edit6", Kind::DigitBox, "", 92, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 3},
    {"Edit7", Kind::DigitBox, "", 110, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 4},
    {"Edit8", Kind::DigitBox, "", 128, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 5},
    {"Edit9", Kind::DigitBox, "", 147, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 6},
    {"Edit10", Kind::DigitBox, "", 165, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 7},
    {"Edit11", Kind::DigitBox, "", 183, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 8},
    {"Edit12", Kind::DigitBox, "", 201, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 9},
    {"Edit13", Kind::DigitBox, "", 219, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 10},
    {"Edit23", Kind::DigitBox, "", 278, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 11},
    {"Edit24", Kind::DigitBox, "", 296, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 12},
    {"Edit25", Kind::DigitBox, "", 314, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 13},
    {"Edit26", Kind::DigitBox, "", 332, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 14},
    {"Edit27", Kind::DigitBox, "", 350, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 15},
    {"Edit28", Kind::DigitBox, "", 368, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 16},
    {"Edit29", Kind::DigitBox, "", 387, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 17},
    {"Edit30", Kind::DigitBox, "", 405, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 18},
    {"Edit31", Kind::DigitBox, "", 423, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 19},
    {"Edit32", Kind::DigitBox, "", 441, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 20},
    {"Edit33", Kind::DigitBox, "", 459, 201, 13, 21, "0", {}, kPlatform, Shown, Enabled, 21},
    // The outputs of БВС, weights 1024 down to 1.
    {"Edit43", Kind::DigitBox, "", 169, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 22},
    {"Edit44", Kind::DigitBox, "", 187, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 23},
    {"Edit45", Kind::DigitBox, "", 205, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 24},
    {"Edit46", Kind::DigitBox, "", 223, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 25},
    {"Edit47", Kind::DigitBox, "", 241, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 26},
    {"Edit48", Kind::DigitBox, "", 259, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 27},
    {"Edit49", Kind::DigitBox, "", 278, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 28},
    {"Edit50", Kind::DigitBox, "", 296, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 29},
    {"Edit51", Kind::DigitBox, "", 314, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 30},
    {"Edit52", Kind::DigitBox, "", 332, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 31},
    {"Edit53", Kind::DigitBox, "", 350, 273, 13, 21, "0", {}, kPlatform, Shown, Enabled, 32},
    // The sign and code bits 2 to 8, and the comparator output.
    {"Edit14", Kind::DigitBox, "", 126, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 36},
    {"Edit15", Kind::DigitBox, "", 187, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 35},
    {"Edit16", Kind::DigitBox, "", 214, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 37},
    {"Edit17", Kind::DigitBox, "", 241, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 38},
    {"Edit18", Kind::DigitBox, "", 269, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 39},
    {"Edit19", Kind::DigitBox, "", 296, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 40},
    {"Edit20", Kind::DigitBox, "", 323, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 41},
    {"Edit21", Kind::DigitBox, "", 350, 346, 13, 21, "0", {}, kPlatform, Shown, Enabled, 42},
    {"Edit22", Kind::DigitBox, "", 566, 68, 13, 21, "0", {}, kPlatform, Shown, Enabled, 34},
    {"RxCalcEdit1", Kind::NumericEdit, "", 420, 50, 43, 21, "", {}, kPlatform, Shown, Enabled, 33},
    {"LMDButton1", Kind::Button, "", 264, 488, 75, 25, "Далее >>", {}, kPlatform, Shown, Enabled, 43},
    {"RzURLLabel1", Kind::Link, "", 392, 492, 0, 0, "Перейти к итоговому тесту >>", {}, kBlack, Hidden, Enabled, NoTab},
    {"RzURLLabel2", Kind::Link, "", 16, 492, 0, 0, "<< Повторить кодирование", {}, kBlack, Hidden, Enabled, NoTab},
};
// clang-format on

} // namespace

// Builds the controls from the table, looks them up by name, wires the handlers and then resets. A
// name or type changed in the table must be changed in these lookups too.
TForm6::TForm6(forms::Dialogs& dialogs) : dialogs_(dialogs) {
    setObjectName("Form6");
    setFixedFrame(QStringLiteral("Практика кодирования"), 604, 524);
    const forms::Controls c = forms::buildControls(this, kLayout);
    LMDLight1 = c.get<forms::Lamp>("LMDLight1");
    LMDLight2 = c.get<forms::Lamp>("LMDLight2");
    LMDLight3 = c.get<forms::Lamp>("LMDLight3");
    LMDLight4 = c.get<forms::Lamp>("LMDLight4");
    pictures::SetDiagramPictures(c);
    Image1 = c.get<QLabel>("Image1");
    Image2 = c.get<QLabel>("Image2");
    Image3 = c.get<QLabel>("Image3");
    Image4 = c.get<QLabel>("Image4");
    Image5 = c.get<QLabel>("Image5");
    Label1 = c.get<QLabel>("Label1");
    Label2 = c.get<QLabel>("Label2");
    Label3 = c.get<QLabel>("Label3");
    // Stores the boxes under the number in their names, so the handlers can reach a row as its
    // first number plus an offset.
    edits_ = pictures::NumberedControls<forms::DigitBox>(c, "Edit");
    RxCalcEdit1 = c.get<forms::NumericEdit>("RxCalcEdit1");
    LMDButton1 = c.get<QPushButton>("LMDButton1");
    RzURLLabel1 = c.get<forms::LinkLabel>("RzURLLabel1");
    RzURLLabel2 = c.get<forms::LinkLabel>("RzURLLabel2");

    // The sign and the other code bits share one handler without an index, because the guide does
    // not care which of them was touched.
    for (int n = kSign; n < kSign + kCodeBits; ++n) {
        forms::onKeyDown(Edit(n), [this] { Edit14KeyDown(); });
        forms::onDoubleClick(Edit(n), [this] { Edit14DblClick(); });
    }
    for (int i = 0; i < kRowLength; ++i) {
        forms::onKeyDown(Edit(kSelect + i), [this] { Edit43KeyDown(); });
        forms::onDoubleClick(Edit(kSelect + i), [this] { Edit43DblClick(); });
        // The index is captured so that the handler knows which two keys to update. textChanged
        // also fires for text set by the program, so zeroing an output in Reset passes through
        // here as well.
        connect(Edit(kSelect + i), &QLineEdit::textChanged, this, [this, i] { Edit43Change(i); });
    }
    forms::onKeyDown(RxCalcEdit1, [this] { RxCalcEdit1KeyDown(); });
    forms::onKeyDown(Edit(kComparator), [this] { Edit22KeyDown(); });

    connect(LMDButton1, &QPushButton::clicked, this, &TForm6::LMDButton1Click);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel1Click);
    connect(RzURLLabel2, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel2Click);
    // Comes last because it uses the control pointers and the box array filled above.
    Reset();
}

// Returns the window to phase 1, both on construction and when the student repeats the practice.
// It does not hide the closed switches or lamps 2 to 4, nor clear the box colours: it relies on
// the layout or ShowEnd having done so. The coder is left as it was, since judging phase 1 begins
// a new run.
void TForm6::Reset() {
    PracticeStep_ = 0;
    RzURLLabel1->hide();
    RzURLLabel2->hide();
    LMDButton1->setEnabled(true);
    Edit(kComparator)->setText(QStringLiteral("0"));
    Edit(kComparator)->show();
    RxCalcEdit1->setValue(0);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Label1, Label2, Image2, Image4, RxCalcEdit1,
                                                      Edit(kComparator), LMDButton1})
        w->show();
    // Brings back both key rows; phase 1 of the previous run hid the row of the unused side.
    ShowEntryBoxes(true);
    ErrorCount_ = 0;
    Label3->hide();
    LMDLight1->show();
    // The keys are zeroed directly rather than through the БВС outputs, because an output that
    // already holds 0 sends no change signal and would leave a differing key as it was.
    for (int i = 0; i < kRowLength; ++i)
        Edit(kGen1Key + i)->setText(QStringLiteral("0"));
    for (int i = 0; i < kRowLength; ++i)
        Edit(kGen2Key + i)->setText(QStringLiteral("0"));
    for (int i = 0; i < kRowLength; ++i)
        Edit(kSelect + i)->setText(QStringLiteral("0"));
    for (int n = kSign; n < kSign + kCodeBits; ++n)
        Edit(n)->setText(QStringLiteral("0"));
}

// Rereads the value and clears the error count, but leaves the phase reached untouched. A missing
// ValueText or a text that cannot be read as a whole number gives 0. The value reaches the coder
// when phase 1 is judged.
void TForm6::FormActivate() {
    ErrorCount_ = 0;
    // The value entry lets only whole numbers through.
    SampleValue_ = ValueText ? ReadWholeNumber(ValueText().toStdU16String()).value_or(0) : 0;
    const QString value = QString::number(SampleValue_);
    setCaption(Label1, QString::fromUtf8(kValueCaption) + value + QStringLiteral(". ") +
                           QString::fromStdString(ClockCaption(1, ClockTopic::Sign)));
    setCaption(Label2, value);
}

// Judges one phase. A mismatch leaves the coder and the phase number unchanged, so the next press
// judges the same phase again.
void TForm6::LMDButton1Click() {
    const int p = PracticeStep_ + 1;
    // This method is public, so a call after the last phase must be stopped here even though the
    // button is then disabled and hidden.
    if (p > WeighingCoder::kPhases) return;
    // The end of clock 1 already shows the comparator box for the start of clock 2, right or wrong.
    if (p == 2) Edit(kComparator)->show();

    // Works on a copy because ApplyPhase advances the coder before the entries can be compared.
    // Dropping the copy undoes the advance after a wrong entry.
    WeighingCoder trial = coder_;
    if (p == 1) trial.BeginRun(SampleValue_);
    const CoderImage image = trial.ApplyPhase();
    for (const Check& check : PhaseChecks(trial, image)) {
        // Number 0 stands for the Uэт entry, which is not in the box array and is compared as a
        // number. The other boxes are compared as text, so an empty box is wrong even where 0 is
        // expected.
        const int n = BoxNumber(check, image.active);
        const bool right = n == 0 ? RxCalcEdit1->Value() == check.expected
                                  : Edit(n)->text() == QString::number(check.expected);
        if (right) continue;
        // Stops at the first mismatch, so a press adds at most one error. Three wrong boxes
        // corrected one at a time cost three presses and three errors.
        dialogs_.message(this, QStringLiteral("Ощибка ввода"),
                         QString::fromUtf8(WrongEntryMessage(check.kind)), forms::MsgIcon::Error);
        ++ErrorCount_;
        return;
    }

    // The coder and the phase number advance together; the next copy must start from the phase
    // just accepted.
    coder_ = trial;
    PracticeStep_ = p;
    // Leaves before the caption is set: after phase 16 there is no next phase, and
    // PhaseCaption(17) would read entry 15, one past the end of the table.
    if (p == WeighingCoder::kPhases) return ShowEnd();
    if (p == 1) {
        // The switch of the value's side closes and its keys come into view.
        const bool positive = image.active == Side::Positive;
        (positive ? Image4 : Image2)->hide();
        (positive ? Image5 : Image3)->show();
        // A positive value keeps the ГЭН2 keys in view, otherwise the ГЭН1 keys stay. The hidden
        // row still receives the БВС outputs through Edit43Change.
        for (int i = 0; i < kRowLength; ++i) {
            Edit(kGen2Key + i)->setVisible(positive);
            Edit(kGen1Key + i)->setVisible(!positive);
        }
    }
    // Puts the box of code bit 2 at 0 before phase 3, whatever the student had left there.
    if (p == 2) Edit(kSign + 1)->setText(QStringLiteral("0"));
    setCaption(Label1, PhaseCaption(p + 1));
    // An end phase, which comes next after a start phase, has no comparator entry.
    Edit(kComparator)->setVisible(p % 2 == 0);
    // Reached only after an accepted phase that is not the last; after a wrong entry the lamps and
    // colours stay where the student's typing had brought them.
    PutGuideBack();
}

// Changes visibility only, so the digits survive hiding. The comparator and Uэт boxes are not
// included; Reset and ShowEnd handle them separately.
void TForm6::ShowEntryBoxes(bool shown) {
    for (int i = 0; i < kRowLength; ++i) {
        Edit(kGen1Key + i)->setVisible(shown);
        Edit(kGen2Key + i)->setVisible(shown);
        Edit(kSelect + i)->setVisible(shown);
    }
    for (int n = kSign; n < kSign + kCodeBits; ++n)
        Edit(n)->setVisible(shown);
}

// Sets the guide to its first stage. Lamps 1 and 2 are the red and green lamps at the code bits,
// lamps 3 and 4 those at the БВС outputs. Just the red one at the code bits is lit, and the two
// coloured boxes are neutral.
void TForm6::PutGuideBack() {
    LMDLight1->show();
    LMDLight2->hide();
    LMDLight3->hide();
    LMDLight4->hide();
    forms::setColorState(RxCalcEdit1, ColorState::Neutral);
    forms::setColorState(Edit(kComparator), ColorState::Neutral);
}

void TForm6::ShowEnd() {
    // The link to the final test appears for up to 999 errors and stays hidden from 1000 on; the
    // link for repeating appears either way.
    RzURLLabel1->setVisible(ErrorCount_ < 1000);
    RzURLLabel2->show();
    LMDButton1->setEnabled(false);
    // Puts out lamp 1 too, unlike PutGuideBack; Reset lights it again for the next run.
    for (forms::Lamp* l : {LMDLight1, LMDLight2, LMDLight3, LMDLight4})
        l->hide();
    forms::setColorState(RxCalcEdit1, ColorState::Neutral);
    forms::setColorState(Edit(kComparator), ColorState::Neutral);
    // Includes both closed switches, Image3 and Image5. Reset shows the open ones without hiding
    // these, so a switch left visible here would still look closed in the next run.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Image1, Image2, Image3, Image4, Image5,
                                                      RxCalcEdit1, Edit(kComparator), LMDButton1})
        w->hide();
    ShowEntryBoxes(false);
    setCaption(Label3, QStringLiteral("Количество ошибок: ") + QString::number(ErrorCount_));
    Label3->show();
}

// Asks whether the lamp itself was hidden, not whether it is on screen. isVisible would report a
// lit lamp as dark while the window is not shown.
bool TForm6::Lit(const forms::Lamp* lamp) const {
    return !lamp->isHidden();
}

// The first key in a code box swaps the red lamp there for the green one and lights the red lamp
// at the БВС outputs. Once the outputs have been touched and lamp 4 is lit, a key here points
// onward instead: the first turns a neutral Uэт box red, the next a neutral comparator box.
void TForm6::Edit14KeyDown() {
    if (Lit(LMDLight1)) {
        LMDLight1->hide();
        LMDLight2->show();
    }
    if (Lit(LMDLight4)) {
        if (forms::colorState(RxCalcEdit1) == ColorState::Neutral)
            forms::setColorState(RxCalcEdit1, ColorState::Red);
        else if (forms::colorState(Edit(kComparator)) == ColorState::Neutral)
            forms::setColorState(Edit(kComparator), ColorState::Red);
    } else {
        LMDLight3->show();
    }
}

// Lamp 3 need not be hidden, because lamp 4 has the same place and size and is stacked above it.
// The else makes the colours advance one box per key: from neutral, the first key reddens Uэт and
// the second the comparator.
void TForm6::Edit43KeyDown() {
    LMDLight4->show();
    if (forms::colorState(RxCalcEdit1) == ColorState::Neutral)
        forms::setColorState(RxCalcEdit1, ColorState::Red);
    else if (forms::colorState(Edit(kComparator)) == ColorState::Neutral)
        forms::setColorState(Edit(kComparator), ColorState::Red);
}

// Turns Uэт green from whatever colour it had and points to the comparator, unless that box is
// already red or green.
void TForm6::RxCalcEdit1KeyDown() {
    forms::setColorState(RxCalcEdit1, ColorState::Green);
    if (forms::colorState(Edit(kComparator)) == ColorState::Neutral)
        forms::setColorState(Edit(kComparator), ColorState::Red);
}

// Once green, the comparator is no longer neutral, so the other handlers leave its colour alone
// until the guide is put back.
void TForm6::Edit22KeyDown() {
    forms::setColorState(Edit(kComparator), ColorState::Green);
}

// Index 0 is weight 1024 and index 10 is weight 1. Index 3, weight 128, copies Edit46 into Edit6
// and Edit26; an emptied output empties both keys. Copying runs one way: a change in a key does
// not come back to the output.
void TForm6::Edit43Change(int weightIndex) {
    const QString text = Edit(kSelect + weightIndex)->text();
    Edit(kGen1Key + weightIndex)->setText(text);
    Edit(kGen2Key + weightIndex)->setText(text);
}

void TForm6::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

void TForm6::RzURLLabel2Click() {
    // Resets before the link is followed, so the practice already stands at phase 1 with its boxes
    // at 0 when FormActivate next reads a value.
    Reset();
    followLink("RzURLLabel2");
}

} // namespace coderlab
