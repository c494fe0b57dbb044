// The spectrum analyser's screens and the spectra on them, placed from the model.
#include <string>
#include <vector>

#include "bench_test.h"
#include "pamlab/analyser_screen.h"
#include "pamlab/bench_screen.h"
#include "pamlab/scope_screen.h"

namespace pamlab::test {
namespace {

using dos::Point;

class AnalyserTest : public BenchTest {
  protected:
    AnalyserTest() {
        DrawBench();
        ClearPromptBar();
        ShowAnalyserScreen();
    }

    // The columns of the analyser's inside (x 338..633) that hold a green pixel in row y.
    std::vector<int> GreenColumns(int y) const {
        std::vector<int> xs;
        for (int x = 338; x <= 633; ++x)
            if (Pixel(x, y) == Green) xs.push_back(x);
        return xs;
    }
    // Whether the centre of pixel (x, y) lies inside the closed polygon or on its outline.
    static bool InPolygon(const std::vector<Point>& poly, int x, int y) {
        bool inside = false;
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const Point a = poly[i], b = poly[j];
            // On the edge a-b?
            const long cross =
                static_cast<long>(b.x - a.x) * (y - a.y) - static_cast<long>(b.y - a.y) * (x - a.x);
            if (cross == 0 && std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= y &&
                y <= std::max(a.y, b.y))
                return true;
            if ((a.y > y) != (b.y > y) && x < a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
        return inside;
    }
};

TEST_F(AnalyserTest, TheTwoScreens) {
    struct Case {
        bool cleared;
        int frame, baselineEnd;
        const char* label;
    };
    for (const Case c : {Case{false, Black, 634, "U:1дел-0.25 В"}, Case{true, Green, 629, "U:1дел-0.5 В"}}) {
        SCOPED_TRACE(c.label);
        dos::SetLineStyle(dos::DottedLn, 0, dos::NormWidth);
        if (c.cleared)
            ClearAnalyserScreen();
        else
            ShowAnalyserScreen();
        EXPECT_EQ(dos::GetColor(), Black);
        EXPECT_EQ(Pixel(337, 300), c.frame);
        EXPECT_EQ(Pixel(634, 429), c.frame);
        EXPECT_EQ(Pixel(505, 429), c.frame);
        EXPECT_EQ(Pixel(c.baselineEnd, 380), Black);
        EXPECT_EQ(Pixel(c.baselineEnd - 4, 380), Black);
        EXPECT_EQ(Pixel(632, 380), c.cleared ? DarkGrey : Black);
        EXPECT_EQ(Pixel(350, 300), Red);
        EXPECT_EQ(Pixel(350, 381), LightGrey);
        EXPECT_EQ(Pixel(345, 370), DarkGrey);
        EXPECT_EQ(Pixel(345, 371), LightCyan);
        EXPECT_EQ(Pixel(430, 195), White); // the arrow stays
        EXPECT_TRUE(TextAt(343, 302, "В", Black));
        EXPECT_TRUE(TextAt(520, 410, "F:1дел-1.0 кГц", Black));
        EXPECT_TRUE(TextAt(345, 410, c.label, Black));
        EXPECT_TRUE(TextAt(600, 385, "кГц", Black));
        EXPECT_TRUE(TextAt(345, 385, "0", Black));
        // Solid lines afterwards: a line drawn now has no gaps.
        dos::Line(0, 470, 20, 470);
        EXPECT_EQ(Count(Black, 0, 470, 20, 470), 21);
    }
}

TEST_F(AnalyserTest, LineSpectrumIsAGreenEnvelopeTwoPixelsAUnit) {
    struct Case {
        int first, right;
    };
    for (const Case c : {Case{1, 425}, Case{3, 384}}) {
        SCOPED_TRACE(c.first);
        ShowAnalyserScreen();
        DrawLineSpectrum(c.first);
        for (int j = c.first; j <= kComponents; ++j)
            EXPECT_EQ(Pixel(350 + Model.LineFreq[j], 380 - 2 * Model.LineAmp[j]), Black) << j;
        const auto row = GreenColumns(379);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), 357);
        EXPECT_EQ(row.back(), c.right - 1);
        EXPECT_EQ(static_cast<int>(row.size()), c.right - 357);
        EXPECT_EQ(Count(Green, 338, 301, 355, 379) + Count(Green, c.right, 301, 633, 379), 0);
    }
    backend.snapshot("pamlab_line_spectrum_3");
}

// Above 6.8 kHz the sidebands stand apart: each is filled between its edge lines, and nothing else.
TEST_F(AnalyserTest, PamSpectrumApart) {
    SetRate(8);
    DrawPamSpectrum();
    EXPECT_EQ(dos::GetColor(), Black);
    ASSERT_EQ(Model.HarmonicStep, 80);
    std::vector<std::pair<int, int>> bands{{356, 384}};
    for (int c = 430; c <= 590; c += 80) {
        EXPECT_EQ(Count(Black, c, 325, c + 1, 380), 2 * 56) << c;
        EXPECT_NE(Pixel(c, 324), Black);
        bands.push_back({c - 34, c - 6});
        bands.push_back({c + 6, c + 34});
    }
    for (int y = 301; y <= 379; ++y)
        for (int x : GreenColumns(y)) {
            bool inBand = false;
            for (auto [a, b] : bands)
                inBand = inBand || (a < x && x < b);
            EXPECT_TRUE(inBand) << x << "," << y;
        }
    for (auto [a, b] : bands)
        if (b < 634) {
            EXPECT_EQ(Count(Green, a + 1, 375, b - 1, 375), b - a - 1) << a;
        }
}

// At or below 6.8 kHz the upper sideband of each carrier runs into the lower sideband of the next;
// each merged region between two carriers on the screen is filled whole, and nothing else, however
// close the carriers stand and even where its outline is open.
TEST_F(AnalyserTest, PamSpectrumOverlappingFillsExactlyTheMergedRegions) {
    struct Case {
        long double rate;
        int step, aliasCount;
    };
    const Case cases[] = {{5, 50, 7},     {4.55L, 46, 10}, {4.5L, 45, 11},  {4.45L, 44, 11}, {4.4L, 44, 12},
                          {4.2L, 42, 15}, {4.1L, 41, 17},  {4.01L, 40, 20}, {4, 40, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.rate));
        ShowScopeScreen(); // an attached scope screen stays as it is
        const int scopeGreen = Count(Green, 0, 300, 314, 479);
        ShowAnalyserScreen();
        SetRate(c.rate);
        DrawPamSpectrum();
        if (c.rate == 5 || c.rate == 4.5L || c.rate == 4.4L || c.rate == 4)
            backend.snapshot("pamlab_pam_spectrum_" + std::to_string(static_cast<int>(c.rate * 100)));
        EXPECT_EQ(Model.HarmonicStep, c.step);
        EXPECT_EQ(Model.AliasCount, c.aliasCount);
        EXPECT_EQ(Count(Green, 0, 300, 314, 479), scopeGreen);
        // The merged region between carriers i - 1 and i, with the amplitudes summed. One that
        // runs past the screen's right edge may be filled or not.
        std::vector<std::vector<Point>> regions, partial;
        for (int i = 1; i <= 6; ++i) {
            const int p = 350 + (i - 1) * c.step;
            std::vector<Point> r{{p + 6, 380}};
            for (int j = 20; j > c.aliasCount; --j)
                r.push_back({p + Model.LineFreq[j], 380 - Model.LineAmp[j]});
            for (int j = 3; j <= 20; ++j)
                r.push_back({p + c.step - Model.LineFreq[j], 380 - Model.LineAmp[j]});
            r.push_back({p + c.step - 6, 380});
            (p + c.step - 6 < 634 ? regions : partial).push_back(r);
        }
        int wrong = 0;
        for (int y = 301; y <= 379; ++y)
            for (int x = 338; x <= 633; ++x) {
                bool inside = false, either = false;
                for (const auto& r : regions)
                    inside = inside || InPolygon(r, x, y);
                for (const auto& r : partial)
                    either = either || InPolygon(r, x, y);
                const int colour = Pixel(x, y);
                if (colour != Black && !either && (colour == Green) != inside && ++wrong <= 5)
                    ADD_FAILURE() << "(" << x << "," << y << ") " << colour
                                  << (inside ? " inside" : " outside");
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The alias count stands at (2, 5) in light cyan, on a blanked corner: black to x 14, white (the
// prompt bar) from x 15 to 17, so that a new count never stands over or beside an old one.
TEST_F(AnalyserTest, AliasCountIsWrittenOverABlankedCorner) {
    struct Case {
        long double rate;
        const char* count;
    };
    for (const Case c : {Case{4.5L, "11"}, Case{5, "7"}, Case{4.57L, "10"}, Case{8, ""}}) {
        SCOPED_TRACE(c.count);
        ShowAnalyserScreen();
        SetRate(c.rate);
        DrawPamSpectrum();
        for (int y = 5; y <= 12; ++y)
            for (int x = 2; x <= 17; ++x) {
                const int expected = Ink(c.count, 2, 5, x, y) ? LightCyan : x <= 14 ? Black : White;
                ASSERT_EQ(Pixel(x, y), expected) << "(" << x << "," << y << ")";
            }
    }
}

TEST_F(AnalyserTest, ReceiverSpectrumCarriesTheSummedAmplitudes) {
    struct Case {
        long double rate;
        std::vector<int> amplitudes; // components 3..7
    };
    const Case cases[] = {{8, {9, 9, 10, 10, 11}}, {5, {20, 19, 20, 29, 31}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.rate));
        ShowAnalyserScreen();
        SetRate(c.rate);
        DrawReceiverSpectrum();
        for (int j = 3; j <= 7; ++j) {
            EXPECT_EQ(Model.LineAmp[j], c.amplitudes[j - 3]) << j;
            EXPECT_EQ(Pixel(350 + Model.LineFreq[j], 380 - Model.LineAmp[j]), Black) << j;
            EXPECT_NE(Pixel(350 + Model.LineFreq[j], 380 - Model.LineAmp[j] - 1), Green) << j;
        }
        const auto row = GreenColumns(379);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.front(), 357);
        EXPECT_EQ(row.back(), 383);
        backend.snapshot("pamlab_receiver_spectrum_" + std::to_string(static_cast<int>(c.rate)));
    }
}

} // namespace
} // namespace pamlab::test
