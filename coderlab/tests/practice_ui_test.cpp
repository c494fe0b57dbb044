#include "coderlab/tests/practice_fixture.h"

#include "coderlab/pictures/coder_diagram.h"
#include "forms/color_state.h"
#include "forms/lamp.h"

#include <QApplication>
#include <QLabel>
#include <cmath>

using namespace coderlab;
using forms::ColorState;

namespace {

struct PracticeWindow : tests::PracticeFixture {
    // The guide as "LLLL E C": the four lamps shown (1) or hidden (0), the colours of Uэт and the comparator
    // box.
    std::string guide() const {
        std::string s;
        for (const forms::Lamp* l : {f.LMDLight1, f.LMDLight2, f.LMDLight3, f.LMDLight4})
            s += l->isHidden() ? '0' : '1';
        const auto colour = [](const QWidget* w) {
            switch (forms::colorState(w)) {
            case ColorState::Neutral:
                return " neutral";
            case ColorState::Red:
                return " red";
            case ColorState::Green:
                return " green";
            }
            return "";
        };
        return s + colour(f.RxCalcEdit1) + colour(f.Edit(22));
    }

    // Runs guide steps: "kN" a key in EditN, "dN" a double-click on it, "tN" the Tab key in it,
    // with N = 0 for the Uэт box.
    void act(const std::string& steps) {
        for (const QString& step : QString::fromStdString(steps).split(u' ', Qt::SkipEmptyParts)) {
            const int n = step.mid(1).toInt();
            QWidget* w = n == 0 ? static_cast<QWidget*>(f.RxCalcEdit1) : f.Edit(n);
            switch (step[0].toLatin1()) {
            case 'k':
                QTest::keyClick(w, Qt::Key_Right);
                break;
            case 'd':
                QTest::mouseDClick(w, Qt::LeftButton);
                break;
            case 't':
                QTest::keyClick(w, Qt::Key_Tab);
                break;
            }
        }
    }

    std::vector<QString> allDigitBoxTexts() const {
        std::vector<QString> out;
        for (int n : boxNumbers())
            out.push_back(f.Edit(n)->text());
        return out;
    }
    static std::vector<int> boxNumbers() {
        std::vector<int> out;
        for (int n = 3; n <= 33; ++n)
            out.push_back(n);
        for (int n = 43; n <= 53; ++n)
            out.push_back(n);
        return out;
    }

    static QColor pixel(const QImage& img, int x, int y) { return img.pixelColor(x, y); }
};

} // namespace

TEST_F(PracticeWindow, SegmentSelectGoesIntoBothKeysOfItsWeight) {
    start("-37");
    forms::testing::typeText(f.Edit(46), "1");
    EXPECT_EQ(f.Edit(46)->text(), "1");
    EXPECT_EQ(f.Edit(6)->text(), "1");
    EXPECT_EQ(f.Edit(26)->text(), "1");
    QTest::keyClick(f.Edit(46), Qt::Key_Backspace);
    EXPECT_EQ(f.Edit(46)->text(), "");
    EXPECT_EQ(f.Edit(6)->text(), "");
    EXPECT_EQ(f.Edit(26)->text(), "");
    f.Edit(53)->setText("7"); // set, not typed
    EXPECT_EQ(f.Edit(13)->text(), "7");
    EXPECT_EQ(f.Edit(33)->text(), "7");
    forms::testing::typeText(f.Edit(13), "4"); // a key changes nothing else
    EXPECT_EQ(f.Edit(13)->text(), "4");
    EXPECT_EQ(f.Edit(33)->text(), "7");
    EXPECT_EQ(f.Edit(53)->text(), "7");
}

TEST_F(PracticeWindow, DigitBoxesHoldOneDigitOrNothing) {
    start("-37");
    forms::DigitBox* box = f.Edit(15);
    forms::testing::typeText(box, "x,-5");
    EXPECT_EQ(box->text(), "5");
    forms::testing::typeText(box, "8");
    EXPECT_EQ(box->text(), "8");
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "");
    forms::testing::typeText(box, "ж");
    EXPECT_EQ(box->text(), "");
}

TEST_F(PracticeWindow, ResetPutsZeroEverywhere) {
    start("-37");
    for (int n : boxNumbers())
        f.Edit(n)->setText("5");
    f.Edit(46)->setText("1");
    f.Edit(6)->setText(""); // a key that its БВС box had set, typed over
    f.RxCalcEdit1->setText("-128");
    f.RzURLLabel2Click();
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.Edit1->text(), "-37");
    EXPECT_EQ(allDigitBoxTexts(), std::vector<QString>(boxNumbers().size(), "0"));
    EXPECT_EQ(f.RxCalcEdit1->Value(), 0);
    EXPECT_EQ(f.PracticeStep(), 0);
    EXPECT_EQ(f.ErrorCount(), 0);
    EXPECT_EQ(guide(), "1000 neutral neutral");
    for (int n : boxNumbers())
        EXPECT_FALSE(f.Edit(n)->isHidden()) << n;
    for (QWidget* w : std::initializer_list<QWidget*>{f.Image1, f.Image2, f.Image4, f.Label1, f.Label2,
                                                      f.RxCalcEdit1, f.LMDButton1})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Image3, f.Image5, f.Label3, f.RzURLLabel1, f.RzURLLabel2})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(f.LMDButton1->isEnabled());
}

struct GuideCase {
    const char* steps;
    const char* guide;
};

void PrintTo(const GuideCase& c, std::ostream* os) {
    *os << "steps " << c.steps;
}

struct Guide : PracticeWindow, ::testing::WithParamInterface<GuideCase> {};

TEST_P(Guide, LampsAndColoursFollowTheBoxesTouched) {
    start("-37");
    act(GetParam().steps);
    EXPECT_EQ(guide(), GetParam().guide) << "steps '" << GetParam().steps << "'";
}

INSTANTIATE_TEST_SUITE_P(
    PracticeWindow, Guide,
    ::testing::Values(
        GuideCase{"", "1000 neutral neutral"},
        // A code-register box: ЦР turns green, the red БВС lamp comes on; a second key adds nothing.
        GuideCase{"k14", "0110 neutral neutral"}, GuideCase{"k14 k21", "0110 neutral neutral"},
        GuideCase{"d17", "0110 neutral neutral"},
        // A БВС box first: its green lamp, ЦР stays red, Uэт turns red.
        GuideCase{"k46", "1001 red neutral"}, GuideCase{"d53", "1001 red neutral"},
        GuideCase{"k14 k46", "0111 red neutral"},
        // With the green БВС lamp on, a code-register box marks Uэт, then the comparator.
        GuideCase{"k46 k14", "0101 red red"}, GuideCase{"k46 k0 k14", "0101 green red"},
        GuideCase{"k46 k0 k22 k14", "0101 green green"},
        // Uэт: green, and the comparator red while it is neutral; the comparator: green.
        GuideCase{"k0", "1000 green red"}, GuideCase{"k22", "1000 neutral green"},
        GuideCase{"k22 k0", "1000 green green"},
        // Tab only moves on; keys of БКЭ and double-clicks on Uэт and the comparator do nothing.
        GuideCase{"t14 t46 t0 t22", "1000 neutral neutral"},
        GuideCase{"k3 k23 d3 d0 d22", "1000 neutral neutral"}));

TEST_F(PracticeWindow, ValueShownAsItsDecimalText) {
    struct Case {
        QString typed, shown;
    };
    for (const Case& c :
         std::vector<Case>{{" 12", "12"}, {"-37", "-37"}, {"+0012", "12"}, {"3000", "3000"}}) {
        f.RzURLLabel2Click();
        start(c.typed);
        EXPECT_EQ(f.Label2->text(), c.shown);
        EXPECT_EQ(f.Label1->text(), "Значение Uаим для кодирования = " + c.shown +
                                        ". Начало 1-го такта. Определение знака входного сигнала");
    }
}

TEST_F(PracticeWindow, OtherActivationsKeepErrorCountAndCaption) {
    start("-37");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    enter("14=0");
    press();
    ASSERT_EQ(f.ErrorCount(), 1);
    const QString caption = f.Label1->text();
    // As when a message box closes and the window becomes active again.
    entry.show();
    entry.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    entry.hide();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.ErrorCount(), 1);
    EXPECT_EQ(f.Label1->text(), caption);
}

TEST_F(PracticeWindow, TabOrder) {
    start("-37");
    std::vector<QString> order;
    QWidget* w = f.Edit(53);
    for (int i = 0; i < 12; ++i, w = w->nextInFocusChain())
        order.push_back(w->objectName());
    EXPECT_EQ(order, (std::vector<QString>{"Edit53", "RxCalcEdit1", "Edit22", "Edit15", "Edit14", "Edit16",
                                           "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "LMDButton1"}));
    EXPECT_EQ(f.firstTabControl(), f.Edit(3));
    EXPECT_EQ(f.Edit(3)->nextInFocusChain(), f.Edit(4));
    EXPECT_EQ(f.Edit(13)->nextInFocusChain(), f.Edit(23));
    EXPECT_EQ(f.Edit(33)->nextInFocusChain(), f.Edit(43));
}

TEST_F(PracticeWindow, LampsFillTheirBlocksBeneathTheDiagram) {
    start("-37");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QColor red(255, 0, 0), green(0, 128, 0), ink(0, 0, 0);
    QImage img = f.grab().toImage();
    snapshot(&f, "coderlab-practice-start");
    EXPECT_EQ(pixel(img, 160, 400), red); // inside ЦР
    EXPECT_EQ(pixel(img, 390, 372), red);
    EXPECT_EQ(pixel(img, 145, 390), ink); // its frame stays on top
    EXPECT_NE(pixel(img, 160, 327), red); // БВС: the window's face
    QTest::keyClick(f.Edit(14), Qt::Key_1);
    img = f.grab().toImage();
    snapshot(&f, "coderlab-practice-after-sign-key");
    EXPECT_EQ(pixel(img, 160, 400), green);
    EXPECT_EQ(pixel(img, 160, 327), red);
    EXPECT_EQ(pixel(img, 390, 300), red);
    EXPECT_EQ(pixel(img, 145, 320), ink);
}

// The block names stay readable on a lit lamp: "ЦР" on green and "БВС" on red, both lit at once.
TEST_F(PracticeWindow, BlockNamesReadableOnBothLamps) {
    start("-37");
    QTest::keyClick(f.Edit(14), Qt::Key_1);
    ASSERT_TRUE(f.LMDLight2->isVisible() && f.LMDLight3->isVisible());
    const QImage img = f.grab().toImage();
    snapshot(&f, "coderlab-practice-both-lamps");
    const auto luminance = [](QColor c) {
        const auto lin = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const struct {
        QRect block;
        QColor lamp;
    } lit[] = {{coderlab::pictures::blocks::CodeRegister, QColor(0, 128, 0)},
               {coderlab::pictures::blocks::SegmentSelect, QColor(255, 0, 0)}};
    for (const auto& [block, lamp] : lit) {
        // The name stands in the middle of the block; count its pixels that contrast with the lamp
        // at least 3 : 1, the least for bold text of this size (black gives 4.1 on the green lamp
        // and 5.3 on the red one; the mid-grey of old gave 1.3 on green).
        const QRect name(block.center() - QPoint(20, 8), QSize(40, 16));
        int readable = 0;
        for (int y = name.top(); y <= name.bottom(); ++y)
            for (int x = name.left(); x <= name.right(); ++x) {
                const double a = luminance(img.pixelColor(x, y)), b = luminance(lamp);
                readable += (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0;
            }
        EXPECT_GT(readable, 30) << block.x() << "," << block.y();
    }
}

TEST_F(PracticeWindow, BoxesAndLampsWhereTheDiagramWantsThem) {
    EXPECT_EQ(f.size(), QSize(604, 524));
    EXPECT_EQ(f.Image1->geometry(), QRect(8, 24, 592, 454));
    EXPECT_EQ(f.LMDLight1->geometry(), QRect(147, 370, 254, 35));
    EXPECT_EQ(f.LMDLight4->geometry(), QRect(147, 297, 254, 36));
    EXPECT_EQ(f.Edit(3)->geometry(), QRect(37, 201, 13, 21));
    EXPECT_EQ(f.Edit(33)->geometry(), QRect(459, 201, 13, 21));
    EXPECT_EQ(f.Edit(53)->geometry(), QRect(350, 273, 13, 21));
    EXPECT_EQ(f.Edit(14)->geometry(), QRect(126, 346, 13, 21));
    EXPECT_EQ(f.Edit(21)->geometry(), QRect(350, 346, 13, 21));
    EXPECT_EQ(f.Edit(22)->geometry(), QRect(566, 68, 13, 21));
    EXPECT_EQ(f.RxCalcEdit1->geometry(), QRect(420, 50, 43, 21));
    EXPECT_EQ(f.LMDButton1->geometry(), QRect(264, 488, 75, 25));
    EXPECT_EQ(f.LMDButton1->text(), "Далее >>");
    // The diagram is transparent where the window and the lamps show through.
    const QImage diagram = f.Image1->pixmap().toImage();
    EXPECT_EQ(diagram.size(), QSize(592, 454));
    EXPECT_EQ(qAlpha(diagram.pixel(160 - 8, 400 - 24)), 0);
    EXPECT_EQ(qAlpha(diagram.pixel(160 - 8, 327 - 24)), 0);
    EXPECT_EQ(qAlpha(diagram.pixel(0, 0)), 0);
    EXPECT_EQ(diagram.pixel(145 - 8, 390 - 24), qRgb(0, 0, 0));
}
