// The text viewers: their two texts, the screen, the moves by one line through the band copy, the
// limits at both ends, and the band copy itself.
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "dos/image_diff.h"
#include "mux_test.h"
#include "muxlab/text_viewers.h"
#include "muxlab/viewer_texts.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;
using Keys = std::vector<dos::KeyStroke>;
using Frame = std::vector<std::uint8_t>;

struct ViewerCase {
    const char* name;
    void (*show)();
    std::span<const std::string_view> text;
    int titleColour;
};
const ViewerCase kViewers[] = {
    {"theory", ShowTheory, kTheoryText, White},
    {"guide", ShowGuide, kGuideText, LightCyan},
};

Keys Repeat(dos::KeyStroke key, int n) {
    return Keys(static_cast<std::size_t>(n), key);
}
Keys Join(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A viewer opened as the menu opens it: after the menu screen, in the thick line style of the
// menu's key loop.
class ViewerLab : public Lab {
  public:
    ViewerLab() {
        StartGraphics();
        MenuScreen();
        dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    }
    // Opens the viewer on `keys` and Esc; the screen stays as the viewer left it.
    Frame View(const ViewerCase& v, const Keys& keys) {
        Press(Join(keys, {Esc}));
        EXPECT_EQ(ExitCodeOf(v.show), std::nullopt);
        EXPECT_TRUE(backend.scriptDone());
        return backend.frame();
    }
    // What a viewer opened afresh on `keys` shows, and how often it drew.
    struct Seen {
        Frame frame;
        std::uint64_t drawings;
    };
    static Seen ViewFresh(const ViewerCase& v, const Keys& keys) {
        ViewerLab lab;
        Frame frame = lab.View(v, keys);
        return {frame, lab.m.screen.version()};
    }
    // The panel cleared and the lines first.. of `text` drawn straight into their slots.
    Frame DrawnDirectly(std::span<const std::string_view> text, int first) {
        dos::SetFillStyle(dos::SolidFill, LightGrey);
        dos::Bar(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
        dos::SetColor(Black);
        dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 3);
        for (int i = 0; i < kViewerRows; ++i)
            dos::OutTextXY(kLineLeft, kFirstLineTop + kLineStep * i,
                           text[static_cast<std::size_t>(first - 1 + i)]);
        return backend.frame();
    }
};

TEST(ViewerTextTest, LineCountsAndEmptyLines) {
    EXPECT_EQ(kTheoryText.size(), 77u);
    EXPECT_EQ(kGuideText.size(), 132u);
    struct Case {
        std::span<const std::string_view> text;
        std::set<int> empty, blank; // empty lines, lines of blanks only
    };
    const Case cases[] = {
        {kTheoryText, {49, 60, 73}, {42}},
        {kGuideText,
         {2, 7, 8, 11, 18, 21, 24, 29, 35, 41, 43, 48, 61, 64, 70, 82, 88, 105, 113, 118, 127},
         {}},
    };
    for (const Case& c : cases)
        for (int i = 1; i <= static_cast<int>(c.text.size()); ++i) {
            const std::string_view line = c.text[static_cast<std::size_t>(i - 1)];
            SCOPED_TRACE(std::to_string(i) + ": " + std::string(line));
            EXPECT_EQ(line.empty(), c.empty.contains(i));
            const bool blanks = !line.empty() && line.find_first_not_of(' ') == std::string_view::npos;
            EXPECT_EQ(blanks, c.blank.contains(i));
        }
    EXPECT_EQ(kTheoryText[41], "       ") << "seven blanks";
    const std::string hyphens(39, '-');
    for (int i : {10, 46, 117, 126})
        EXPECT_EQ(kGuideText[static_cast<std::size_t>(i - 1)], hyphens) << i;
}

TEST(ViewerTextTest, EveryCharacterIsInTheDosCodePageAndEveryLineWithinFortySixOfThem) {
    for (const ViewerCase& v : kViewers)
        for (std::string_view line : v.text) {
            SCOPED_TRACE(std::string(v.name) + ": " + std::string(line));
            const std::string bytes = lab::encodeFromUtf8(lab::CodePage::Cp866, line, '\x7F');
            EXPECT_EQ(bytes.find('\x7F'), std::string::npos) << "a character outside code page 866";
            EXPECT_EQ(lab::decodeToUtf8(lab::CodePage::Cp866, bytes), line);
            EXPECT_LE(bytes.size(), static_cast<std::size_t>(kMaxLineLength));
            EXPECT_EQ(line.find("Backspace"), std::string_view::npos);
        }
}

TEST(ViewerTextTest, EveryLineInksOnlyItsSlotOfThePanel) {
    // Each line drawn in the last slot, where the entering lines go: its ink stays within rows
    // y+1..y+29 and columns 25..617, so a move by 30 rows never cuts into a neighbour.
    Lab lab;
    lab.StartGraphics();
    const int top = kFirstLineTop + kLineStep * (kViewerRows - 1);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 3);
    for (const ViewerCase& v : kViewers)
        for (std::string_view line : v.text) {
            SCOPED_TRACE(std::string(v.name) + ": " + std::string(line));
            dos::SetFillStyle(dos::SolidFill, LightGrey);
            dos::Bar(0, 0, 639, 479);
            dos::SetColor(Black);
            dos::OutTextXY(kLineLeft, top, line);
            int outside = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x)
                    if (lab.Pixel(x, y) != LightGrey)
                        outside +=
                            y < top + 1 || y > top + kLineStep - 1 || x < kLineLeft || x > kPanelRight - 1;
            EXPECT_EQ(outside, 0);
        }
}

TEST(ViewerScreenTest, FrameTitlePanelAndTheFirstElevenLines) {
    for (const ViewerCase& v : kViewers) {
        SCOPED_TRACE(v.name);
        ViewerLab lab;
        const Frame opened = lab.View(v, {});
        lab.backend.snapshot(std::string("muxlab_viewer_") + v.name + "_top");
        // Menu, then the viewer, each between a fade-out and a fade-in.
        EXPECT_EQ(lab.backend.retraces().size(), 4u * 33);
        // One rectangle on the screen's edge in the three-pixel style: two of its pixels show.
        for (int i : {0, 1})
            EXPECT_EQ(lab.Pixel(i, 240), v.titleColour) << "frame";
        EXPECT_EQ(lab.Pixel(2, 240), Blue);
        for (int i : {19, 20, 21})
            EXPECT_EQ(lab.Pixel(i, 240), DarkGrey) << "panel frame";
        EXPECT_EQ(lab.Pixel(18, 240), Blue);
        EXPECT_EQ(lab.Pixel(22, 240), LightGrey);
        int title = 0;
        for (int y = 10; y < 68; ++y)
            for (int x = 3; x < 637; ++x)
                title += lab.Pixel(x, y) == v.titleColour;
        EXPECT_GT(title, 200) << "the title";
        EXPECT_EQ(opened, lab.DrawnDirectly(v.text, 1)) << "lines 1 to 11 in their slots";
    }
}

TEST(ViewerScrollTest, DownsThenAsManyUpsGiveTheOpeningPanelBack) {
    const auto H = plain('H'), P = plain('P');
    struct Case {
        int viewer;
        Keys downs, ups;
    };
    const Case cases[] = {
        {0, {Down}, {Up}},
        {0, {P}, {H}},
        {0, Repeat(Down, 5), Join(Repeat(Up, 4), {H})},
        {0, Repeat(Down, 66), Repeat(Up, 66)},
        {1, Repeat(P, 3), Repeat(Up, 3)},
        {1, Repeat(Down, 121), Repeat(H, 121)},
    };
    for (const Case& c : cases) {
        const ViewerCase& v = kViewers[c.viewer];
        SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(c.downs.size()) + " downs");
        EXPECT_EQ(dos::describeFrameDifference(ViewerLab::ViewFresh(v, Join(c.downs, c.ups)).frame,
                                               ViewerLab::ViewFresh(v, {}).frame),
                  "");
    }
}

TEST(ViewerScrollTest, EachDownBringsTheNextLineInAtTheBottom) {
    struct Case {
        int viewer, downs;
    };
    for (const Case& c : {Case{0, 1}, Case{0, 30}, Case{0, 66}, Case{1, 1}, Case{1, 77}, Case{1, 121}}) {
        const ViewerCase& v = kViewers[c.viewer];
        SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(c.downs) + " downs");
        ViewerLab lab;
        const Frame moved = lab.View(v, Repeat(Down, c.downs));
        EXPECT_EQ(dos::describeFrameDifference(moved, lab.DrawnDirectly(v.text, 1 + c.downs)), "");
    }
}

TEST(ViewerScrollTest, MovesStopAtBothEndsWithoutDrawing) {
    struct Case {
        int viewer;
        Keys before, extra;
    };
    const Case cases[] = {
        {0, {}, {Up, plain('H')}},
        {1, {}, {Up}},
        {0, Repeat(Down, 66), {Down, plain('P')}},
        {1, Repeat(Down, 121), {Down}},
        {1, Join(Repeat(Down, 121), Repeat(Up, 121)), {Up}},
        {0, {}, {plain('x'), Left, Right, Enter, Space, Backspace, PageDown}},
    };
    for (const Case& c : cases) {
        const ViewerCase& v = kViewers[c.viewer];
        SCOPED_TRACE(std::string(v.name) + ", " + std::to_string(c.before.size()) + " keys before");
        const auto without = ViewerLab::ViewFresh(v, c.before),
                   with = ViewerLab::ViewFresh(v, Join(c.before, c.extra));
        EXPECT_EQ(dos::describeFrameDifference(with.frame, without.frame), "");
        EXPECT_EQ(with.drawings, without.drawings) << "a key at the end drew something";
    }
    // The ends as the student sees them.
    for (const ViewerCase& v : kViewers) {
        ViewerLab lab;
        lab.View(v, Repeat(Down, static_cast<int>(v.text.size())));
        lab.backend.snapshot(std::string("muxlab_viewer_") + v.name + "_end");
        EXPECT_EQ(dos::describeFrameDifference(
                      lab.backend.frame(),
                      lab.DrawnDirectly(v.text, static_cast<int>(v.text.size()) - kViewerRows + 1)),
                  "");
    }
}

TEST(ViewerScrollTest, ReopeningStartsAtTheFirstLine) {
    for (const ViewerCase& v : kViewers) {
        SCOPED_TRACE(v.name);
        const Frame opened = ViewerLab::ViewFresh(v, {}).frame;
        ViewerLab again;
        again.View(v, Repeat(Down, 7));
        MenuScreen();
        EXPECT_EQ(dos::describeFrameDifference(again.View(v, {}), opened), "");
    }
}

TEST(MenuViewerTest, ItemsTwoAndThreeOpenTheirViewerAndComeBackToTheMenu) {
    for (int item : {2, 3}) {
        SCOPED_TRACE(item);
        Lab lab;
        lab.StartGraphics();
        // In the viewer: a move, a key the menu would act on, Esc; then the menu again.
        Keys keys = Repeat(Down, item - 1);
        keys.insert(keys.end(), {Enter, Down, Enter, Esc, Down, Down, Down, Enter});
        EXPECT_EQ(lab.RunMenu(keys), 1);
        EXPECT_TRUE(lab.backend.scriptDone());
        // Menu, viewer, menu: three screens between a fade-out and a fade-in.
        EXPECT_EQ(lab.backend.retraces().size(), 6u * 33);
        EXPECT_FALSE(lab.m.graphicsOn);
    }
}

// A screen of all sixteen colours, each pixel its own mix of its column and row.
std::uint8_t Pattern(int x, int y) {
    return static_cast<std::uint8_t>((x * 7 + y * 13 + (x / 8) * (y % 5)) & 15);
}

TEST(ScrollBandTest, CopiesTheBandOfWholeBytesIntactInBothDirections) {
    struct Case {
        std::uint16_t x1, y1, x2, y2, dest;
    };
    const Case cases[] = {
        {22, 70, 618, 370, 100},                       // down by a line, overlapping
        {22, 100, 618, 408, 70},                       // up by a line, overlapping
        {0, 0, 639, 478, 1},       {8, 5, 15, 5, 400}, // one byte of one row
        {100, 200, 101, 260, 200},                     // onto itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y1) + ".." + std::to_string(c.y2) + " to " + std::to_string(c.dest));
        Lab lab;
        lab.StartGraphics();
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                lab.m.screen.set(x, y, Pattern(x, y));
        ScrollBand(c.x1, c.y1, c.x2, c.y2, c.dest);
        const int left = c.x1 / 8 * 8, right = c.x2 / 8 * 8 + 7, shift = c.dest - c.y1;
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool copied = x >= left && x <= right && y >= c.dest && y <= c.dest + (c.y2 - c.y1);
                wrong += lab.Pixel(x, y) != (copied ? Pattern(x, y - shift) : Pattern(x, y));
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(lab.m.vga.graphicsRegister(5), 0);
        EXPECT_EQ(lab.m.vga.graphicsRegister(3), 0);
        EXPECT_EQ(lab.m.vga.sequencerRegister(2), 0x0F);
        EXPECT_TRUE(lab.m.vga.planarDefaults());
    }
}

TEST(ScrollBandTest, PutsBackPlainReplaceAndAllPlanesWhateverWasSetBefore) {
    Lab lab;
    lab.StartGraphics();
    dos::OutPortW(0x3CE, 0x1803); // exclusive or
    dos::OutPortW(0x3C4, 0x0F02);
    ScrollBand(0, 0, 7, 0, 1);
    EXPECT_TRUE(lab.m.vga.planarDefaults());
    dos::SetFillStyle(dos::SolidFill, Yellow);
    dos::Bar(0, 10, 7, 10);
    EXPECT_EQ(lab.Pixel(3, 10), Yellow) << "a bar after the copy draws normally";
}

} // namespace
} // namespace muxlab::test
