/*
 * Checks the coder demonstration press by press against tables worked out in advance. DemoWindow
 * feeds the random generator with scripted counter readings, so each test chooses the value to be
 * coded and also notices any reading too many. A run starts when the entry test's link shows the
 * window, or with the seventeenth press, and takes sixteen presses, two for each of the eight
 * clocks. The helpers turn the rows of labels into strings of bits, which expectPress and
 * expectRunStart compare with the expected state.
 */
#include "coderlab/Unit4.h"
#include "coderlab/Unit5.h"
#include "coderlab/Unit9.h"
#include "coderlab/program.h"
#include "forms/link_label.h"
#include "forms/tests/snapshot.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

using namespace coderlab;

namespace {

// Counter readings whose fresh draw of the value gives the value named.
constexpr std::uint64_t kMinus37 = 2208260757u, k1500 = 2678508078u, k2000 = 1034997286u,
                        kMinus2000 = 649090867u, kZero = 2664982291u;

// Numbers of the first label in three rows of 11: labels 3 to 13, 23 to 33 and 43 to 53. The label
// at offset i stands for kWeights[i], so label 28 belongs to weight 32.
constexpr int kGen1Key = 3, kGen2Key = 23, kSelect = 43;
constexpr int kWeights[11] = {1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1};

// Indexed by press - 1. Odd presses begin a clock and even ones end it, so press p belongs to
// clock (p + 1) / 2.
const char* const kCaptions[16] = {
    "Начало 1-го такта. Определение знака входного сигнала",
    "Конец 1-го такта. Определение знака входного сигнала",
    "Начало 2-го такта. Определение номера сегмента амплитудной характеристики",
    "Конец 2-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 3-го такта. Определение номера сегмента амплитудной характеристики",
    "Конец 3-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 4-го такта. Определение номера сегмента амплитудной характеристики",
    "Конец 4-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 5-го такта. Определение шага внутри сегмента",
    "Конец 5-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 6-го такта. Определение шага внутри сегмента",
    "Конец 6-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 7-го такта. Определение шага внутри сегмента",
    "Конец 7-го такта. Определение номера сегмента амплитудной характеристики",
    "Начало 8-го такта. Определение шага внутри сегмента",
    "Конец 8-го такта. Кодирование завершено.",
};

// What the window shows after one press: the comparator ("" while hidden), the code bits, the
// references whose active key and БВС output show "1", Uэт.
struct Press {
    const char* comparator;
    const char* code;
    std::vector<int> on;
    const char* uet;
};

// The references take the sign of the value, here negative. The segment search tries 128, too
// large for 37, then 32, which fits, then 64, too large, so the base is 32. The steps are added to
// it: 48 and 40 are too large, 36 fits, 38 is too large. The result is 36 with code 0 010 0010. A
// comparator of "1" after press 1 means that the tried reference is dropped at the end of the
// clock.
const std::vector<Press> kRunMinus37 = {
    {"1", "1 000 0000", {}, "0"},           {"", "0 000 0000", {}, "0"},
    {"1", "0 100 0000", {128}, "-128"},     {"", "0 000 0000", {}, "0"},
    {"0", "0 010 0000", {32}, "-32"},       {"", "0 010 0000", {32}, "-32"},
    {"1", "0 011 0000", {64}, "-64"},       {"", "0 010 0000", {32}, "-32"},
    {"1", "0 010 1000", {32, 16}, "-48"},   {"", "0 010 0000", {32}, "-32"},
    {"1", "0 010 0100", {32, 8}, "-40"},    {"", "0 010 0000", {32}, "-32"},
    {"0", "0 010 0010", {32, 4}, "-36"},    {"", "0 010 0010", {32, 4}, "-36"},
    {"1", "0 010 0011", {32, 4, 2}, "-38"}, {"", "0 010 0010", {32, 4}, "-36"},
};

// Here 128, 512 and 1024 all fit, and each replaces the one before it, so the base is 1024. Of the
// steps, 512 gives 1536 and is dropped, while 256, 128 and 64 stay: 1024 + 256 + 128 + 64 = 1472,
// which is 28 below the value.
const std::vector<Press> kRun1500 = {
    {"0", "1 000 0000", {}, "0"},
    {"", "1 000 0000", {}, "0"},
    {"0", "1 100 0000", {128}, "128"},
    {"", "1 100 0000", {128}, "128"},
    {"0", "1 110 0000", {512}, "512"},
    {"", "1 110 0000", {512}, "512"},
    {"0", "1 111 0000", {1024}, "1024"},
    {"", "1 111 0000", {1024}, "1024"},
    {"1", "1 111 1000", {1024, 512}, "1536"},
    {"", "1 111 0000", {1024}, "1024"},
    {"0", "1 111 0100", {1024, 256}, "1280"},
    {"", "1 111 0100", {1024, 256}, "1280"},
    {"0", "1 111 0110", {1024, 256, 128}, "1408"},
    {"", "1 111 0110", {1024, 256, 128}, "1408"},
    {"0", "1 111 0111", {1024, 256, 128, 64}, "1472"},
    {"", "1 111 0111", {1024, 256, 128, 64}, "1472"},
};

// A row of 11 labels as 1024 down to 1, "0" and "1" for each.
std::string Bits(const std::vector<int>& on) {
    // The order of the list does not matter, since the loop follows kWeights. For example {32, 16}
    // gives 00000110000.
    std::string s;
    for (int w : kWeights)
        s += std::find(on.begin(), on.end(), w) != on.end() ? '1' : '0';
    return s;
}

QString ValueCaption(int value) {
    return QStringLiteral("Значение Uаим для кодирования = %1.").arg(value);
}

// The demonstration of one CoderLab, shown by the entry test's link.
struct DemoWindow {
    // Declared before random, whose clock source reads from this queue through the captured
    // pointer.
    std::deque<std::uint64_t> readings;
    // Each reading is used once. An empty queue is reported as a failure and answered with 0, so
    // an unexpected draw shows up in the test that caused it.
    lab::RandomGenerator random{lab::ClockSource{[this]() -> std::optional<std::uint64_t> {
                                                     if (readings.empty()) {
                                                         ADD_FAILURE()
                                                             << "the counter was read once too often";
                                                         return 0;
                                                     }
                                                     const std::uint64_t r = readings.front();
                                                     readings.pop_front();
                                                     return r;
                                                 },
                                                 {}}};
    forms::RecordingDialogs dialogs;
    CoderLab lab{dialogs, random};
    TForm5& f = *lab.Form5;

    DemoWindow() {
        // An empty action keeps a closed window from ending the application that the other tests
        // share.
        lab.onTerminate = [] {};
    }
    ~DemoWindow() {
        for (QWidget* w : std::initializer_list<QWidget*>{lab.Form4, lab.Form5, lab.Form9})
            w->hide();
    }

    // The entry test's link shows the demonstration; the counter then reads `next`.
    void show(std::initializer_list<std::uint64_t> next) {
        // Queued before the link is followed, because showing the demonstration is what draws the
        // value.
        readings.insert(readings.end(), next);
        lab.Form4->followLink(QStringLiteral("RzURLLabel3"));
    }
    void press(int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(f.LMDButton2, Qt::LeftButton);
    }

    std::string text(int label) const { return f.Label(label)->text().toStdString(); }
    std::string row(int first) const {
        std::string s;
        for (int i = 0; i < 11; ++i)
            s += text(first + i);
        return s;
    }
    // isHidden looks at the label's own state, so it also works while the window itself has not
    // been shown. This is not the opposite of rowHidden: a row that is only partly hidden fails
    // both.
    bool rowShown(int first) const {
        for (int i = 0; i < 11; ++i)
            if (f.Label(first + i)->isHidden()) return false;
        return true;
    }
    bool rowHidden(int first) const {
        for (int i = 0; i < 11; ++i)
            if (!f.Label(first + i)->isHidden()) return false;
        return true;
    }
    // Joins labels 14 to 21 as sign, three segment bits and four step bits, with a space after
    // labels 14 and 17, as in "0 010 0010".
    std::string code() const {
        std::string s = text(14) + ' ';
        for (int n = 15; n <= 21; ++n)
            s += text(n) + (n == 17 ? " " : "");
        return s;
    }
    // Every label of the diagram and the status lines fit their text.
    void expectSizedToText() const {
        std::vector<QLabel*> labels{f.Label1, f.Label34};
        // Takes labels 2 to 33 and 43 to 53; label 34 is already in the list and 35 to 42 are left
        // out.
        for (int n = 2; n <= 53; ++n)
            if (n <= 33 || n >= 43) labels.push_back(f.Label(n));
        for (QLabel* l : labels)
            EXPECT_EQ(l->size(), l->sizeHint()) << l->objectName().toStdString();
    }

    // Compares the whole visible state after one press. The sign chooses the row of keys that is
    // in use; the other row must be hidden completely, and the selection row must show the same
    // bits as the active one.
    void expectPress(int press, const Press& e, bool positive) const {
        SCOPED_TRACE(::testing::Message() << "press " << press);
        EXPECT_EQ(f.DemoStep(), press);
        EXPECT_EQ(f.Label1->text(), QString::fromUtf8(kCaptions[press - 1]));
        // An empty string in the table means that the comparator label must be hidden; its text is
        // then not compared.
        if (*e.comparator) {
            EXPECT_FALSE(f.Label(22)->isHidden());
            EXPECT_EQ(text(22), e.comparator);
        } else {
            EXPECT_TRUE(f.Label(22)->isHidden());
        }
        EXPECT_EQ(code(), e.code);
        const int active = positive ? kGen2Key : kGen1Key, other = positive ? kGen1Key : kGen2Key;
        EXPECT_EQ(row(active), Bits(e.on));
        EXPECT_EQ(row(kSelect), Bits(e.on));
        EXPECT_TRUE(rowShown(active));
        EXPECT_TRUE(rowHidden(other));
        EXPECT_TRUE(rowShown(kSelect));
        EXPECT_EQ(text(2), e.uet);
        // The active side's switch is closed, the other's open.
        EXPECT_EQ(f.Image4->isHidden(), positive);
        EXPECT_EQ(f.Image5->isHidden(), !positive);
        // Exactly one of the two pictures may be shown; the next check says which one.
        EXPECT_FALSE(f.Image2->isHidden() == f.Image3->isHidden());
        EXPECT_EQ(f.Image3->isHidden(), positive);
        expectSizedToText();
    }

    // The window as it is before press 1 of a run (value text aside).
    void expectRunStart(int value) const {
        EXPECT_EQ(f.DemoStep(), 0);
        EXPECT_EQ(f.DemoValue(), value);
        EXPECT_EQ(f.Label1->text(), ValueCaption(value));
        EXPECT_EQ(f.Label34->text(), QString::number(value));
        EXPECT_EQ(row(kGen1Key), "00000000000");
        EXPECT_EQ(row(kGen2Key), "00000000000");
        EXPECT_EQ(row(kSelect), "00000000000");
        EXPECT_TRUE(rowShown(kGen1Key));
        EXPECT_TRUE(rowShown(kGen2Key));
        EXPECT_EQ(code(), "0 000 0000");
        EXPECT_EQ(text(2), "0");
        EXPECT_FALSE(f.Image2->isHidden());
        EXPECT_FALSE(f.Image4->isHidden());
        EXPECT_TRUE(f.Image3->isHidden());
        EXPECT_TRUE(f.Image5->isHidden());
        expectSizedToText();
    }
};

// Joins the scripted window to a gtest fixture for tests that need one window. Tests that loop
// over several values create a DemoWindow for each case instead, so no state passes from one to
// the next.
struct Demonstration : ::testing::Test, DemoWindow {};

} // namespace

// The label texts come from the construction alone here: no value has been drawn, so the value
// label is empty rather than "0".
TEST_F(Demonstration, BeforeTheFirstShowEveryLabelReadsZeroAndTheValueIsEmpty) {
    EXPECT_EQ(f.Label34->text(), "");
    EXPECT_EQ(row(kGen1Key) + row(kGen2Key) + row(kSelect), std::string(33, '0'));
    EXPECT_EQ(code(), "0 000 0000");
    EXPECT_EQ(text(2), "0");
    EXPECT_EQ(text(22), "0");
    EXPECT_FALSE(f.Label(22)->isHidden());
    EXPECT_EQ(f.LMDButton2->text(), "Далее>>");
    EXPECT_EQ(f.windowTitle(), "Демонстрация работы нелинейного кодера");
}

// The value is drawn afresh and drawn once more when it is 0; a second 0 stands.
TEST(DemonstrationRuns, TheShowDrawsTheValue) {
    struct Case {
        std::vector<std::uint64_t> readings;
        int value;
    };
    // The last two cases take two readings each, which proves that a first 0 is drawn again and
    // that a second one is not.
    const Case cases[] = {
        {{kMinus37}, -37},
        {{k1500}, 1500},
        {{kZero, kMinus37}, -37},
        {{kZero, kZero}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        DemoWindow t;
        // Filled directly because show takes only an initializer list; the following line then
        // follows the same link.
        t.readings.assign(c.readings.begin(), c.readings.end());
        t.lab.Form4->followLink(QStringLiteral("RzURLLabel3"));
        // Together with the failure on an empty queue, this proves that exactly the listed number
        // of readings was used.
        EXPECT_TRUE(t.readings.empty());
        EXPECT_TRUE(t.f.isVisible());
        EXPECT_EQ(t.f.focusWidget(), t.f.LMDButton2);
        t.expectRunStart(c.value);
        // The comparator is there with its "0" until the first press.
        EXPECT_FALSE(t.f.Label(22)->isHidden());
        EXPECT_EQ(t.text(22), "0");
    }
}

TEST_F(Demonstration, AShowThatNoLinkCausesDrawsNothing) {
    show({kMinus37});
    f.hide();
    // The queue is empty at this point, so any new draw would fail the test by itself.
    f.show(); // as a restore from minimised: the counter is not read again
    EXPECT_EQ(f.DemoValue(), -37);
    EXPECT_EQ(f.Label1->text(), ValueCaption(-37));
}

TEST(DemonstrationRuns, SixteenPressesFollowTheTable) {
    struct Case {
        std::uint64_t reading;
        int value;
        const std::vector<Press>* run;
    };
    // One negative and one positive value, so both rows of keys and both positions of the switches
    // are covered.
    for (const Case& c : {Case{kMinus37, -37, &kRunMinus37}, Case{k1500, 1500, &kRun1500}}) {
        SCOPED_TRACE(c.value);
        DemoWindow t;
        t.show({c.reading});
        if (c.value == -37) forms::testing::snapshot(&t.f, QStringLiteral("coderlab-demo-press-0"));
        for (int p = 1; p <= 16; ++p) {
            t.press();
            // Checked after each press, not just at the end, because the even presses must also
            // take back a reference that was too large.
            t.expectPress(p, (*c.run)[p - 1], c.value > 0);
            if (c.value == -37 && (p == 9 || p == 16))
                forms::testing::snapshot(&t.f, QStringLiteral("coderlab-demo-press-%1").arg(p));
        }
    }
}

// With all references of the top segment in use the sum is 1024 + 512 + 256 + 128 + 64 = 1984. The
// value 2000 is 16 above that, less than the smallest step of 64, so it gets the highest code;
// -2000 gives the same bits with sign bit 0.
TEST(DemonstrationRuns, TheTopOfTheScaleCodesAllOnes) {
    struct Case {
        std::uint64_t reading;
        int value;
        const char* code;
        const char* uet;
    };
    for (const Case& c :
         {Case{k2000, 2000, "1 111 1111", "1984"}, Case{kMinus2000, -2000, "0 111 1111", "-1984"}}) {
        SCOPED_TRACE(c.value);
        DemoWindow t;
        t.show({c.reading});
        ASSERT_EQ(t.f.DemoValue(), c.value);
        t.press(16);
        EXPECT_EQ(t.code(), c.code);
        EXPECT_EQ(t.text(2), c.uet);
    }
}

// Two zero draws code 0 as a negative value.
TEST_F(Demonstration, ZeroCodesOnTheNegativeSide) {
    show({kZero, kZero});
    ASSERT_EQ(f.DemoValue(), 0);
    std::vector<std::string> uet;
    for (int p = 1; p <= 16; ++p) {
        press();
        // The first two presses settle the sign and leave the reference at 0, so collecting starts
        // with press 3.
        if (p >= 3) uet.push_back(text(2));
        // A comparator of "1" marks the value as negative, which hides the positive row and swaps
        // the two pictures.
        if (p == 1) {
            EXPECT_EQ(text(22), "1");
            EXPECT_TRUE(rowHidden(kGen2Key));
            EXPECT_TRUE(f.Image2->isHidden());
            EXPECT_FALSE(f.Image3->isHidden());
        }
    }
    // No reference fits into 0, so each one is tried and taken back: 128, 32 and 16 in the segment
    // search, then the steps 8, 4, 2 and 1. All bits of the code stay 0.
    const std::vector<std::string> expected{"-128", "0",  "-32", "0",  "-16", "0",  "-8",
                                            "0",    "-4", "0",   "-2", "0",   "-1", "0"};
    EXPECT_EQ(uet, expected);
    EXPECT_EQ(code(), "0 000 0000");
}

TEST_F(Demonstration, TheSeventeenthPressStartsANewRunOfItsOwn) {
    show({kMinus37});
    press(16);
    // The flags run from base 1024 at index 0 downwards by halves, so index 5 is 1024 / 32 = 32,
    // the base found for -37.
    EXPECT_EQ(f.Coder().setSegmentFlag(), 5); // base 32
    // Added only now, so a draw during the first sixteen presses would have met an empty queue and
    // failed.
    readings.push_back(k1500);
    press(); // 17
    EXPECT_TRUE(readings.empty());
    expectRunStart(1500);
    // The comparator stays hidden with what it said last, until the next press 1.
    EXPECT_TRUE(f.Label(22)->isHidden());
    // This "1" comes from press 15 of the run for -37, where 38 was too large; press 16 only hid
    // the label.
    EXPECT_EQ(text(22), "1");

    for (int p = 1; p <= 16; ++p) {
        press();
        expectPress(p, kRun1500[p - 1], true);
        const std::array<bool, 7> flags = f.Coder().SegmentFlags();
        // Counting the flags that are set also catches a flag of the previous run that was left
        // beside the new one.
        const int set = static_cast<int>(std::count(flags.begin(), flags.end(), true));
        // Press 3 clears the flag of the run before; press 9 sets the one of this run.
        if (p < 3) continue;
        EXPECT_EQ(set, p >= 9 ? 1 : 0) << "press " << p;
        EXPECT_EQ(flags[0], p >= 9) << "press " << p; // base 1024
    }
}

// Leaving in the middle of a run must not reset it. Press 5 is the start of clock 3, where 32 is
// being tried, so the code still reads 0 010 0000 after the window is hidden.
TEST_F(Demonstration, TheLinkShowsTheValueEntryAtAnyPress) {
    show({kMinus37});
    press(5);
    QTest::mouseClick(f.RzURLLabel1, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(lab.Form9->isVisible());
    EXPECT_EQ(f.DemoStep(), 5);
    EXPECT_EQ(f.DemoValue(), -37);
    EXPECT_EQ(code(), "0 010 0000");
}
