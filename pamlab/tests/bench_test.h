#pragma once
// A fresh DOS machine on the headless backend with graphics started and the bench's globals back at
// their start values (the source signals computed), and the pixel helpers of the bench tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dos/dos.h"
#include "dos/fonts/bitmap_font.h"
#include "dos/frame.h"
#include "dos/headless_backend.h"
#include "dos/image_diff.h"
#include "dos/machine.h"
#include "pamlab/bench_state.h"

namespace pamlab::test {

class Bench {
  public:
    Bench() : m(backend) {
        int driver = dos::Detect, mode = 0;
        dos::InitGraph(driver, mode, "");
        Model = SignalModel{};
        TraceShift = 0;
        FixedShift = 0;
        Model.ComputeSourceSignals();
    }

    int Pixel(int x, int y) const { return m.screen.get(x, y); }
    std::vector<std::uint8_t> Frame() const { return backend.frame(); }

    // Fd as the entry stores it.
    static void SetRate(long double rate) { Model.SampleRate = rate; }

    // True when the 8x8 default font's ink of `text` at (x, y) is all of `colour`.
    ::testing::AssertionResult TextAt(int x, int y, std::string_view text, int colour) const {
        const std::string code = dos::ToCp866(text);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::uint8_t* rows = dos::BitmapFont::vga8().rows(static_cast<unsigned char>(code[i]));
            for (int gy = 0; gy < 8; ++gy)
                for (int gx = 0; gx < 8; ++gx) {
                    const int px = x + 8 * static_cast<int>(i) + gx, py = y + gy;
                    if ((rows[gy] & (0x80 >> gx)) && Pixel(px, py) != colour)
                        return ::testing::AssertionFailure()
                               << "\"" << text << "\" at (" << x << "," << y << "): pixel (" << px << ","
                               << py << ") is " << Pixel(px, py) << ", not " << colour;
                }
        }
        return ::testing::AssertionSuccess();
    }

    // Whether pixel (x, y) of the 8x8 text `text` placed at (x0, y0) is ink.
    static bool Ink(std::string_view text, int x0, int y0, int x, int y) {
        const std::string code = dos::ToCp866(text);
        const int i = (x - x0) / 8, gx = (x - x0) % 8, gy = y - y0;
        if (x < x0 || gy < 0 || gy >= 8 || i >= static_cast<int>(code.size())) return false;
        return dos::BitmapFont::vga8().rows(static_cast<unsigned char>(code[i]))[gy] & (0x80 >> gx);
    }

    // "" when the screen, as the monitor shows it, equals the fixture NAME.png; else what differs.
    std::string DifferenceFromFixture(const std::string& name) const {
        dos::RgbImage image{dos::Surface::kWidth, dos::Surface::kHeight, {}};
        image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
        dos::convertFrameRgb(m.screen, m.vga, image.rgb.data());
        return dos::differenceFromFixture(image, std::string(LAB_PAMLAB_FIXTURE_DIR) + "/" + name + ".png",
                                          name);
    }

    // Number of pixels of `colour` in x1..x2, y1..y2.
    int Count(int colour, int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += Pixel(x, y) == colour;
        return n;
    }

    // The pixels where two frames differ.
    static std::vector<dos::Point> Changed(const std::vector<std::uint8_t>& a,
                                           const std::vector<std::uint8_t>& b) {
        std::vector<dos::Point> out;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) out.push_back({static_cast<int>(i % 640), static_cast<int>(i / 640)});
        return out;
    }

    dos::HeadlessBackend backend;
    dos::Machine m;
};

class BenchTest : public ::testing::Test, public Bench {};

} // namespace pamlab::test
