/*
 * Demonstrates the coder clock by clock on a diagram, for a random signed value. FormShow draws
 * the value and starts a run of coder_; each press of the button then advances the coder by one
 * phase, paints the returned image into the diagram's numbered labels and captions the step. The
 * press after the last phase starts again with a new value. DemoStep_ counts presses alongside the
 * coder's own progress, so a new run has to reset both. The link hands over to followLink.
 */
#include "coderlab/Unit5.h"

#include "coderlab/model/clock_captions.h"
#include "coderlab/model/segment_table.h"
#include "coderlab/pictures/coder_diagram.h"
#include "forms/label.h"
#include "forms/link_label.h"

#include <QLabel>
#include <QPushButton>

namespace coderlab {
namespace {

using forms::Kind, forms::kPlatform, forms::kBlack, forms::Shown, forms::Hidden, forms::Enabled, forms::NoTab;
using pictures::kGen1Key, pictures::kSign, pictures::kComparator, pictures::kGen2Key, pictures::kSelect,
    pictures::kRowLength, pictures::kCodeBits;

// Uэт's label, numbered with the diagram's.
constexpr int kUet = 2;

// The value is drawn over -2000..2000.
constexpr std::int32_t kValueRange = 4001, kValueOffset = 2000;

// What the caption of each press 1..16 speaks of.
constexpr ClockTopic kPressTopics[] = {
    ClockTopic::Sign,    ClockTopic::Sign,    ClockTopic::Segment, ClockTopic::Segment,
    ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Segment, ClockTopic::Segment,
    ClockTopic::Step,    ClockTopic::Segment, ClockTopic::Step,    ClockTopic::Segment,
    ClockTopic::Step,    ClockTopic::Segment, ClockTopic::Step,    ClockTopic::Done,
};

// In stacking order, bottom to top. The diagram's labels are painted on the window's face, so that
// each stands on its line as a value written into it.
// clang-format off
constexpr forms::Control kLayout[] = {
    // name   kind  parent left top w h  text  font  colour  visible enabled tab
    // The diagram and its switches; the window sets their pictures.
    {"Image1", Kind::Image, "", 8, 24, 592, 454, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image2", Kind::Image, "", 140, 93, 19, 25, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image3", Kind::Image, "", 138, 87, 8, 36, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Image4", Kind::Image, "", 379, 94, 19, 25, "", {}, kPlatform, Shown, Enabled, NoTab},
    {"Image5", Kind::Image, "", 377, 88, 8, 36, "", {}, kPlatform, Hidden, Enabled, NoTab},
    {"Label1", Kind::Label, "", 8, 4, 0, 0, "", {12, true}, kBlack, Shown, Enabled, NoTab},
    {"Label34", Kind::Label, "", 208, 28, 0, 0, "", {}, kBlack, Shown, Enabled, NoTab},
    // Uэт, right of its legend.
    {"Label2", Kind::FaceLabel, "", 420, 52, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    // The reference inputs of ГЭН1 from БКЭ, weights 1024 down to 1.
    {"Label3", Kind::FaceLabel, "", 42, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label4", Kind::FaceLabel, "", 60, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label5", Kind::FaceLabel, "", 78, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label6", Kind::FaceLabel, "", 96, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label7", Kind::FaceLabel, "", 114, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label8", Kind::FaceLabel, "", 132, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label9", Kind::FaceLabel, "", 151, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label10", Kind::FaceLabel, "", 169, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label11", Kind::FaceLabel, "", 187, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label12", Kind::FaceLabel, "", 205, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label13", Kind::FaceLabel, "", 223, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    // The sign bit in ЦР and code bits 2 to 8 on the lines from ЦР into БВС.
    {"Label14", Kind::FaceLabel, "", 128, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label15", Kind::FaceLabel, "", 191, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label16", Kind::FaceLabel, "", 218, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label17", Kind::FaceLabel, "", 245, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label18", Kind::FaceLabel, "", 272, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label19", Kind::FaceLabel, "", 300, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label20", Kind::FaceLabel, "", 327, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label21", Kind::FaceLabel, "", 354, 351, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    // The comparator output, right of К.
    {"Label22", Kind::FaceLabel, "", 568, 64, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    // The reference inputs of ГЭН2 from БКЭ, weights 1024 down to 1.
    {"Label23", Kind::FaceLabel, "", 282, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label24", Kind::FaceLabel, "", 300, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label25", Kind::FaceLabel, "", 318, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label26", Kind::FaceLabel, "", 336, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label27", Kind::FaceLabel, "", 354, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label28", Kind::FaceLabel, "", 372, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label29", Kind::FaceLabel, "", 391, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label30", Kind::FaceLabel, "", 409, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label31", Kind::FaceLabel, "", 427, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label32", Kind::FaceLabel, "", 445, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label33", Kind::FaceLabel, "", 463, 206, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    // The outputs of БВС into БКЭ, weights 1024 down to 1.
    {"Label43", Kind::FaceLabel, "", 172, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label44", Kind::FaceLabel, "", 191, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label45", Kind::FaceLabel, "", 209, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label46", Kind::FaceLabel, "", 227, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label47", Kind::FaceLabel, "", 245, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label48", Kind::FaceLabel, "", 263, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label49", Kind::FaceLabel, "", 282, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label50", Kind::FaceLabel, "", 300, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label51", Kind::FaceLabel, "", 318, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label52", Kind::FaceLabel, "", 336, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"Label53", Kind::FaceLabel, "", 354, 278, 0, 0, "0", {13}, kBlack, Shown, Enabled, NoTab},
    {"LMDButton2", Kind::Button, "", 256, 488, 75, 25, "Далее>>", {}, kPlatform, Shown, Enabled, 0},
    {"RzURLLabel1", Kind::Link, "", 360, 491, 0, 0, "Перейти к практике кодирования >>", {}, kBlack, Shown, Enabled, NoTab},
};
// clang-format on

} // namespace

TForm5::TForm5(lab::RandomGenerator& random) : random_(random) {
    setObjectName("Form5");
    setFixedFrame(QStringLiteral("Демонстрация работы нелинейного кодера"), 604, 523);
    const forms::Controls c = forms::buildControls(this, kLayout);
    // The image rows of kLayout carry no picture, so this has to follow buildControls, which
    // creates the labels to be filled.
    pictures::SetDiagramPictures(c);
    Image1 = c.get<QLabel>("Image1");
    Image2 = c.get<QLabel>("Image2");
    Image3 = c.get<QLabel>("Image3");
    Image4 = c.get<QLabel>("Image4");
    Image5 = c.get<QLabel>("Image5");
    Label1 = c.get<QLabel>("Label1");
    Label34 = c.get<QLabel>("Label34");
    // Indexed by the number in the control's name, so a row of the diagram can be addressed as a
    // first number plus an offset.
    labels_ = pictures::NumberedControls<QLabel>(c, "Label");
    // Uэт's label gets its entry here, which lets SetText reach it by number and lets Restart zero
    // it with the others.
    labels_[kUet] = c.get<QLabel>("Label2");
    LMDButton2 = c.get<QPushButton>("LMDButton2");
    RzURLLabel1 = c.get<forms::LinkLabel>("RzURLLabel1");
    connect(LMDButton2, &QPushButton::clicked, this, &TForm5::LMDButton2Click);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm5::RzURLLabel1Click);
}

void TForm5::SetText(int label, const QString& text) {
    forms::setCaption(Label(label), text);
}

// Picks the value for a run, shows it in the caption and on the diagram, and gives it to the
// coder. The random number is shifted down by 2000: 2345 becomes 345, and 1500 becomes -500.
void TForm5::DrawValue() {
    DemoValue_ = random_.FreshRandom(kValueRange) - kValueOffset;
    // A random number of exactly 2000 gives zero, which has no sign to demonstrate, so it is drawn
    // again.
    if (DemoValue_ == 0) DemoValue_ = random_.FreshRandom(kValueRange) - kValueOffset;
    const QString value = QString::number(DemoValue_);
    forms::setCaption(Label1, QString::fromUtf8(kValueCaption) + value + u'.');
    forms::setCaption(Label34, value);
    // Comes last, once the value is settled, and before any ApplyPhase of the new run.
    coder_.BeginRun(DemoValue_);
}

void TForm5::FormShow() {
    DrawValue();
}

// The count goes up before it is used, so presses are numbered from 1 and the topic index is one
// less: press 9 reads kPressTopics[8], which is Step. The table needs an entry for each phase up
// to kPhases.
void TForm5::LMDButton2Click() {
    ++DemoStep_;
    // The press after the final phase applies no phase; it only resets the window, and the
    // following press is number 1 again.
    if (DemoStep_ > WeighingCoder::kPhases) return Restart();
    ShowImage(coder_.ApplyPhase());
    forms::setCaption(Label1, QString::fromStdString(ClockCaption(DemoStep_, kPressTopics[DemoStep_ - 1])));
}

// Paints one coder state over the previous one. It closes the switch of the active side but never
// reopens the other side's; that is left to Restart, between runs.
void TForm5::ShowImage(const CoderImage& image) {
    // The switch of the value's side is closed, and only that side's keys are in view.
    const bool positive = image.active == Side::Positive;
    (positive ? Image4 : Image2)->hide();
    (positive ? Image5 : Image3)->show();
    // Both key rows have the same length and order of weights, so choosing the first label number
    // is enough to select the side.
    const int activeKey = positive ? kGen2Key : kGen1Key, otherKey = positive ? kGen1Key : kGen2Key;
    for (int i = 0; i < kRowLength; ++i) {
        // Position i stands for the same weight in the key row and in the БВС output row, so one
        // digit serves both labels. The leftmost position, i = 0, is weight 1024 and the last is
        // weight 1.
        const QString on = image.referenceOn(ReferenceWeights[i]) ? QStringLiteral("1") : QStringLiteral("0");
        SetText(activeKey + i, on);
        SetText(kSelect + i, on);
        Label(activeKey + i)->show();
        Label(otherKey + i)->hide();
    }
    // The digits are characters, not numbers; the sign comes first and the remaining code bits
    // follow in label order.
    for (int k = 0; k < kCodeBits; ++k)
        SetText(kSign + k, QString(QChar::fromLatin1(image.digits[k])));
    SetText(kUet, QString::number(image.uet));
    // The comparator speaks at the start of a clock only; hidden, it keeps its text.
    if (image.comparator) SetText(kComparator, QString(QChar::fromLatin1(*image.comparator)));
    // The text above is set before the label appears, so an old result is not shown again with a
    // new clock.
    Label(kComparator)->setVisible(image.comparator.has_value());
}

// Returns the diagram to its state between runs: a new value, zeros on the lines, both switches
// open and both key rows visible. It undoes what ShowImage hid or showed, whichever side was
// active.
void TForm5::Restart() {
    DrawValue();
    // Has to go with the BeginRun inside DrawValue; otherwise the captions and the end of the run
    // would fall out of step with the coder's phases.
    DemoStep_ = 0;
    // Label numbers have gaps, such as 35 to 42, so empty entries are skipped. This runs after
    // DrawValue, so an entry in labels_ for Label1 or Label34 would have its fresh text replaced
    // by a zero.
    for (int n = 0; n < pictures::kNumberEnd; ++n)
        if (labels_[n] && n != kComparator) SetText(n, QStringLiteral("0"));
    Image3->hide();
    Image5->hide();
    Image2->show();
    Image4->show();
    // ShowImage hid the row of the inactive side. The next value may have the other sign, so both
    // rows come back.
    for (int i = 0; i < kRowLength; ++i) {
        Label(kGen1Key + i)->show();
        Label(kGen2Key + i)->show();
    }
    // Its old text stays, unseen, until an image with a comparator result replaces it.
    Label(kComparator)->hide();
}

void TForm5::RzURLLabel1Click() {
    followLink("RzURLLabel1");
}

} // namespace coderlab
