// The console: key codes, scripts on the virtual clock, line input, time, sound, exit.
#include <limits>

#include "dos_test.h"
#include "key_waits.h"

namespace dos::test {
namespace {

using CrtTest = DosTest;

// Each of the five extended keys takes two reads, a 0 and then its scan code, so ten reads cover
// them. The last three are the typed characters: Ж comes back as its code page 866 byte 0x86, and
// Enter as 13.
TEST_F(CrtTest, ExtendedKeysGiveZeroThenTheirScanCode) {
    backend.press(keys::Up);
    backend.press(keys::Down);
    backend.press(keys::Left);
    backend.press(keys::Right);
    backend.press(keys::F1);
    backend.type("HЖ\r");
    std::vector<int> codes;
    for (int i = 0; i < 13; ++i)
        codes.push_back(ReadKey());
    EXPECT_EQ(codes, (std::vector<int>{0, 72, 0, 80, 0, 75, 0, 77, 0, 59, 'H', 0x86, 13}));
}

TEST_F(CrtTest, SecondCodeWaitsInTheQueue) {
    // The title screen reads one code of a cursor key; the menu's next read gets the scan code.
    backend.press(keys::Down);
    while (!KeyPressed()) {
    }
    // Reading the 0 must not use up the whole key: KeyPressed has to stay true until the scan code
    // has been read as well.
    EXPECT_EQ(ReadKey(), 0);
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 80);
}

// A code already queued answers the key-pressed test without asking the machine, which in the real
// window sleeps until something happens: the key after an extended one acts as soon as it comes.
TEST_F(CrtTest, QueuedCodeAnswersTheKeyPressedTestAtOnce) {
    for (const KeyWait& w : kKeyWaits) {
        SCOPED_TRACE(w.name);
        backend.press(w.first);
        backend.press(w.second);
        std::vector<std::uint64_t> pollsAtRead;
        EXPECT_EQ(runKeyWait(w, {}, [&] { pollsAtRead.push_back(backend.polls()); }), w.codes);
        ASSERT_EQ(pollsAtRead.size(), 3u);
        EXPECT_EQ(pollsAtRead[1], pollsAtRead[0]) << "the scan code waited for a poll of the machine";
        EXPECT_GT(pollsAtRead[2], pollsAtRead[1]) << "the second key came before it was asked for";
        EXPECT_TRUE(backend.scriptDone());
    }
    // The test costs its time whether a code is queued or not.
    backend.press(keys::Down);
    ASSERT_TRUE(KeyPressed());
    ReadKey();
    const auto before = backend.now();
    EXPECT_TRUE(KeyPressed());
    EXPECT_EQ(backend.now() - before, kKeyPollCostNs);
}

// The three keys queue in the order scripted, each with its own condition: a number of polls, a
// time on the virtual clock, or none. A later key does not overtake an earlier one, so 'c' waits
// behind 'b' although it has no condition.
TEST_F(CrtTest, ScriptedKeysArriveWhenAskedAtATimeOrAfterPolls) {
    backend.pressAfterPolls(100, keys::plain('a'));
    backend.pressAt(2'000'000'000, keys::plain('b'));
    backend.press(keys::plain('c'));
    int polls = 0;
    while (!KeyPressed())
        ++polls;
    // The hundredth poll is the one that finds the key, so the loop body has run 99 times.
    EXPECT_EQ(polls, 99);
    EXPECT_EQ(ReadKey(), 'a');
    while (!KeyPressed()) {
    }
    EXPECT_GE(backend.now(), 2'000'000'000u);
    // The clock moves on by the cost of each poll, so the key is seen at the first poll at or
    // after two seconds, less than one poll's cost late.
    EXPECT_LT(backend.now(), 2'000'000'000u + kKeyPollCostNs);
    EXPECT_EQ(ReadKey(), 'b');
    EXPECT_EQ(ReadKey(), 'c'); // a blocking read takes the next key at once
    EXPECT_TRUE(backend.scriptDone());
}

TEST_F(CrtTest, BlockingReadJumpsToTheKeysTimeAndEndsWhenTheScriptIsOut) {
    backend.pressAt(5'000'000'000, keys::Esc);
    EXPECT_EQ(ReadKey(), 27);
    // A blocking read costs no polls: the clock lands exactly on the key's time.
    EXPECT_EQ(backend.now(), 5'000'000'000u);
    EXPECT_THROW(ReadKey(), ScriptEnded);
    // A polling loop never blocks, so the end of the script alone would not stop it; the limit on
    // idle polls turns an endless loop into ScriptEnded.
    backend.setIdlePollLimit(1000);
    EXPECT_THROW(
        {
            while (!KeyPressed()) {
            }
        },
        ScriptEnded);
}

// Starting and stopping a tone takes no emulated time. The two changes therefore lie exactly the 1
// ms delay apart, and the clock ends at 1 + 20 = 21 ms.
TEST_F(CrtTest, DelaysTonesAndTheClock) {
    Sound(500);
    Delay(1);
    NoSound();
    Delay(20);
    ASSERT_EQ(backend.tones().size(), 2u);
    EXPECT_EQ(backend.tones()[0].hz, 500u);
    EXPECT_EQ(backend.tones()[1].at - backend.tones()[0].at, 1'000'000u);
    EXPECT_EQ(backend.tones()[1].hz, 0u);
    EXPECT_EQ(backend.now(), 21'000'000u);
}

TEST_F(CrtTest, TimeOfDayHasHundredths) {
    backend.setTimeOfDay({23, 59, 59, 95});
    // 59.95 s plus 0.07 s is 60.02 s, which carries through seconds, minutes and hours past
    // midnight and leaves 2 hundredths.
    Delay(70);
    std::uint16_t h, mi, s, cs;
    GetTime(h, mi, s, cs);
    EXPECT_EQ((std::array<int, 4>{h, mi, s, cs}), (std::array<int, 4>{0, 0, 0, 2}));
}

TEST_F(CrtTest, HaltEndsTheProgramWithItsCode) {
    try {
        Halt(1);
        // Reached only if Halt returns; on the headless backend it leaves by throwing ExitRequest.
        FAIL();
    } catch (const ExitRequest& e) {
        EXPECT_EQ(e.code, 1);
    }
}

TEST_F(CrtTest, ConsoleLinesAndTheUnechoedLine) {
    WriteLn("Triplex:" + GraphErrorMsg(grInvalidFont));
    EXPECT_EQ(backend.console(), "Triplex:Font data not valid\n");
    backend.press(keys::Up);
    backend.type("12 x\r7");
    // ReadLn swallows the arrow key and everything up to Enter, but nothing after it, so the '7'
    // is still there for ReadKey. Neither the console line nor the typed text may leave a pixel on
    // the screen.
    ReadLn();
    EXPECT_EQ(ReadKey(), '7');
    EXPECT_TRUE(blank());
}

TEST_F(CrtTest, LineInputEchoesInCellsAndEditsWithBackspace) {
    TextColor(11);
    GotoXY(33, 12);
    backend.type("8\b5.5\r");
    const auto v = ReadLnReal();
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, 5.5);
    // Cells of 8 x 16 pixels: column 33 row 12 starts at (256,176); three cells hold "5.5".
    EXPECT_GT(count(11, 256, 176, 263, 191), 0);
    EXPECT_GT(count(11, 272, 176, 279, 191), 0);
    EXPECT_EQ(count(11, 280, 176, 287, 191), 0);
    // Every pixel of the text colour lies inside the three cells, so the erased 8 and the cursor
    // leave nothing elsewhere.
    EXPECT_EQ(count(11), count(11, 256, 176, 279, 191));
    EXPECT_EQ(WhereX(), 1);
    EXPECT_EQ(WhereY(), 13);
    // Backspace blanks its cell to black, also over a drawn background.
    SetFillStyle(SolidFill, 15);
    Bar(80, 255, 140, 275);
    TextColor(2);
    GotoXY(12, 17);
    backend.type("99\b\b16\r");
    EXPECT_EQ(ReadLnInteger(), 16);
    // Column 12 row 17 starts at (88,256). The two cells cover 16 x 16 pixels, and each must be
    // black or the text colour: none of the white bar may show through where 99 was erased and 16
    // typed.
    EXPECT_EQ(count(0, 88, 256, 103, 271) + count(2, 88, 256, 103, 271), 16 * 16);
    EXPECT_EQ(count(15, 104, 256, 119, 271), 16 * 16); // third cell untouched
}

TEST_F(CrtTest, LineInputIsBoundedAndIgnoresExtendedKeys) {
    GotoXY(12, 17);
    backend.type("1234");
    backend.press(keys::Left);
    backend.type("5678\r");
    // Left adds nothing to the line, and the limit of six characters drops the 7 and the 8.
    EXPECT_EQ(ReadLnInteger(6), 123456);
    // At the end of a row the echo stops at the last column.
    GotoXY(78, 1);
    backend.type("12345\r");
    // The screen has 80 columns, so from column 78 only three characters fit. Those that are not
    // echoed are not part of the number either.
    EXPECT_EQ(ReadLnInteger(), 123);
    // A pending second code of an extended key read before the line is dropped.
    backend.press(keys::Down);
    backend.type("80\r");
    EXPECT_EQ(ReadKey(), 0);
    // Had the scan code 80 stayed pending, it would have entered the line as the letter P and
    // spoilt the number.
    EXPECT_EQ(ReadLnInteger(), 80);
    // Backspace on an empty line does nothing, and an empty line gives no number rather than 0.
    backend.type("\b\b\r");
    EXPECT_EQ(ReadLnInteger(), std::nullopt);
}

TEST(LineNumbers, WholeAndRealNumbersAreParsedStrictly) {
    struct Case {
        const char* text;
        std::optional<long> whole;
        std::optional<double> real;
    };
    // Blanks around a number are allowed, blanks inside it are not. The whole-number limits are
    // those of a 64-bit long: one past the maximum is refused instead of wrapping, though it is
    // still a valid real. Words and hexadecimal, which strtod would accept, are refused too.
    const Case cases[] = {
        {"16", 16, 16.0},
        {"  -5 ", -5, -5.0},
        {"+7", 7, 7.0},
        {"6.8", std::nullopt, 6.8},
        {"1e1", std::nullopt, 10.0},
        {"", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"+-5", std::nullopt, std::nullopt}, // one sign only
        {"-+5", std::nullopt, std::nullopt},
        {"++5", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"-9223372036854775808", std::numeric_limits<long>::min(), -9223372036854775808.0},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {"+.5", std::nullopt, 0.5},
        {"-2.", std::nullopt, -2.0},
        {".", std::nullopt, std::nullopt},
        {"1e+2", std::nullopt, 100.0},
        {"1e-+2", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"5.-3", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.whole) << c.text;
        EXPECT_EQ(parseReal(c.text), c.real) << c.text;
    }
}

} // namespace
} // namespace dos::test

namespace dos::test {
namespace {

// The title's colour sweep, step by step as the title screen runs it, over the two name lines.
TEST_F(CrtTest, TitleSweepPassTakesAboutOneSecondOfEmulatedTime) {
    SetFillStyle(SolidFill, 1);
    Bar(0, 0, 639, 479);
    SetColor(15);
    SetTextStyle(TriplexFont, HorizDir, 4);
    OutTextXY(158, 303, "Студент:   Иванов Иван Иванович");
    OutTextXY(158, 343, "Преподаватель: Петров Петр Петрович");
    // The sweep polls the keyboard 467 x 69 = 32,223 times with no key scripted, so the idle limit
    // has to be out of the way.
    backend.setIdlePollLimit(~0ull);
    const auto start = backend.now();
    for (int column = 160; column <= 626; ++column)
        for (int row = 310; row <= 378; ++row) {
            // Whatever is not background is recoloured, so the white letters end up in colour 2.
            if (GetPixel(column, row) != 1) PutPixel(column, row, 2);
            EXPECT_FALSE(KeyPressed());
        }
    const double seconds = static_cast<double>(backend.now() - start) / 1e9;
    // Spread over 32,223 steps, about one second means roughly 31 microseconds for each step's
    // pixel access and key poll.
    EXPECT_GT(seconds, 0.95);
    EXPECT_LT(seconds, 1.10);
    EXPECT_EQ(count(15, 160, 310, 626, 378), 0);
}

} // namespace
} // namespace dos::test
