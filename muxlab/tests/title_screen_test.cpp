// The title screen: what it draws, its colour sweep, and the key that leaves it.
#include <string>
#include <vector>

#include "dos/image_diff.h"
#include "mux_test.h"
#include "muxlab/installation_names.h"
#include "muxlab/title_screen.h"

namespace muxlab::test {
namespace {

constexpr int kSweepHeight = kSweepBottom - kSweepTop + 1;
constexpr std::uint64_t kStepsPerPass = std::uint64_t{kSweepRight - kSweepLeft + 1} * kSweepHeight;

using Frame = std::vector<std::uint8_t>;

int At(const Frame& f, int x, int y) {
    return f[static_cast<std::size_t>(y) * 640 + x];
}

// The title on a machine of its own, left by a key that arrives at the sweep's n-th key poll,
// that is after n sweep steps.
Frame TitleAfterSteps(std::uint64_t steps, const char* snapshot = nullptr) {
    dos::HeadlessBackend b;
    dos::Machine mm(b);
    DetectVga();
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    b.pressAfterPolls(steps, dos::keys::Space);
    TitleScreen();
    if (snapshot) b.snapshot(snapshot);
    return b.frame();
}

class TitleTest : public MuxTest {
  protected:
    TitleTest() { StartGraphics(); }

    // The title, then the menu and its key loop, left by `key` and then Esc: the item framed at the end.
    int FramedAfterLeavingWith(dos::KeyStroke key) {
        backend.pressAfterPolls(10, key);
        backend.press(dos::keys::Esc);
        EXPECT_EQ(ExitCodeOf([] {
                      TitleScreen();
                      MenuScreen();
                      MenuKeyLoop();
                  }),
                  1);
        return FramedItem();
    }
};

TEST_F(TitleTest, DrawsFrameBandAndTextsAtTheirPlaces) {
    backend.press(dos::keys::Space); // at the first poll: one sweep step
    TitleScreen();
    const Frame title = backend.frame();

    // The same picture put together from the layout: white double frame, blue field, light blue
    // band, the texts at their sizes and colours.
    dos::HeadlessBackend rb;
    dos::Machine reference(rb);
    dos::SetColor(White);
    dos::Rectangle(0, 0, 639, 479);
    dos::Rectangle(1, 1, 638, 478);
    dos::SetFillStyle(dos::SolidFill, Blue);
    dos::Bar(2, 2, 637, 477);
    dos::SetFillStyle(dos::SolidFill, LightBlue);
    dos::Bar(7, 7, 631, 80);
    struct Text {
        int x, y, size, colour;
        std::string text;
    };
    const Text texts[] = {
        {75, 2, 7, White, "Кафедра  ОЦТ"},
        {130, 95, 5, Yellow, "Дипломная работа"},
        {230, 150, 4, LightGrey, "Разработка"},
        {100, 190, 4, LightGrey, "программного обеспечения"},
        {30, 230, 4, LightGrey, "        лабораторной работы"},
        {158, 303, 4, White, std::string("Студент:   ") + kStudentName},
        {158, 343, 4, White, std::string("Преподаватель: ") + kTeacherName},
        {150, 433, 4, White, "Ильмегорск 1996 год"},
    };
    for (const Text& t : texts) {
        dos::SetColor(t.colour);
        dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, t.size);
        dos::OutTextXY(t.x, t.y, t.text);
    }
    Frame expected = rb.frame();
    // The one sweep step has recoloured the sweep's first pixel; every other pixel is as drawn.
    expected[static_cast<std::size_t>(kSweepTop) * 640 + kSweepLeft] = At(title, kSweepLeft, kSweepTop);
    EXPECT_EQ(dos::describeFrameDifference(title, expected), "");
    // The frame is one pixel wide twice over, the band sits inside it.
    EXPECT_EQ(At(title, 0, 240), White);
    EXPECT_EQ(At(title, 1, 240), White);
    EXPECT_EQ(At(title, 2, 240), Blue);
    EXPECT_EQ(At(title, 7, 7), LightBlue);
    EXPECT_EQ(At(title, 631, 80), LightBlue);
    EXPECT_EQ(At(title, 632, 81), Blue);
}

// What a pixel of the sweep rectangle holds after `steps` steps: pass k (from 0) paints colour
// 2 + k mod 14 over every pixel that is not blue, column by column, each column from the top.
int SweptColour(int original, int x, int y, std::uint64_t steps) {
    if (original == Blue) return Blue;
    const std::uint64_t step = std::uint64_t(x - kSweepLeft) * kSweepHeight + std::uint64_t(y - kSweepTop);
    const std::uint64_t pass = steps / kStepsPerPass, within = steps % kStepsPerPass;
    auto colour = [](std::uint64_t k) { return int(kSweepFirstColour + k % 14); };
    if (step < within) return colour(pass);
    return pass > 0 ? colour(pass - 1) : original;
}

TEST(TitleSweepTest, RecoloursNonBluePixelsColumnByColumnInColoursTwoToFifteen) {
    LastKey = 0;
    const Frame drawn = TitleAfterSteps(1);
    int written = 0;
    for (int x = kSweepLeft; x <= kSweepRight; ++x)
        for (int y = kSweepTop; y <= kSweepBottom; ++y)
            written += At(drawn, x, y) != Blue;
    ASSERT_GT(written, 1000) << "the two name lines lie in the sweep rectangle";

    struct Case {
        std::uint64_t steps;
        const char* snapshot;
    };
    const Case cases[] = {
        {5000, nullptr},                                           // first pass, in column 232
        {kStepsPerPass + kStepsPerPass / 2, "muxlab_title_sweep"}, // halfway through the second pass
        {3 * kStepsPerPass, nullptr},                              // three whole passes: all in colour 4
        {14 * kStepsPerPass + 100, nullptr},                       // the fifteenth pass is in colour 2 again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        const Frame f = TitleAfterSteps(c.steps, c.snapshot);
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside =
                    x >= kSweepLeft && x <= kSweepRight && y >= kSweepTop && y <= kSweepBottom;
                const int want = inside ? SweptColour(At(drawn, x, y), x, y, c.steps) : At(drawn, x, y);
                if (At(f, x, y) != want && wrong++ < 5)
                    ADD_FAILURE() << "pixel (" << x << "," << y << ") is " << At(f, x, y) << ", not " << want;
                if (inside && At(drawn, x, y) != Blue) {
                    EXPECT_GE(At(f, x, y), kSweepFirstColour);
                    EXPECT_LE(At(f, x, y), kSweepLastColour);
                }
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(TitleTest, ReadsOneCodeOfTheKeyThatLeavesIt) {
    backend.pressAfterPolls(10, dos::keys::Down);
    TitleScreen();
    EXPECT_EQ(LastKey, 0);
    ASSERT_TRUE(dos::KeyPressed()) << "the second code waits for the menu";
    EXPECT_EQ(dos::ReadKey(), KeyDown);

    backend.pressAfterPolls(10, dos::keys::plain('a'));
    TitleScreen();
    EXPECT_EQ(LastKey, 'a');
    EXPECT_FALSE(dos::KeyPressed());
}

TEST_F(TitleTest, LeavingWithDownMovesTheMenuFrameToItemTwoAtOnce) {
    EXPECT_EQ(FramedAfterLeavingWith(dos::keys::Down), 2);
}

TEST_F(TitleTest, LeavingWithUpLeavesTheMenuFrameOnItemOne) {
    EXPECT_EQ(FramedAfterLeavingWith(dos::keys::Up), 1);
}

} // namespace
} // namespace muxlab::test
