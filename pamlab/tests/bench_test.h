#pragma once
// A fresh DOS machine on the headless backend with graphics started and the bench's globals back at
// their start values (the source signals computed), and the pixel helpers of the bench tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
#include "pamlab/run_bench.h"
#include "pamlab/sample_rate_entry.h"
#include "pamlab/trace_controls.h"

namespace pamlab::test {

// Keys for the script: text (CP866 codes, "\r" for Enter) and extended keys.
struct Keys {
    std::vector<dos::KeyStroke> strokes;
    Keys& operator<<(std::string_view text) {
        for (char c : dos::ToCp866(text))
            strokes.push_back(dos::keys::plain(static_cast<std::uint8_t>(c)));
        return *this;
    }
    Keys& operator<<(dos::KeyStroke k) {
        strokes.push_back(k);
        return *this;
    }
    Keys& operator<<(const Keys& more) {
        strokes.insert(strokes.end(), more.strokes.begin(), more.strokes.end());
        return *this;
    }
};

class Bench {
  public:
    explicit Bench(dos::PlatformFaults faults = {}) : backend(faults), m(backend) {
        Answer = 0;
        ControlKey = 0;
        ConnectionCode = 0;
        int driver = dos::Detect, mode = 0;
        dos::InitGraph(driver, mode, "");
        Model = SignalModel{};
        TraceShift = 0;
        FixedShift = 0;
        Model.ComputeSourceSignals();
    }

    // The whole program on `keys`: its exit code, or nothing when it waits for a key the script
    // does not hold.
    std::optional<int> Play(const Keys& keys) {
        for (const auto& k : keys.strokes)
            backend.press(k);
        try {
            RunBench();
        } catch (const dos::ScriptEnded&) {
            return std::nullopt;
        } catch (const dos::ExitRequest& e) {
            return e.code;
        }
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
                    if (!dos::Surface::inside(px, py)) continue; // clipped at the screen's edge
                    if ((rows[gy] & (0x80 >> gx)) && Pixel(px, py) != colour)
                        return ::testing::AssertionFailure()
                               << "\"" << text << "\" at (" << x << "," << y << "): pixel (" << px << ","
                               << py << ") is " << Pixel(px, py) << ", not " << colour;
                }
        }
        return ::testing::AssertionSuccess();
    }

    // True when the 8x8 cells of `text` at (x, y) hold exactly its ink in `ink` on `paper`.
    ::testing::AssertionResult TextReads(int x, int y, std::string_view text, int ink, int paper) const {
        const int width = 8 * static_cast<int>(dos::ToCp866(text).size());
        for (int py = y; py < y + 8; ++py)
            for (int px = x; px < std::min(x + width, dos::Surface::kWidth); ++px) {
                const int expected = Ink(text, x, y, px, py) ? ink : paper;
                if (Pixel(px, py) != expected)
                    return ::testing::AssertionFailure()
                           << "\"" << text << "\" at (" << x << "," << y << "): pixel (" << px << "," << py
                           << ") is " << Pixel(px, py) << ", not " << expected;
            }
        return ::testing::AssertionSuccess();
    }

    // True when the text cells (8 x 16, column and row from 1) from (column, row) on hold exactly
    // the echo of `text` in `ink` on black.
    ::testing::AssertionResult CellsRead(int column, int row, std::string_view text, int ink) const {
        const std::string code = dos::ToCp866(text);
        for (std::size_t i = 0; i < code.size(); ++i) {
            const std::uint8_t* rows = dos::BitmapFont::vga16().rows(static_cast<unsigned char>(code[i]));
            const int x0 = 8 * (column - 1 + static_cast<int>(i)), y0 = 16 * (row - 1);
            for (int gy = 0; gy < 16; ++gy)
                for (int gx = 0; gx < 8; ++gx) {
                    const int expected = (rows[gy] & (0x80 >> gx)) ? ink : Black;
                    if (Pixel(x0 + gx, y0 + gy) != expected)
                        return ::testing::AssertionFailure()
                               << "cell " << i << " of \"" << text << "\": pixel (" << x0 + gx << ","
                               << y0 + gy << ") is " << Pixel(x0 + gx, y0 + gy);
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
