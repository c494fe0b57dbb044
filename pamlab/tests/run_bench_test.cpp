// The program block on key scripts: the suggested path of codes with its prompts, the paired codes,
// codes that match nothing, the end question, and a failed graphics start.
#include <string>
#include <vector>

#include "bench_test.h"

namespace pamlab::test {
namespace {

using namespace dos::keys;

struct Line {
    int x, y;
    const char* text;
};
struct Step {
    const char* keys; // what the student types
    std::vector<Line> prompt;
    int ink = Black, paper = White;
};

// The suggested path at Fd 8, each code with the keys of its view and question, and the prompt it
// leaves.
const Step kPath[] = {
    {"57\rn", {{25, 5, "Отсоедините осциллограф.Для этого введите 75"}}},
    {"75\r",
     {{20, 5, "Снимите осциллограмму на выходе имитатора речевого сигнала (ИРС). "},
      {20, 20, "Для этого введите 16"}}},
    {"16\r\r",
     {{20, 5, "Снимите осциллограммы на входе и выходе фильтра-ограничителя спектра."},
      {20, 20, "Для этого введите 1627 или 2716. "}}},
    {"1627\r\r",
     {{20, 5, "Снимите осциллограмму на выходе АИМ-модулятора."},
      {20, 20, "Для этого введите 2736 или 3627."}}},
    {"2736\r\rn",
     {{20, 5, "Отключите вход \"Y1\" осциллографа от АИМ-модулятора и переключите "},
      {20, 20, "его на выход усилителя.Для этого введите 2746 или 4627."}}},
    {"2746\r\rn", {{20, 5, "Отключите осциллограф.Для этого введите 7264 или 6472"}}, Red},
    {"7264\r", {{20, 5, "Подключите к выходу ИРС анализатор спектра."}, {20, 20, "Для этого введите 18."}}},
    {"18\r", {{55, 5, "Отключите анализатор спектра.Для этого введите 81."}}},
    {"81\r",
     {{45, 5, "Подключите анализатор на выход фильтра-ограничителя спектра."},
      {45, 20, "Для этого введите 28."}}},
    {"28\r", {{55, 5, "Отключите анализатор.Для этого введите 82."}}},
    {"82\r", {{45, 5, "Подключите анализатор на выход АИМ-модулятора."}, {45, 20, "Для этого введите 38"}}},
    {"38\rn", {{65, 5, "Отключите анализатор.Для этого введите 83."}}, Red},
    {"83\r", {{55, 5, "Подключите анализатор на выход усилителя."}, {55, 20, "Для этого введите 48."}}},
    {"48\rn", {{55, 5, "Если работа закончена,отключите анализатор(введите 84)."}}},
    {"84\r",
     {{55, 5, "Для повторного выполнения введите R.Для выхода из"},
      {55, 20, "программы введите заглавное O."}}},
};

Keys PathTo(std::size_t steps, const char* rate = "8\r") {
    Keys keys;
    keys << rate;
    for (std::size_t i = 0; i < steps; ++i)
        keys << kPath[i].keys;
    return keys;
}

// The screen after the program ran on `keys`, on a bench of its own.
std::vector<std::uint8_t> ScreenAfter(const Keys& keys) {
    Bench b;
    b.Play(keys);
    return b.Frame();
}

class RunBenchTest : public BenchTest {};

TEST_F(RunBenchTest, StartAsksForTheRateThenForTheFirstCode) {
    EXPECT_EQ(Play(Keys{}), std::nullopt);
    EXPECT_TRUE(TextReads(20, 5, "Введите значение частоты дискретизации Fд в кГц.", Black, White));
    Bench b;
    EXPECT_EQ(b.Play(Keys{} << "6.8\r"), std::nullopt);
    EXPECT_TRUE(b.CellsRead(33, 12, "6.8", LightCyan));
    EXPECT_TRUE(b.TextReads(20, 5, "Снимите осциллограмму на выходе генератора частоты дискретизации.", Black,
                            White));
    EXPECT_TRUE(b.TextReads(20, 20, "Для этого введите 57", Black, White));
    EXPECT_TRUE(b.TextReads(1, 227, "Номера соединяемых", White, Black));
    EXPECT_TRUE(b.TextReads(0, 242, "(разъединяемых)то-", White, Black));
    EXPECT_TRUE(b.TextReads(0, 257, "чек схемы:", White, Black));
    EXPECT_EQ(b.Count(White, 80, 255, 140, 275), 61 * 21);
    EXPECT_EQ(static_cast<long double>(Model.SampleRate), static_cast<long double>(Real48(6.8L)));
    b.backend.snapshot("pamlab_run_start");
}

TEST_F(RunBenchTest, SuggestedPathLeavesEachPromptAtItsPlace) {
    for (std::size_t n = 1; n <= std::size(kPath); ++n) {
        const Step& step = kPath[n - 1];
        SCOPED_TRACE(step.keys);
        Bench b;
        ASSERT_EQ(b.Play(PathTo(n)), std::nullopt);
        for (const Line& l : step.prompt)
            EXPECT_TRUE(b.TextReads(l.x, l.y, l.text, step.ink, step.paper));
        std::string code = step.keys;
        b.backend.snapshot("pamlab_path_" + std::to_string(n) + "_" + code.substr(0, code.find('\r')));
    }
}

TEST_F(RunBenchTest, PairedCodesGiveTheSameScreens) {
    struct Case {
        std::size_t step; // of the path
        const char* other;
    };
    const Case cases[] = {{4, "2716\r\r"}, {5, "3627\r\rn"}, {6, "4627\r\rn"}, {7, "6472\r"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(Changed(ScreenAfter(PathTo(c.step)), ScreenAfter(PathTo(c.step - 1) << c.other)).size(),
                  0u);
    }
}

TEST_F(RunBenchTest, CodeMatchingNothingChangesNothing) {
    for (const char* code : {"99\r", "0\r", "-1\r", "5\r", "5736\r"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Changed(ScreenAfter(PathTo(2)), ScreenAfter(PathTo(2) << code)).size(), 0u);
    }
}

Keys Times(int n, dos::KeyStroke key) {
    Keys keys;
    for (int i = 0; i < n; ++i)
        keys << key;
    return keys;
}

// A movable trace taken far up, over the bench, and back: the traces and their zero lines stay on
// the scope screen (x 0..314, y 300..479), so the diagram, the code box and its label and the prompt
// bar are as they were before the first Up, at the top and after the way back. So is the bench
// after code 36 erased a speech trace fixed high.
TEST_F(RunBenchTest, TraceMovedUpLeavesTheBenchAsItWas) {
    struct Case {
        const char* what;
        Keys before, after;
    };
    const Keys speech = Keys{} << "8\r16\r", comparison = Keys{} << "8\r1627\r";
    const Case cases[] = {
        {"speech view, up", speech, Keys{speech} << Times(20, Up)},
        {"speech view, up and back", speech, Keys{speech} << Times(20, Up) << Times(20, Down)},
        {"filter comparison, up", comparison, Keys{comparison} << Times(15, Up)},
        {"filter comparison, up and back", comparison, Keys{comparison} << Times(15, Up) << Times(15, Down)},
        {"code 36", Keys{speech} << "\r36\r", Keys{speech} << Times(6, Up) << "\r36\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int outside = 0;
        for (const dos::Point& p : Changed(ScreenAfter(c.before), ScreenAfter(c.after)))
            outside += p.x > 314 || p.y < 300;
        EXPECT_EQ(outside, 0);
    }
}

TEST_F(RunBenchTest, EndQuestion) {
    // "O" ends the program with exit code 0, the screen left as it is.
    {
        const auto before = ScreenAfter(PathTo(std::size(kPath)));
        Bench o;
        EXPECT_EQ(o.Play(PathTo(std::size(kPath)) << "O"), 0);
        EXPECT_EQ(Changed(before, o.Frame()).size(), 0u);
    }
    // Other keys lead back to the code entry, the end prompt still shown.
    for (const char* key : {"r", "o", "0", "О", "x"}) {
        SCOPED_TRACE(key);
        Bench b;
        EXPECT_EQ(b.Play(PathTo(std::size(kPath)) << key << "5"), std::nullopt);
        EXPECT_TRUE(b.CellsRead(12, 17, "5", Green)); // echoed in the code box
        EXPECT_TRUE(b.TextReads(55, 20, "программы введите заглавное O.", Black, White));
    }
}

// "R" repaints the analyser area black and asks for Fd again, keeping the traces' offsets and the
// source signals.
TEST_F(RunBenchTest, RestartKeepsTheState) {
    Keys keys;
    keys << "8\r"
         << "57\rn75\r16\r" << Up << Up << "\r";
    for (std::size_t i = 3; i < std::size(kPath); ++i)
        keys << kPath[i].keys;
    keys << "R";
    EXPECT_EQ(Play(keys), std::nullopt);
    EXPECT_EQ(TraceShift, -2);
    EXPECT_EQ(FixedShift, -2);
    SignalModel fresh;
    fresh.ComputeSourceSignals();
    for (int k = 1; k <= kModelSamples; ++k)
        EXPECT_EQ(Model.SpeechSamples[k], fresh.SpeechSamples[k]);
    EXPECT_EQ(Count(Black, 337, 300, 634, 429), 298 * 130);
    EXPECT_EQ(Count(White, 425, 201, 445, 290), 0); // the arrow
    EXPECT_EQ(Count(White, 80, 255, 140, 275), 61 * 21);
    EXPECT_TRUE(TextReads(20, 5, "Введите значение частоты дискретизации Fд в кГц.", Black, White));
    backend.snapshot("pamlab_run_restart");
}

TEST_F(RunBenchTest, FailedGraphicsStartSaysSoAndEndsWithCode1) {
    Bench b(dos::PlatformFaults{.graphicsStart = true});
    EXPECT_EQ(b.Play(Keys{}), 1);
    EXPECT_EQ(b.backend.errors(), "pamlab: Graphics adapter not found\n");
    EXPECT_EQ(b.backend.console(), "");
    EXPECT_EQ(b.Count(Black, 0, 0, 639, 479), 640 * 480);
}

} // namespace
} // namespace pamlab::test
