// The interleaving demonstrations: their pictures, bits, speed keys, timing and ways out.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "mux_test.h"
#include "muxlab/bit_demo.h"
#include "muxlab/byte_demo.h"
#include "muxlab/part_header.h"
#include "muxlab/streams.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;
using Keys = std::vector<dos::KeyStroke>;

class DemoTest : public MuxTest {
  protected:
    DemoTest() { StartGraphics(); }

    // Runs `demo` until the 500 Hz tick of column `lastTick`, then Esc or Enter as `leave`; `atTick`
    // sees the screen at each tick. Returns the times of the ticks.
    std::vector<std::uint64_t> RunTicks(std::uint8_t (*demo)(), int lastTick, dos::KeyStroke leave = Esc,
                                        const std::function<void(int)>& atTick = {}) {
        std::vector<std::uint64_t> ticks;
        backend.onTone = [&](unsigned hz) {
            if (hz != 500) return;
            ticks.push_back(backend.now());
            if (atTick) atTick(static_cast<int>(ticks.size()));
            if (static_cast<int>(ticks.size()) == lastTick) backend.pressAt(0, leave);
        };
        EXPECT_EQ(demo(), leave.code);
        backend.onTone = nullptr;
        return ticks;
    }
};

constexpr std::uint64_t kMs = 1'000'000, kPollNs = 20'000;

// The intervals between consecutive ticks.
std::vector<std::uint64_t> Intervals(const std::vector<std::uint64_t>& ticks) {
    std::vector<std::uint64_t> d;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        d.push_back(ticks[i] - ticks[i - 1]);
    return d;
}

TEST_F(DemoTest, FirstColumnAfterTheProgramStartIsZeroZeroOneZero) {
    Press({Esc});
    EXPECT_EQ(BitDemo(), KeyEsc);
    EXPECT_EQ(ColumnCount, 1);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(StreamBits[s][1], s == 2 ? 1 : 0) << "stream " << s + 1;
}

TEST(DemoSpeedTest, AColumnTakesSixtyFiveFramesAndTenMoreFrameDelays) {
    // Keys at the first polls; the intervals measured from the third column on, when all are read.
    // 65 frames of FrameDelay, the tick's 1 ms and 10 more FrameDelays, and one key poll a frame.
    const Keys four(4, Left), twenty(20, Right);
    Keys fourThenTwenty = four;
    fourThenTwenty.insert(fourThenTwenty.end(), twenty.begin(), twenty.end());
    struct Case {
        Keys keys;
        std::uint64_t delay; // ms a frame
    };
    const Case cases[] = {
        {{}, 20},
        {four, 0},
        {Keys(7, Left), 0},
        {Keys(4, plain('K')), 0},
        {fourThenTwenty, 100},
        {Keys(30, Right), 100},
        {Keys(3, plain('M')), 35},
        {{Left, Right, Left, plain('x'), Space, Up}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.keys.size()) + " keys, " + std::to_string(c.delay) + " ms");
        Lab lab;
        lab.StartGraphics();
        lab.Press(c.keys);
        std::vector<std::uint64_t> ticks;
        lab.backend.onTone = [&](unsigned hz) {
            if (hz == 500) ticks.push_back(lab.backend.now());
            if (ticks.size() == 5) lab.backend.pressAt(0, Esc);
        };
        EXPECT_EQ(BitDemo(), KeyEsc);
        EXPECT_EQ(FrameDelay, static_cast<int>(c.delay));
        const auto d = Intervals(ticks);
        ASSERT_EQ(d.size(), 4u);
        for (std::size_t i = 2; i < d.size(); ++i)
            EXPECT_EQ(d[i], (75 * c.delay + 1) * kMs + 65 * kPollNs) << "column " << i + 2;
    }
}

TEST(DemoSpeedTest, AnExtendedKeyTakesTwoFrames) {
    // Read at the end of the first frame: "M" speeds the second frame's pause already, Right (0 then
    // 77) only the third's. The first column: the tick, 10 pauses of 20 ms, then its 65 frames.
    struct Case {
        dos::KeyStroke key;
        std::uint64_t framesAt20;
    };
    for (const Case& c : {Case{plain('M'), 1}, Case{Right, 2}}) {
        Lab lab;
        lab.StartGraphics();
        lab.Press({c.key});
        std::vector<std::uint64_t> ticks;
        lab.backend.onTone = [&](unsigned hz) {
            if (hz == 500) ticks.push_back(lab.backend.now());
            if (ticks.size() == 2) lab.backend.pressAt(0, Esc);
        };
        EXPECT_EQ(BitDemo(), KeyEsc);
        ASSERT_EQ(ticks.size(), 2u);
        EXPECT_EQ(ticks[1] - ticks[0],
                  (1 + 200 + 20 * c.framesAt20 + 25 * (65 - c.framesAt20)) * kMs + 65 * kPollNs);
    }
}

TEST_F(DemoTest, TheSecondDemonstrationStandsStillForASecondEveryEighthColumn) {
    const auto d = Intervals(RunTicks(ByteDemo, 18));
    ASSERT_EQ(d.size(), 17u);
    for (std::size_t i = 0; i < d.size(); ++i) {
        // 33 frames of 20 ms, 1 ms tick, 10 x 20 ms, one poll a frame; the pause before the
        // ninth and the seventeenth column.
        const std::uint64_t pause = (i == 7 || i == 15) ? 1000 * kMs : 0;
        EXPECT_EQ(d[i], 861 * kMs + 33 * kPollNs + pause) << "before column " << i + 2;
    }
}

TEST_F(DemoTest, TheTickIsA500HzToneOfOneMillisecond) {
    RunTicks(BitDemo, 2);
    const auto& tones = backend.tones();
    ASSERT_GE(tones.size(), 4u);
    EXPECT_EQ(tones[0].hz, 500u);
    EXPECT_EQ(tones[1].hz, 0u);
    EXPECT_EQ(tones[1].at - tones[0].at, 1 * kMs);
}

// The pulse of `bit` whose cell (2w wide) starts at x on `baseline`, in `colour`: its rising
// edge, its top over the first half and its falling edge; nothing above the top.
void ExpectPulse(const Lab& lab, int x, int baseline, int w, int bit, int colour) {
    const int top = baseline - 30 * bit - 5;
    for (int y = top; y <= baseline; ++y) {
        EXPECT_EQ(lab.Pixel(x, y), colour) << x << "," << y;
        EXPECT_EQ(lab.Pixel(x + w, y), colour) << x + w << "," << y;
    }
    for (int xx = x; xx <= x + w; ++xx)
        EXPECT_EQ(lab.Pixel(xx, top), colour) << xx << "," << top;
    for (int xx = x + w; xx < x + 2 * w; ++xx)
        EXPECT_EQ(lab.Pixel(xx, baseline), colour) << xx << "," << baseline;
    if (bit == 0) {
        EXPECT_EQ(lab.Pixel(x + w / 2, baseline - 35), Black);
    }
}

// Pixels other than black in the band of `baseline` (its 35 rows up from it) from x1 to x2.
int DrawnInBand(const Lab& lab, int baseline, int x1, int x2) {
    int n = 0;
    for (int y = baseline - 35; y <= baseline; ++y)
        for (int x = x1; x <= x2; ++x)
            n += lab.Pixel(x, y) != Black;
    return n;
}

using Column = std::vector<std::uint8_t>; // the four streams' bits of one column

Column NewestColumn() {
    return {StreamBits[0][ColumnCount], StreamBits[1][ColumnCount], StreamBits[2][ColumnCount],
            StreamBits[3][ColumnCount]};
}

// At a tick, `columns` holding the newest column of every tick so far: each stream shows its newest
// bit at the left, older ones to the right in cells 2w wide, at most `shown` of them, and nothing
// more up to `bandRight`.
void ExpectStreams(const Lab& lab, const std::vector<Column>& columns, int w, int shown, int bandRight) {
    const int tick = static_cast<int>(columns.size()), drawn = std::min(tick, shown);
    for (int age = 0; age < drawn; ++age)
        for (int s = 0; s < kStreamCount; ++s)
            ExpectPulse(lab, kFirstWaveX + 2 * w * age, kStreamRows[s].baseline, w,
                        columns[tick - 1 - age][s], kStreamRows[s].colour);
    for (int s = 0; s < kStreamCount; ++s)
        EXPECT_EQ(DrawnInBand(lab, kStreamRows[s].baseline, kFirstWaveX + 2 * w * drawn + 1, bandRight), 0)
            << "stream " << s + 1 << ": nothing beyond its " << drawn << " bits";
}

TEST_F(DemoTest, AtEachTickTheStreamsAndTheOutputStandInTheirColoursAtTheirRows) {
    // Nine ticks: from the seventh on the oldest column has gone.
    std::vector<Column> columns;
    RunTicks(BitDemo, 9, Esc, [&](int tick) {
        columns.push_back(NewestColumn());
        SCOPED_TRACE(tick);
        ExpectStreams(*this, columns, 32, 6, 488);
        // Output: under the input column 3, 4 and 5 places from the newest, its four bits in turn.
        for (int k = 3; k <= 5; ++k)
            if (tick > k)
                for (int s = 0; s < 4; ++s)
                    ExpectPulse(*this, 40 + 64 * k + 16 * s, kOutputBaseline, 8, columns[tick - 1 - k][s],
                                kStreamRows[s].colour);
        EXPECT_EQ(DrawnInBand(*this, kOutputBaseline, 30, 600) > 0, tick > 3)
            << "the output line is empty for the first three columns";
        if (tick == 9) backend.snapshot("muxlab_bit_demo_column9");
    });
    EXPECT_EQ(columns.front(), (Column{0, 0, 1, 0}));
}

TEST_F(DemoTest, TheSecondDemonstrationShowsEachBlockOfEightUnderTheBitsItCarries) {
    // Eighteen ticks: the first block from the ninth, riding along, the second from the
    // seventeenth on, when the oldest columns go.
    std::vector<Column> columns;
    RunTicks(ByteDemo, 18, Esc, [&](int tick) {
        columns.push_back(NewestColumn());
        SCOPED_TRACE(tick);
        ExpectStreams(*this, columns, 16, 16, 588);
        if (tick <= 8) {
            EXPECT_EQ(DrawnInBand(*this, kOutputBaseline, 30, 600), 0)
                << "no output for the first eight columns";
            return;
        }
        // The block of 8 bits of stream 1, then of 2, 3 and 4, 8 pixels a bit, its left edge under
        // the newest of the eight input columns it carries, which ride one more place to the right
        // with every tick.
        const int shift = (tick - 9) % 8, left = 72 + 32 * shift;
        for (int s = 0; s < kStreamCount; ++s)
            for (int j = 0; j < 8; ++j)
                ExpectPulse(*this, left + 64 * s + 8 * j, kOutputBaseline, 4,
                            columns[tick - 2 - shift - j][s], kStreamRows[s].colour);
        EXPECT_EQ(DrawnInBand(*this, kOutputBaseline, 30, left - 1) +
                      DrawnInBand(*this, kOutputBaseline, left + 257, 600),
                  0)
            << "nothing of the output outside the block";
        if (tick == 13) backend.snapshot("muxlab_byte_demo_column13");
    });
}

TEST_F(DemoTest, TheNumeralOneIsFilledAndNothingAroundIt) {
    Press({Esc});
    BitDemo();
    // The box with the numeral's strokes alone, and the area a fill from outside the numeral reaches.
    WatchedBackend rb;
    dos::Machine reference(rb);
    dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    DoubleFrame();
    NumberBox("1", 35, 0, false);
    const std::vector<std::uint8_t> strokes = rb.frame();
    dos::SetFillStyle(dos::SolidFill, White);
    dos::FloodFill(22, 88, Yellow);
    const std::vector<std::uint8_t> outside = rb.frame();
    int inside = 0;
    for (int y = 0; y <= 95; ++y)
        for (int x = 15; x <= 85; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 640 + x;
            if (strokes[i] == Yellow || outside[i] != White) {
                inside += strokes[i] != Yellow;
                EXPECT_EQ(Pixel(x, y), Yellow) << x << "," << y;
            } else {
                EXPECT_EQ(Pixel(x, y), strokes[i]) << x << "," << y;
            }
        }
    EXPECT_GT(inside, 100) << "the numeral has an inside to fill";
}

TEST(MuxPartFlowTest, EnterAndEscLeadFromScreenToScreen) {
    struct Case {
        const char* what;
        Keys keys;
        bool leftToMenu;
        std::size_t fades;
    };
    const Case cases[] = {
        {"Esc in the first demonstration", {Enter, Esc}, true, 2},
        {"Esc in the second goes back to the first", {Enter, Enter, Esc, Esc}, true, 6},
        {"Backspace at the prompt", {Enter, Enter, Enter, Backspace}, false, 6},
        {"other keys at the prompt", {Enter, Enter, Enter, plain('x'), Up, Space, F1, Backspace}, false, 6},
        {"Esc at the prompt", {Enter, Enter, Enter, Esc, Enter, Backspace}, false, 10},
        {"the menu's frame first", {Down, Up, Enter, Enter, Enter, Backspace}, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lab lab;
        lab.StartGraphics();
        LeftToMenu = !c.leftToMenu; // as a former pass left it
        lab.Press(c.keys);
        EXPECT_EQ(Lab::ExitCodeOf(MuxPart), std::nullopt);
        EXPECT_TRUE(lab.backend.scriptDone());
        EXPECT_EQ(LeftToMenu, c.leftToMenu);
        EXPECT_EQ(lab.backend.retraces().size(), c.fades * 33);
    }
}

TEST(MuxPartFlowTest, EachStartOfADemonstrationResetsTheSpeedAndDrawsNewBits) {
    Lab lab;
    lab.StartGraphics();
    // Slower in the second demonstration, then back to the first and on to the second again.
    lab.Press({Enter, Enter});
    const std::map<std::size_t, Keys> atTick = {
        {2, {Right, Right}}, {3, {Esc}}, {4, {Enter}}, {5, {Esc}}, {6, {Esc}}};
    std::vector<int> delays;
    std::vector<std::vector<std::uint8_t>> firstColumns;
    lab.backend.onTone = [&](unsigned hz) {
        if (hz != 500) return;
        delays.push_back(FrameDelay);
        if (ColumnCount == 1)
            firstColumns.push_back({StreamBits[0][1], StreamBits[1][1], StreamBits[2][1], StreamBits[3][1]});
        if (auto k = atTick.find(delays.size()); k != atTick.end()) lab.Press(k->second);
    };
    EXPECT_EQ(Lab::ExitCodeOf(MuxPart), std::nullopt);
    EXPECT_EQ(delays, (std::vector<int>{20, 20, 30, 20, 20, 20})) << "demonstrations 1, 2, 1, 2 and 1";
    // The generator runs on: the first columns of the five starts are not all alike.
    ASSERT_EQ(firstColumns.size(), 5u);
    EXPECT_EQ(firstColumns[0], (std::vector<std::uint8_t>{0, 0, 1, 0}));
    EXPECT_FALSE(std::all_of(firstColumns.begin(), firstColumns.end(),
                             [&](const std::vector<std::uint8_t>& c) { return c == firstColumns[0]; }));
}

// The screen at the last retrace of a screen's fade-in, when the colours come back whole.
std::vector<std::uint8_t> AtFadeInEnd(Lab& lab, const std::function<void()>& screen) {
    std::vector<std::uint8_t> frame;
    std::size_t waits = 0;
    lab.backend.onRetrace = [&] {
        if (++waits == 66) frame = lab.backend.frame();
    };
    lab.backend.setIdlePollLimit(100);
    try {
        screen();
    } catch (const dos::ScriptEnded&) {
    }
    lab.backend.onRetrace = nullptr;
    return frame;
}

TEST(DemoFadeTest, WhatIsDrawnBeforeAndAfterTheFadeIn) {
    auto at = [](const std::vector<std::uint8_t>& f, int x, int y) {
        return f[static_cast<std::size_t>(y) * 640 + x];
    };
    {
        SCOPED_TRACE("first demonstration: the whole picture before");
        Lab lab;
        lab.StartGraphics();
        const auto f = AtFadeInEnd(lab, BitDemoScreen);
        EXPECT_EQ(at(f, 30, 200), LightGrey);
        EXPECT_EQ(at(f, 500, 450), LightGrey);
    }
    {
        SCOPED_TRACE("second demonstration: axes, labels and red marks after");
        Lab lab;
        lab.StartGraphics();
        const auto f = AtFadeInEnd(lab, ByteDemoScreen);
        EXPECT_EQ(at(f, 450, 30), Magenta) << "the header is there";
        for (auto [x, y] : {std::pair{30, 200}, {600, 450}, {72, 370}, {328, 370}})
            EXPECT_EQ(at(f, x, y), Black) << x << "," << y;
        EXPECT_EQ(lab.Pixel(30, 200), LightGrey);
        EXPECT_EQ(lab.Pixel(600, 450), LightGrey);
        EXPECT_EQ(lab.Pixel(72, 370), Red);
        EXPECT_EQ(lab.Pixel(328, 370), Red);
    }
}

} // namespace
} // namespace muxlab::test
