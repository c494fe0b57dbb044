#include "coderlab/Unit6.h"

#include "coderlab/Unit8.h"
#include "coderlab/Unit9.h"
#include "coderlab/model/practice_checks.h"
#include "coderlab/pictures/coder_diagram.h"
#include "coderlab/program.h"
#include "forms/color_state.h"
#include "forms/digit_box.h"
#include "forms/key_events.h"
#include "forms/label.h"
#include "forms/lamp.h"
#include "forms/link_label.h"
#include "forms/numeric_edit.h"

#include <QPixmap>
#include <QPushButton>

#include <vector>

namespace coderlab {
namespace {

using forms::ColorState;

// The lefts of the box rows over the diagram, weights 1024 down to 1, and of the code bits 2 to 8.
constexpr std::array<int, 11> kGen1KeyLefts{37, 56, 74, 92, 110, 128, 147, 165, 183, 201, 219};
constexpr std::array<int, 11> kGen2KeyLefts{278, 296, 314, 332, 350, 368, 387, 405, 423, 441, 459};
constexpr std::array<int, 11> kSelectLefts{169, 187, 205, 223, 241, 259, 278, 296, 314, 332, 350};
constexpr std::array<int, 7> kCodeBitLefts{187, 214, 241, 269, 296, 323, 350};
constexpr int kGen1Key = 3, kGen2Key = 23, kSelect = 43, kSign = 14, kComparator = 22;

const QString kValueCaption = QStringLiteral("Значение Uаим для кодирования = ");

// Label1 while phase `awaited` (2..16) is to be entered; phase 1's caption names the value.
QString PhaseCaption(int awaited) {
    static const char* const captions[] = {
        "Конец 1-го такта. Определение знака входного сигнала",
        "Начало 2-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 2-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 3-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 3-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 4-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 4-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 5-го такта. Определение шага внутри сегмента",
        "Конец 5-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 6-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 6-го такта. Определение номера сегмента амплитудной характеристики",
        "Начало 7-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 7-го такта. Определение шага внутри сегмента",
        "Начало 8-го такта. Определение номера сегмента амплитудной характеристики",
        "Конец 8-го такта. Определение шага внутри сегмента",
    };
    return QString::fromUtf8(captions[awaited - 2]);
}

void setCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

QLabel* makeImage(QWidget* parent, const QString& name, const QImage& picture, QPoint at) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap::fromImage(picture));
    l->setGeometry(QRect(at, picture.size()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

TForm6::TForm6(CoderLab& app) : app_(app) {
    setObjectName("Form6");
    setFixedFrame(QStringLiteral("Практика кодирования"), 604, 524);

    // Stacking, bottom to top: the lamps (green over red), the diagram and its switches, then the
    // boxes and labels.
    using namespace pictures::blocks;
    const QRect insideCodeRegister(147, 370, 254, 35), insideSegmentSelect(147, 297, 254, 36);
    LMDLight1 = forms::makeLamp(this, "LMDLight1", forms::clRed, insideCodeRegister);
    LMDLight3 = forms::makeLamp(this, "LMDLight3", forms::clRed, insideSegmentSelect);
    LMDLight2 = forms::makeLamp(this, "LMDLight2", forms::clGreen, insideCodeRegister);
    LMDLight4 = forms::makeLamp(this, "LMDLight4", forms::clGreen, insideSegmentSelect);
    LMDLight2->hide();
    LMDLight3->hide();
    LMDLight4->hide();

    Image1 = makeImage(this, "Image1", pictures::CoderDiagram(), pictures::kDiagramAt);
    Image2 = makeImage(this, "Image2", pictures::OpenSwitch(), {140, 93});
    Image3 = makeImage(this, "Image3", pictures::ClosedSwitch(), {138, 87});
    Image4 = makeImage(this, "Image4", pictures::OpenSwitch(), {379, 94});
    Image5 = makeImage(this, "Image5", pictures::ClosedSwitch(), {377, 87});
    Image3->hide();
    Image5->hide();

    Label1 = forms::makeLabel(this, "Label1", kValueCaption, 8, 4, {12, true});
    Label2 = forms::makeLabel(this, "Label2", QString(), 208, 28);
    Label3 = forms::makeLabel(this, "Label3", QStringLiteral("Количество ошибок:"), 224, 232, {13});

    const auto box = [this](int n, int x, int y) {
        edits_[n] = forms::makeDigitBox(this, QStringLiteral("Edit%1").arg(n), x, y);
        forms::setColorState(edits_[n], ColorState::Neutral);
    };
    for (int i = 0; i < 11; ++i) {
        box(kGen1Key + i, kGen1KeyLefts[i], 201);
        box(kGen2Key + i, kGen2KeyLefts[i], 201);
        box(kSelect + i, kSelectLefts[i], 273);
    }
    box(kSign, 126, 346);
    for (int b = 2; b <= 8; ++b)
        box(13 + b, kCodeBitLefts[b - 2], 346);
    box(kComparator, 566, 68);

    RxCalcEdit1 = new forms::NumericEdit(this);
    RxCalcEdit1->setObjectName("RxCalcEdit1");
    RxCalcEdit1->setGeometry(420, 50, 43, 21);
    forms::setColorState(RxCalcEdit1, ColorState::Neutral);

    LMDButton1 = new QPushButton(QStringLiteral("Далее >>"), this);
    LMDButton1->setObjectName("LMDButton1");
    LMDButton1->setGeometry(264, 488, 75, 25);
    LMDButton1->setAutoDefault(false);

    RzURLLabel1 =
        forms::makeLink(this, "RzURLLabel1", QStringLiteral("Перейти к итоговому тесту >>"), 392, 492);
    RzURLLabel2 = forms::makeLink(this, "RzURLLabel2", QStringLiteral("<< Повторить кодирование"), 16, 492);

    // Tab order: the keys of ГЭН1 and ГЭН2, the БВС outputs, Uэт, the comparator, then code bit 2
    // before the sign, the other code bits and the button.
    std::vector<QWidget*> order;
    for (int i = 0; i < 11; ++i)
        order.push_back(Edit(kGen1Key + i));
    for (int i = 0; i < 11; ++i)
        order.push_back(Edit(kGen2Key + i));
    for (int i = 0; i < 11; ++i)
        order.push_back(Edit(kSelect + i));
    order.insert(order.end(), {RxCalcEdit1, Edit(kComparator), Edit(15), Edit(kSign)});
    for (int n = 16; n <= 21; ++n)
        order.push_back(Edit(n));
    order.push_back(LMDButton1);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (int n = kSign; n <= 21; ++n) {
        forms::onKeyDown(Edit(n), [this] { Edit14KeyDown(); });
        forms::onDoubleClick(Edit(n), [this] { Edit14DblClick(); });
    }
    for (int i = 0; i < 11; ++i) {
        forms::onKeyDown(Edit(kSelect + i), [this] { Edit43KeyDown(); });
        forms::onDoubleClick(Edit(kSelect + i), [this] { Edit43DblClick(); });
        connect(Edit(kSelect + i), &QLineEdit::textChanged, this, [this, i] { Edit43Change(i); });
    }
    forms::onKeyDown(RxCalcEdit1, [this] { RxCalcEdit1KeyDown(); });
    forms::onKeyDown(Edit(kComparator), [this] { Edit22KeyDown(); });

    connect(LMDButton1, &QPushButton::clicked, this, &TForm6::LMDButton1Click);
    connect(RzURLLabel1, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel1Click);
    connect(RzURLLabel2, &forms::LinkLabel::clicked, this, &TForm6::RzURLLabel2Click);
    Reset();
}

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
    ShowEntryBoxes(true);
    ErrorCount_ = 0;
    Label3->hide();
    LMDLight1->show();
    for (int i = 0; i < 11; ++i)
        Edit(kGen1Key + i)->setText(QStringLiteral("0"));
    for (int i = 0; i < 11; ++i)
        Edit(kGen2Key + i)->setText(QStringLiteral("0"));
    for (int i = 0; i < 11; ++i)
        Edit(kSelect + i)->setText(QStringLiteral("0"));
    for (int n = kSign; n <= 21; ++n)
        Edit(n)->setText(QStringLiteral("0"));
}

void TForm6::FormActivate() {
    ErrorCount_ = 0;
    // The value entry lets only whole numbers through.
    SampleValue_ = ReadWholeNumber(app_.Form9->Edit1->text()).value_or(0);
    const QString value = QString::number(SampleValue_);
    setCaption(Label1, kValueCaption + value +
                           QStringLiteral(". Начало 1-го такта. Определение знака входного сигнала"));
    setCaption(Label2, value);
}

void TForm6::LMDButton1Click() {
    const int p = PracticeStep_ + 1;
    if (p > WeighingCoder::kPhases) return;
    // The end of clock 1 already shows the comparator box for the start of clock 2, right or wrong.
    if (p == 2) Edit(kComparator)->show();

    WeighingCoder trial = coder_;
    if (p == 1) trial.BeginRun(SampleValue_);
    const CoderImage image = trial.ApplyPhase();
    for (const Check& check : PhaseChecks(trial, image)) {
        const int n = BoxNumber(check, image.active);
        const bool right = n == 0 ? RxCalcEdit1->Value() == check.expected
                                  : Edit(n)->text() == QString::number(check.expected);
        if (right) continue;
        app_.dialogs.message(QStringLiteral("Ощибка ввода"), QString::fromUtf8(WrongEntryMessage(check.kind)),
                             forms::MsgIcon::Error);
        ++ErrorCount_;
        return;
    }

    coder_ = trial;
    PracticeStep_ = p;
    if (p == WeighingCoder::kPhases) return ShowEnd();
    if (p == 1) {
        // The switch of the value's side closes and its keys come into view.
        const bool positive = image.active == Side::Positive;
        (positive ? Image4 : Image2)->hide();
        (positive ? Image5 : Image3)->show();
        for (int i = 0; i < 11; ++i) {
            Edit(kGen2Key + i)->setVisible(positive);
            Edit(kGen1Key + i)->setVisible(!positive);
        }
    }
    if (p == 2) Edit(15)->setText(QStringLiteral("0"));
    setCaption(Label1, PhaseCaption(p + 1));
    // An end phase, which comes next after a start phase, has no comparator entry.
    Edit(kComparator)->setVisible(p % 2 == 0);
    PutGuideBack();
}

void TForm6::ShowEntryBoxes(bool shown) {
    for (int i = 0; i < 11; ++i) {
        Edit(kGen1Key + i)->setVisible(shown);
        Edit(kGen2Key + i)->setVisible(shown);
        Edit(kSelect + i)->setVisible(shown);
    }
    for (int n = kSign; n <= 21; ++n)
        Edit(n)->setVisible(shown);
}

void TForm6::PutGuideBack() {
    LMDLight1->show();
    LMDLight2->hide();
    LMDLight3->hide();
    LMDLight4->hide();
    forms::setColorState(RxCalcEdit1, ColorState::Neutral);
    forms::setColorState(Edit(kComparator), ColorState::Neutral);
}

void TForm6::ShowEnd() {
    RzURLLabel1->setVisible(ErrorCount_ < 1000);
    RzURLLabel2->show();
    LMDButton1->setEnabled(false);
    for (forms::Lamp* l : {LMDLight1, LMDLight2, LMDLight3, LMDLight4})
        l->hide();
    forms::setColorState(RxCalcEdit1, ColorState::Neutral);
    forms::setColorState(Edit(kComparator), ColorState::Neutral);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Image1, Image2, Image3, Image4, Image5,
                                                      RxCalcEdit1, Edit(kComparator), LMDButton1})
        w->hide();
    ShowEntryBoxes(false);
    setCaption(Label3, QStringLiteral("Количество ошибок: ") + QString::number(ErrorCount_));
    Label3->show();
}

bool TForm6::Lit(const forms::Lamp* lamp) const {
    return !lamp->isHidden();
}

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

void TForm6::Edit43KeyDown() {
    LMDLight4->show();
    if (forms::colorState(RxCalcEdit1) == ColorState::Neutral)
        forms::setColorState(RxCalcEdit1, ColorState::Red);
    else if (forms::colorState(Edit(kComparator)) == ColorState::Neutral)
        forms::setColorState(Edit(kComparator), ColorState::Red);
}

void TForm6::RxCalcEdit1KeyDown() {
    forms::setColorState(RxCalcEdit1, ColorState::Green);
    if (forms::colorState(Edit(kComparator)) == ColorState::Neutral)
        forms::setColorState(Edit(kComparator), ColorState::Red);
}

void TForm6::Edit22KeyDown() {
    forms::setColorState(Edit(kComparator), ColorState::Green);
}

void TForm6::Edit43Change(int weightIndex) {
    const QString text = Edit(kSelect + weightIndex)->text();
    Edit(kGen1Key + weightIndex)->setText(text);
    Edit(kGen2Key + weightIndex)->setText(text);
}

void TForm6::RzURLLabel1Click() {
    goOn(app_.Form8);
}

void TForm6::RzURLLabel2Click() {
    Reset();
    goOn(app_.Form9);
}

} // namespace coderlab
