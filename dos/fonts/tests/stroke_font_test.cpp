#include "dos/fonts/stroke_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "common/codepage.h"

namespace {

using dos::Point;
using dos::Segment;
using dos::StrokeFont;
using dos::TextDir;

// The box of every end of some segments.
struct Box {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    bool empty() const { return x1 > x2; }
};

Box extentOf(const std::vector<Segment>& segs) {
    Box b;
    for (const Segment& s : segs)
        for (Point p : {s.a, s.b})
            b = {std::min(b.x1, p.x), std::min(b.y1, p.y), std::max(b.x2, p.x), std::max(b.y2, p.y)};
    return b;
}

std::string cp866(const char* utf8) {
    return lab::encodeFromUtf8(lab::CodePage::Cp866, utf8);
}

const StrokeFont& font() {
    return StrokeFont::triplex();
}

std::vector<Segment> layout(const std::string& s, int x, int y, int size, TextDir dir = TextDir::Horizontal) {
    std::vector<Segment> out;
    font().layout(s, x, y, size, dir, out);
    return out;
}

std::string code(int c) {
    return std::string(1, static_cast<char>(c));
}

int advance(int c, int size) {
    return font().textWidth(code(c), size);
}

double averageAdvance(const std::vector<int>& codes, int size) {
    double sum = 0;
    for (int c : codes)
        sum += advance(c, size);
    return sum / static_cast<double>(codes.size());
}

std::vector<int> cyrillicLowercase() {
    std::vector<int> v(16);
    std::iota(v.begin(), v.end(), 0xA0);
    for (int c = 0xE0; c <= 0xEF; ++c)
        v.push_back(c);
    return v;
}

TEST(StrokeFont, Size4MetricsFitTheScreenLayouts) {
    EXPECT_NEAR(averageAdvance(cyrillicLowercase(), 4), 18, 1.0);
    EXPECT_NEAR(averageAdvance({'a', 'c', 'e', 'n', 'o', 's', 't', 'u'}, 4), 17, 1.5);
    EXPECT_NEAR(advance(' ', 4), 16, 1);
    // Capitals from 8 rows below the given y down to the baseline 30 rows below it.
    const Box caps = extentOf(layout(cp866("НЕПРТ"), 0, 100, 4));
    EXPECT_NEAR(caps.y1, 108, 1);
    EXPECT_NEAR(caps.y2, 130, 1);
    // No glyph reaches below y + 35 nor above y.
    for (int c = 32; c <= 254; ++c) {
        const Box b = extentOf(layout(code(c), 0, 100, 4));
        if (b.empty()) continue;
        EXPECT_LE(b.y2, 135) << "code " << c;
        EXPECT_GE(b.y1, 100) << "code " << c;
    }
    EXPECT_LE(font().textHeight(4), 36);
}

TEST(StrokeFont, Size3ViewerLinesStayInTheirSlots) {
    EXPECT_LE(font().textHeight(3), 30);
    for (int c = 32; c <= 254; ++c) {
        const Box b = extentOf(layout(code(c), 25, 370, 3));
        if (!b.empty()) {
            EXPECT_GE(b.y1, 370) << "code " << c;
            EXPECT_LE(b.y2, 399) << "code " << c;
        }
    }
    // Lines of 46 characters, the longest a viewer holds, fit the panel from x 25 to 617.
    for (const char* line :
         {"Для этого в каждом канале цифрового потока про", "скорости записи и считывания не совпадают, что",
          "Методические указания к лабораторной работе по"}) {
        const std::string s = cp866(line);
        ASSERT_EQ(s.size(), 46u) << line;
        EXPECT_LE(font().textWidth(s, 3), 593) << line;
    }
    EXPECT_LE(46 * averageAdvance(cyrillicLowercase(), 3), 593);
}

// The ink of texts of the screens against the next thing drawn to their right (or the frame).
TEST(StrokeFont, ScreenTextsEndBeforeWhatFollowsThem) {
    struct Case {
        const char* text;
        int size, x, limit;
    };
    const Case cases[] = {
        {"Кафедра  ОЦТ", 7, 75, 631},
        {"Дипломная работа", 5, 130, 637},
        {"программного обеспечения", 4, 100, 637},
        {"        лабораторной работы", 4, 30, 637},
        {"Лабораторная работа", 6, 50, 638},
        {"    выполнена.", 6, 50, 638},
        {"Сообщите преподавателю!", 5, 45, 638},
        {"Методические указания", 4, 115, 518}, // inside the menu frame (110..520)
        {"Начало работы", 4, 180, 518},
        {"Краткая теория", 4, 175, 518},
        {"Объединения", 4, 100, 348}, // before the light-red bracket at x 350
        {"Временные", 4, 100, 379},   // before the magenta bar at x 380
        {"нажмите", 4, 30, 199},      // "Enter" follows at x 200
        {"При нажатии", 4, 30, 269},  // "Esc" follows at x 270
        {"с периодом Т", 4, 50, 268}, // the index "з" follows at x 269
        {"[ Тз=", 4, 20, 99},         // the number follows at x 100
        {"Тсч=", 4, 20, 109},
        {"Тз=", 4, 20, 79},
        {"90", 4, 100, 139},
        {"Оттуда он считывается с периодом", 4, 20, 630},
        {"Определите сколько раз в секунду", 4, 30, 630},
        {"Нажмите Enter и повторите задачу.", 4, 20, 630},
        {"вы вернетесь на демонстрацию.", 4, 30, 630},
        {"для автоматического режима", 4, 130, 630},
        {"Эти символы передаются по дополнительному", 3, 20, 630},
        {"Введите кодовую комбинацию,", 3, 250, 630},
        {"0", 3, 55, 68}, // a typed digit inside its cell of 14 columns
        {"1", 3, 55, 68},
    };
    for (const auto& c : cases) {
        const std::string s = cp866(c.text);
        const Box ink = extentOf(layout(s, c.x, 0, c.size));
        EXPECT_LE(ink.x2, c.limit) << c.text << " at size " << c.size;
    }
}

TEST(StrokeFont, VerticalTextIsTheHorizontalLayoutTurnedCounterClockwise) {
    const std::string s = cp866("Тз<>1");
    for (int size : {2, 4}) {
        const int w = font().textWidth(s, size);
        const auto h = layout(s, 0, 0, size);
        const auto v = layout(s, 313, 205, size, TextDir::Vertical);
        ASSERT_EQ(h.size(), v.size());
        auto turned = [&](Point p) { return Point{313 + p.y, 205 + w - p.x}; };
        for (std::size_t i = 0; i < h.size(); ++i) {
            EXPECT_EQ(v[i].a, turned(h[i].a));
            EXPECT_EQ(v[i].b, turned(h[i].b));
        }
    }
    // The vertical "<" at size 2 points down onto the end of its leader line at (325,214).
    const Box arrow = extentOf(layout("<", 313, 205, 2, TextDir::Vertical));
    EXPECT_NEAR(arrow.x1 + (arrow.x2 - arrow.x1) / 2, 325, 1);
    EXPECT_NEAR(arrow.y2, 213, 1);
}

TEST(StrokeFont, TextWidthIsTheExtentOfTheLayout) {
    const std::string a = cp866("Тз=15 мкс."), b = cp866(" ]  ЗУ");
    for (int size = 1; size <= 10; ++size) {
        const int w = font().textWidth(a, size);
        const Box ink = extentOf(layout(a, 10, 0, size));
        EXPECT_GE(ink.x1, 10);
        EXPECT_LE(ink.x2, 10 + w - 1);
        // Text laid out after it continues exactly where it ends.
        auto joined = layout(a, 10, 0, size);
        const auto tail = layout(b, 10 + w, 0, size);
        joined.insert(joined.end(), tail.begin(), tail.end());
        const auto whole = layout(a + b, 10, 0, size);
        ASSERT_EQ(whole.size(), joined.size());
        for (std::size_t i = 0; i < whole.size(); ++i)
            EXPECT_TRUE(whole[i].a == joined[i].a && whole[i].b == joined[i].b);
    }
}

TEST(StrokeFont, CodesWithoutGlyphsAndSizesOutOfRange) {
    // Control codes and 255 draw nothing and advance like an empty glyph; sizes clamp to 1..10.
    for (int c : {0, 9, 31, 127, 255}) {
        EXPECT_TRUE(layout(code(c), 0, 0, 4).empty()) << c;
        EXPECT_EQ(advance(c, 4), advance(127, 4)) << c;
    }
    EXPECT_GT(advance(127, 4), 0);
    EXPECT_EQ(font().textWidth("abc", 0), font().textWidth("abc", 1));
    EXPECT_EQ(font().textWidth("abc", 99), font().textWidth("abc", 10));
    EXPECT_EQ(font().textWidth("", 4), 0);
}

} // namespace
