// The student's dialogues with the bench: the typed numbers, the Fd question, the trace controls,
// and the views that only some codes reach.
#include <string>

#include "bench_test.h"
#include "pamlab/round.h"

namespace pamlab::test {
namespace {

using namespace dos::keys;

class DialoguesTest : public BenchTest {};

// Entries that are not numbers the bench takes are blanked and read again at the same place; a
// number may be followed by a blank and more text.
TEST_F(DialoguesTest, EntriesAreReadAgainUntilTheyAreTaken) {
    struct Case {
        const char* keys;
        long double rate;
        std::int16_t code; // the code last taken
    };
    const Case cases[] = {
        {"abc\r3.99\r80\r\r6.8 кГц\r57x\r99999\r 57 x\r", 6.8L, 57},
        {"8\r-\r--5\r+61\r", 8, 61},
        {"4\r72\r", 4, 72},
        {"79.99\r1e1\r10\r", 79.99L, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Bench b;
        b.Play(Keys{} << c.keys);
        EXPECT_EQ(static_cast<long double>(Model.SampleRate), static_cast<long double>(Real48(c.rate)));
        EXPECT_EQ(ConnectionCode, c.code);
    }
    // A refused entry leaves nothing of its echo.
    Bench b;
    b.Play(Keys{} << "12345\r");
    EXPECT_EQ(b.Count(LightCyan, 245, 166, 313, 198), 0);
    b.Play(Keys{} << "5\r57x\r");
    EXPECT_EQ(b.Count(White, 80, 255, 140, 275), 61 * 21);
}

TEST_F(DialoguesTest, LongEntriesStopAtTheirCellsEnd) {
    Play(Keys{} << "12345678901234567890");
    EXPECT_TRUE(CellsRead(33, 12, "1234567", LightCyan));
    EXPECT_EQ(Pixel(314, 180), White); // the generator box's edge
    EXPECT_EQ(Count(LightCyan, 312, 166, 320, 198), 0);
    Bench b;
    b.Play(Keys{} << "8\r"
                  << "-1234567890123456789");
    EXPECT_TRUE(b.CellsRead(12, 17, "-12345", Green));
    EXPECT_EQ(b.Count(White, 136, 255, 140, 275), 5 * 21);
}

TEST_F(DialoguesTest, BackspaceRemovesTheLastDigit) {
    Play(Keys{} << "6.8" << Backspace << Backspace << "5");
    EXPECT_TRUE(CellsRead(33, 12, "65 ", LightCyan));
}

// Only lower-case "y" and "n" answer the Fd question; anything else asks again, and a key of two
// codes gives two answers.
TEST_F(DialoguesTest, OnlyLowerCaseYAndNAnswer) {
    const std::string exit = "Отсоедините осциллограф.Для этого введите 75";
    struct Case {
        Keys keys;
        bool answered;
    };
    Case cases[] = {
        {Keys{} << "Y", false},
        {Keys{} << "N"
                << "н",
         false},
        {Keys{} << Up, false},
        {Keys{} << "YN" << Left << "n", true},
    };
    for (Case& c : cases) {
        Bench b;
        b.Play(Keys{} << "8\r57\r" << c.keys);
        EXPECT_EQ(b.TextReads(25, 5, exit, Black, White), c.answered);
        if (!c.answered) {
            EXPECT_TRUE(b.TextReads(40, 10, "Будете изменять Fд? y/n", Black, White));
        }
    }
}

// "y" clears the old digits, takes a new Fd and redraws the view with its sampling period; the zero
// line is drawn after every answer.
TEST_F(DialoguesTest, NewRateInTheSamplingPulseView) {
    Play(Keys{} << "8\r57\ry5\rx");
    EXPECT_EQ(Model.PulseStep, 40);
    EXPECT_TRUE(CellsRead(33, 12, "5 ", LightCyan));
    for (int x : {10, 50, 90, 290})
        EXPECT_EQ(Pixel(x, 355), Black) << x;
    EXPECT_EQ(Pixel(35, 355), LightGrey); // the pulse of 8 kHz has gone with the old screen
    EXPECT_EQ(Count(Black, 5, 400, 314, 400), 310);
    EXPECT_TRUE(TextReads(40, 10, "Будете изменять Fд? y/n", Black, White));
    EXPECT_TRUE(TextAt(290, 405, "мкс", Black));
}

TEST_F(DialoguesTest, AnalyserQuestionLeavesTheEntryPromptShowing) {
    Play(Keys{} << "8\r38\ry5\r");
    EXPECT_TRUE(TextReads(40, 10, "Будете изменять Fд? y/n", Black, White));
    EXPECT_EQ(Model.HarmonicStep, 50);
    Bench b;
    b.Play(Keys{} << "8\r38\ry5");
    EXPECT_TRUE(b.TextReads(40, 10, "Введите новое значение Fд. ", Black, White));
}

// Up and Down clear the scope screen and move the trace; a typed "H" or "P" moves it without the
// clearing, so that in the filtered view the old trace stays. Any other two-code key clears the
// screen too.
TEST_F(DialoguesTest, TraceControls) {
    struct Case {
        Keys keys;
        int shift;
        bool oldTraceStays, newTraceShown;
    };
    Case cases[] = {
        {Keys{} << Up, -1, false, true},          {Keys{} << "H", -1, true, true},
        {Keys{} << Down << "P", 2, false, true},  {Keys{} << "P" << Up << Up << Up, -2, false, true},
        {Keys{} << Up << Left, -1, false, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.shift);
        Bench b;
        b.Play(Keys{} << "8\r27\r" << c.keys);
        EXPECT_EQ(TraceShift, c.shift);
        const auto brownPoints = [&](int shift) {
            int n = 0;
            for (int k = 1; k <= kModelSamples; ++k)
                n += b.Pixel(5 * k, 380 - Model.FilteredSamples[k] + 10 * shift) == Brown;
            return n;
        };
        EXPECT_EQ(brownPoints(0) >= 40, c.oldTraceStays);
        EXPECT_EQ(brownPoints(c.shift) >= 40, c.newTraceShown);
    }
}

// Enter in the speech view confirms the speech trace's offset as the fixed one.
TEST_F(DialoguesTest, SpeechViewSetsTheFixedShift) {
    Play(Keys{} << "8\r16\r" << Up << Up << Down << Up);
    EXPECT_EQ(TraceShift, -2);
    EXPECT_EQ(FixedShift, 0);
    for (int k = 1; k <= kModelSamples; ++k)
        EXPECT_EQ(Pixel(5 * k, 380 - Model.SpeechSamples[k]), Black) << k;
    EXPECT_TRUE(TextReads(20, 5, "Для перемещения изображения используйте клавиши управления курсором ↑ и ↓.",
                          Black, White));
    Bench b;
    b.Play(Keys{} << "8\r16\r" << Up << Up << "\r");
    EXPECT_EQ(FixedShift, -2);
}

TEST_F(DialoguesTest, TraceShiftStaysWithinItsBound) {
    Keys keys;
    keys << "8\r16\r";
    for (int i = 0; i < 105; ++i)
        keys << "H";
    Play(keys);
    EXPECT_EQ(TraceShift, -100);
}

// The receiver view at Fd 5 shows the aliasing, at 6.8 none: the receiver trace then follows the
// filtered one a pixel below its zero line.
TEST_F(DialoguesTest, ReceiverView) {
    for (const char* rate : {"5", "6.8"}) {
        SCOPED_TRACE(rate);
        Bench b;
        b.Play(Keys{} << rate << "\r2746\r");
        int apart = 0;
        for (int k = 1; k <= kModelSamples; ++k) {
            EXPECT_EQ(b.Pixel(5 * k, 399 - Model.ReceiverSamples[k]), Black);
            apart += Model.AliasSamples[k] != 0;
        }
        EXPECT_EQ(apart > 0, std::string(rate) == "5");
        EXPECT_TRUE(b.TextReads(20, 20,
                                "вызванных нарушением условия теоремы Котельникова.Затем введите \"ENTER\".",
                                Black, White));
        b.backend.snapshot(std::string("pamlab_receiver_view_") + rate);
    }
}

// After "y" and a new Fd the view comes back with its keys: Enter asks again, another key leaves.
TEST_F(DialoguesTest, ViewsComeBackWithTheirKeysAfterANewRate) {
    struct Case {
        const char* keys;
        bool prompt; // the code's prompt on leaving
    };
    const Case cases[] = {
        {"8\r2746\r\ry5\r\rn", true},
        {"8\r2746\r\ry5\rxn", false},
        {"8\r2736\r\ry5\r\rn", true},
        {"8\r2736\r\ry5\rxn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Bench b;
        b.Play(Keys{} << c.keys);
        EXPECT_EQ(Model.SampleRate, 5.0L);
        const bool receiver = std::string(c.keys).find("2746") != std::string::npos;
        EXPECT_EQ(b.TextAt(20, 5,
                           receiver ? "Отключите осциллограф.Для этого введите 7264 или 6472"
                                    : "Отключите вход \"Y1\" осциллографа от АИМ-модулятора и переключите ",
                           receiver ? Red : Black),
                  c.prompt);
    }
}

TEST_F(DialoguesTest, FilteredViewPromptIsLightCyanOnBlack) {
    Play(Keys{} << "8\r27\r\r");
    EXPECT_TRUE(
        TextReads(20, 5, "Подключите вход осциллографа \"Y1\"на выход АИМ- модулятора.", LightCyan, Black));
    EXPECT_TRUE(TextReads(450, 260, "Для этого введите 3627 или 2736.", LightCyan, Black));
    // (The second line runs past the screen's right edge, where the place given for it puts it.)
    // A key that is neither a move nor Enter leaves the view with no prompt.
    Bench b;
    b.Play(Keys{} << "8\r27\rx");
    EXPECT_EQ(b.Count(LightCyan, 15, 0, 639, 30), 0);
}

// Code 36 erases the fixed speech trace and redraws the filtered one in brown throughout, over the
// PAM samples; a key other than a move or Enter redraws the view on a fresh screen.
TEST_F(DialoguesTest, SampleViewOfCode36) {
    const auto brownPoints = [](const Bench& b) {
        int n = 0; // at the odd samples: the grid is drawn over the even ones
        for (int k = 1; k <= kModelSamples; k += 2)
            n += b.Pixel(5 * k, 380 - Model.FilteredSamples[k]) == Brown;
        return n;
    };
    Play(Keys{} << "8\r16\r\r36\r");
    backend.snapshot("pamlab_code_36");
    EXPECT_GE(brownPoints(*this), 20);
    int speech = 0;
    for (int k = 1; k <= kModelSamples; ++k)
        speech += Pixel(5 * k, 400 - Model.SpeechSamples[k]) == Black;
    EXPECT_LE(speech, 10); // where the zero lines and the samples cross it
    EXPECT_EQ(Count(Black, 25, 400 - Model.FilteredSamples[5], 25, 400), Model.FilteredSamples[5] + 1);
    Bench b;
    b.Play(Keys{} << "8\r16\r\r36\rx");
    EXPECT_EQ(brownPoints(b), 0);
    EXPECT_EQ(b.Count(Black, 25, 400 - Model.FilteredSamples[5], 25, 400), Model.FilteredSamples[5] + 1);
}

TEST_F(DialoguesTest, Code6346AsTheFirstCode) {
    EXPECT_EQ(Play(Keys{} << "8\r6346\r"), std::nullopt);
    EXPECT_EQ(Model.PulseStep, 0);
    EXPECT_EQ(Pixel(552, 150), White); // the lower course of 4-6
    EXPECT_EQ(Pixel(300, 215), White);
    EXPECT_EQ(Count(Black, 0, 400, 314, 400), 315);
}

TEST_F(DialoguesTest, Code48AsksAgainAfterAnyOtherKey) {
    Play(Keys{} << "5\r48\rx");
    EXPECT_TRUE(TextReads(40, 10, "Будете изменять Fд? y/n", Black, White));
    EXPECT_EQ(Answer, 'x');
    Bench b;
    b.Play(Keys{} << "5\r48\rxn");
    EXPECT_TRUE(b.TextReads(55, 5, "Если работа закончена,отключите анализатор(введите 84).", Black, White));
}

} // namespace
} // namespace pamlab::test
