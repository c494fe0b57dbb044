// The demonstrations of parts 3 and 4: the symbols each read period takes, the marks, the tones and
// the pacing of the automatic and step modes, and the keys that end them.
#include <vector>

#include "muxlab/shift_demo.h"
#include "shift_test.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;

// In part 3 the reads stand at x = 10 + 40 k (k = 1..15), in part 4 at x = 5 + 50 k (k = 1..12).
int ReadX(int part, int k) {
    return part == 3 ? 10 + 40 * k : 5 + 50 * k;
}
// The pixel reads of one period: the columns from its tick back to the previous one, 30 rows each.
std::uint64_t ScanCost(int part) {
    return (part == 3 ? 41 : 51) * 30 * dos::kPixelCostNs;
}
constexpr std::uint64_t kSecond = 1000 * dos::kNsPerMs;

bool EmptyInPart3(int k) {
    return k == 2 || k == 7 || k == 12;
}

class ShiftDemoTest : public ShiftTest {
  protected:
    // Runs the demonstration on `keys`; true when it waits for more at the end.
    bool Demo(int part, const std::vector<dos::KeyStroke>& keys) {
        Press(keys);
        return UntilScriptEnds([part] { ShiftDemo(part); });
    }
    bool EndTextsShown() const { return Any(20, 380, 630, 470, part3 ? White : LightGrey); }
    bool part3 = true;
};

TEST_F(ShiftDemoTest, Part3AutomaticTonesMarksAndPacing) {
    ASSERT_TRUE(Demo(3, {Enter}));
    const std::vector<Played> played = PlayedTones(backend);
    ASSERT_EQ(played.size(), 15u);
    for (int k = 1; k <= 15; ++k) {
        SCOPED_TRACE(k);
        const Played& p = played[k - 1];
        const int x = ReadX(3, k);
        if (EmptyInPart3(k)) {
            EXPECT_EQ(p.hz, 200u);
            EXPECT_EQ(p.length, 15 * dos::kNsPerMs);
            EXPECT_EQ(Pixel(x + 5, 360), LightBlue) << "circle";
            EXPECT_EQ(Pixel(x, 345), Black) << "no output symbol";
        } else {
            EXPECT_EQ(p.hz, 1000u);
            EXPECT_EQ(p.length, 10 * dos::kNsPerMs);
            EXPECT_EQ(Pixel(x, 345), LightGreen) << "output symbol";
            EXPECT_NE(Pixel(x + 5, 360), LightBlue);
        }
        // Each period: its pixel reads, its tone, then a second.
        if (k > 1) {
            EXPECT_EQ(p.at - played[k - 2].at, played[k - 2].length + kSecond + ScanCost(3));
        }
    }
    // Every write symbol taken once: the one on read tick 1 (x 50) by period 1 only.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Pixel(50 * m, 165), LightRed) << m;
    EXPECT_EQ(Pixel(50, 345), LightGreen);
    EXPECT_TRUE(EndTextsShown());
}

TEST_F(ShiftDemoTest, Part4ExtraSymbolsAtTheirWriteTicks) {
    part3 = false;
    ASSERT_TRUE(Demo(4, {plain('a')}));
    for (int m = 1; m <= 15; ++m) {
        const int x = 40 * m;
        const bool extra = x == 160 || x == 360 || x == 560;
        EXPECT_EQ(Pixel(x, 165), LightRed) << x;
        EXPECT_EQ(Pixel(x - 8, 165) == LightBlue && Pixel(x + 8, 165) == LightBlue, extra) << x;
    }
    const std::vector<Played> played = PlayedTones(backend);
    ASSERT_EQ(played.size(), 12u);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(played[k - 1].hz, 1000u);
        EXPECT_EQ(played[k - 1].length, 10 * dos::kNsPerMs);
        EXPECT_EQ(Pixel(ReadX(4, k), 345), LightGreen) << k;
        // Each period: its pixel reads, a second, then its tone.
        if (k > 1) {
            EXPECT_EQ(played[k - 1].at - played[k - 2].at, 10 * dos::kNsPerMs + kSecond + ScanCost(4));
        }
    }
    EXPECT_TRUE(EndTextsShown());
}

// Step mode: Space, then one key per read period; the tones of each period as a list.
std::vector<unsigned> Part3Tones(int stepPeriods) {
    std::vector<unsigned> out;
    for (int k = 1; k <= 15; ++k) {
        if (EmptyInPart3(k)) out.push_back(200);
        if (!EmptyInPart3(k) || k <= stepPeriods) out.push_back(1000);
    }
    return out;
}

TEST_F(ShiftDemoTest, StepModeTakesAKeyPerPeriod) {
    struct Case {
        int part, keys;
        bool ended; // the texts after the last period are drawn
    };
    for (const Case c : {Case{3, 14, false}, Case{3, 15, true}, Case{4, 11, false}, Case{4, 12, true}}) {
        SCOPED_TRACE(c.keys);
        Lab lab;
        lab.StartGraphics();
        lab.Press({Space});
        lab.Press(std::vector<dos::KeyStroke>(c.keys, Space));
        EXPECT_TRUE(UntilScriptEnds([&] { ShiftDemo(c.part); }));
        const std::vector<Played> played = PlayedTones(lab.backend);
        if (c.part == 3 && c.ended) {
            EXPECT_EQ(Frequencies(played), Part3Tones(15));
        }
        // No pause: up to the last tone only the tones and the pixel reads take time.
        std::uint64_t tones = 0;
        for (const Played& p : played)
            tones += p.length;
        const int periods = c.ended ? (c.part == 3 ? 15 : 12) : c.keys + 1;
        ASSERT_FALSE(played.empty());
        EXPECT_LT(played.back().at + played.back().length, tones + periods * ScanCost(c.part) + kSecond / 10);
        bool texts = false;
        for (int y = 380; y <= 470 && !texts; ++y)
            for (int x = 20; x <= 630; ++x)
                if (lab.Pixel(x, y) == (c.part == 3 ? White : LightGrey)) texts = true;
        EXPECT_EQ(texts, c.ended);
    }
}

TEST_F(ShiftDemoTest, AKeyOtherThanSpaceInStepModeSwitchesToAutomatic) {
    for (const dos::KeyStroke key : {Enter, plain('x'), Esc, Right}) {
        Lab lab;
        lab.StartGraphics();
        lab.Press({Space, Space, key});
        EXPECT_TRUE(UntilScriptEnds([] { ShiftDemo(3); }));
        EXPECT_EQ(Frequencies(PlayedTones(lab.backend)), Part3Tones(2)) << int{key.code};
    }
}

TEST_F(ShiftDemoTest, ModeKeyOtherThanSpaceIsAutomatic) {
    for (const dos::KeyStroke key : {Enter, Esc, plain('a'), Left, F1}) {
        Lab lab;
        lab.StartGraphics();
        lab.Press({key});
        EXPECT_TRUE(UntilScriptEnds([] { ShiftDemo(3); })) << int{key.code};
        EXPECT_EQ(Frequencies(PlayedTones(lab.backend)), Part3Tones(0)) << int{key.code};
        EXPECT_GE(lab.backend.now(), 15 * kSecond);
    }
}

TEST_F(ShiftDemoTest, KeysThatEndTheDemonstrations) {
    struct Case {
        int part;
        std::vector<dos::KeyStroke> after;
        bool left;
    };
    const Case cases[] = {
        {3, {Enter}, true},
        {3, {Esc}, true},
        {3, {plain('a'), Left, Esc}, true},
        {3, {plain('a'), Up}, false},
        {4, {Enter}, true},
        {4, {Esc}, false},
        {4, {plain('x'), Esc, Right, Enter}, true},
    };
    for (const Case& c : cases) {
        Lab lab;
        lab.StartGraphics();
        lab.Press({plain('a')});
        lab.Press(c.after);
        EXPECT_EQ(UntilScriptEnds([&] { ShiftDemo(c.part); }), !c.left) << c.part;
        if (!c.left) continue;
        EXPECT_TRUE(lab.backend.scriptDone());
        // The work area is cleared for what follows.
        for (int y = 150; y <= 470; y += 5)
            for (int x = 30; x <= 630; x += 5)
                ASSERT_EQ(lab.Pixel(x, y), Black) << x << "," << y;
    }
}

} // namespace
} // namespace muxlab::test
