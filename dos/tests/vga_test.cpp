// The VGA: palette registers, DAC, retrace, and the planar view used for band copies.
#include "dos/frame.h"
#include "dos_test.h"

namespace dos::test {
namespace {

using VgaTest = DosTest;

TEST_F(VgaTest, PaletteRegistersAndDacStartAtTheirDefaults) {
    const std::array<std::uint8_t, 17> expected = {0,  1,  2,  3,  4,  5,  20, 7, 56,
                                                   57, 58, 59, 60, 61, 62, 63, 0};
    EXPECT_EQ(BiosReadPaletteRegisters(), expected);
    EXPECT_EQ(BiosDisplayCombination(), 0x1A);
    struct Case {
        int index;
        Rgb6 rgb;
    };
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {0, 0, 42}}, Case{4, {42, 0, 0}}, Case{7, {42, 42, 42}},
                          Case{20, {42, 21, 0}}, Case{56, {21, 21, 21}}, Case{57, {21, 21, 63}},
                          Case{62, {63, 63, 21}}, Case{63, {63, 63, 63}}})
        EXPECT_EQ(m.vga.dac(c.index), c.rgb) << c.index;
    // Through the palette: colour 6 is brown, 14 yellow, 15 white.
    const auto colours = screenColours(m.vga);
    EXPECT_EQ(colours[6], 0xAA5500u);
    EXPECT_EQ(colours[14], 0xFFFF55u);
    EXPECT_EQ(colours[15], 0xFFFFFFu);
    m.screen.set(0, 0, 6);
    m.screen.set(1, 0, 14);
    m.screen.set(639, 479, 9);
    std::vector<std::uint32_t> rgb(640 * 480);
    convertFrame(m.screen, m.vga, rgb.data());
    EXPECT_EQ(rgb[0], 0xAA5500u);
    EXPECT_EQ(rgb[1], 0xFFFF55u);
    EXPECT_EQ(rgb[2], 0u);
    EXPECT_EQ(rgb.back(), 0x5555FFu);
}

TEST_F(VgaTest, DacPortsReadAndWriteTriplesWithAutoIncrement) {
    OutPortB(0x3C7, 62);
    EXPECT_EQ(InPortB(0x3C9), 63);
    EXPECT_EQ(InPortB(0x3C9), 63);
    EXPECT_EQ(InPortB(0x3C9), 21);
    EXPECT_EQ(InPortB(0x3C9), 63); // entry 63 follows
    // A fade step: each saved component scaled by level / 64, rounded down, written at a retrace.
    const auto regs = BiosReadPaletteRegisters();
    std::array<Rgb6, 17> saved;
    for (int i = 0; i < 17; ++i)
        saved[i] = m.vga.dac(regs[i]);
    WaitRetrace();
    const int level = 62;
    for (int i = 0; i < 17; ++i) {
        OutPortB(0x3C8, regs[i]);
        OutPortB(0x3C9, static_cast<std::uint8_t>(saved[i].r * level >> 6));
        OutPortB(0x3C9, static_cast<std::uint8_t>(saved[i].g * level >> 6));
        OutPortB(0x3C9, static_cast<std::uint8_t>(saved[i].b * level >> 6));
    }
    EXPECT_EQ(m.vga.dac(63), (Rgb6{61, 61, 61}));
    EXPECT_EQ(m.vga.dac(20), (Rgb6{40, 20, 0}));
    ASSERT_EQ(backend.dacWrites().size(), 17u);
    EXPECT_EQ(backend.dacWrites()[15].index, 63);
    EXPECT_EQ(backend.dacWrites()[0].at, backend.retraces()[0]);
    EXPECT_EQ(screenColours(m.vga)[15], 0xF7F7F7u);
}

TEST_F(VgaTest, RetracesComeSixtyTimesASecondOnTheVirtualClock) {
    WaitRetrace();
    EXPECT_EQ(backend.now(), 16'666'667u);
    WaitRetrace(); // a wait always goes on to the next retrace, never the one just begun
    EXPECT_EQ(backend.now(), 33'333'334u);
    Delay(5);
    WaitRetrace();
    EXPECT_EQ(backend.now(), 50'000'000u);
    for (int i = 0; i < 33; ++i)
        WaitRetrace(); // a whole fade: 33 frames
    EXPECT_EQ(backend.retraces().size(), 36u);
    EXPECT_EQ(backend.now(), 600'000'000u);
}

class NotVgaTest : public DosTest {
  protected:
    NotVgaTest() : DosTest({.notVga = true}) {}
};

TEST_F(NotVgaTest, DisplayCombinationServiceIsMissing) {
    EXPECT_NE(BiosDisplayCombination(), 0x1A);
}

// Copies byte columns x1/8..x2/8 of rows y1..y2 so that row y1 lands on row `to`, as a text viewer
// scrolls its band: write mode 1, one read and one write per byte, then the defaults back.
void ScrollBand(int x1, int y1, int x2, int y2, int to) {
    OutPortW(0x3CE, 0x0105);
    const int c = x1 / 8, w = x2 / 8 - c + 1, n = y2 - y1 + 1;
    int src, dst, step;
    if (y1 < to) {
        src = 80 * y2 + c, dst = 80 * (to + n - 1) + c, step = -80;
    } else {
        src = 80 * y1 + c, dst = 80 * to + c, step = 80;
    }
    for (int r = 0; r < n; ++r, src += step, dst += step)
        for (int i = 0; i < w; ++i) {
            VideoRead(static_cast<std::uint16_t>(src + i));
            VideoWrite(static_cast<std::uint16_t>(dst + i), 0);
        }
    OutPortW(0x3CE, 0x0005);
    OutPortW(0x3CE, 0x0003);
    OutPortW(0x3C4, 0x0F02);
}

std::uint8_t pattern(int x, int y) {
    return static_cast<std::uint8_t>((x * 7 + y * 13 + (x * y) / 5) & 15);
}

class BandCopyTest : public DosTest {
  protected:
    void SetUp() override {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                m.screen.set(x, y, pattern(x, y));
    }
    // Rows [from, from + n) moved to [to, to + n) within columns 16..623; all else untouched.
    void expectMoved(int from, int n, int to) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool moved = x >= 16 && x <= 623 && y >= to && y < to + n;
                const std::uint8_t want = moved ? pattern(x, y - to + from) : pattern(x, y);
                ASSERT_EQ(m.screen.get(x, y), want) << x << "," << y;
            }
    }
};

TEST_F(BandCopyTest, UpMovesRows70To370DownByThirtyFromTheBottom) {
    ScrollBand(22, 70, 618, 370, 100);
    expectMoved(70, 301, 100);
    EXPECT_TRUE(m.vga.planarDefaults());
}

TEST_F(BandCopyTest, DownMovesRows100To408UpByThirtyFromTheTop) {
    ScrollBand(22, 100, 618, 408, 70);
    expectMoved(100, 309, 70);
}

TEST_F(BandCopyTest, WriteModeZeroWritesCpuDataToTheEnabledPlanes) {
    OutPortW(0x3C4, 0x0502); // planes 0 and 2
    VideoRead(0);
    VideoWrite(0, 0xF0);
    OutPortW(0x3C4, 0x0F02);
    for (int x = 0; x < 8; ++x) {
        const std::uint8_t before = pattern(x, 0);
        const std::uint8_t planes02 = x < 4 ? 5 : 0;
        EXPECT_EQ(m.screen.get(x, 0), (before & 0x0A) | planes02) << x;
    }
    OutPortW(0x3CE, 0x0204); // read map: plane 2
    EXPECT_EQ(VideoRead(0), 0xF0);
    OutPortW(0x3CE, 0x0004);
    EXPECT_EQ(VideoRead(60000), 0); // beyond the visible screen
}

TEST_F(BandCopyTest, RegistersKeepWhatTheProgramWrites) {
    OutPortW(0x3CE, 0x0105);
    EXPECT_FALSE(m.vga.planarDefaults());
    OutPortB(0x3CE, 5);
    EXPECT_EQ(InPortB(0x3CF), 1);
    OutPortW(0x3CE, 0x0005);
    EXPECT_TRUE(m.vga.planarDefaults());
}

} // namespace
} // namespace dos::test
