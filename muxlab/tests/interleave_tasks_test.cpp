// The interleaving tasks and their prompt: the codes they expect, the entry, the answers, the ways
// back, the fades, and the keys that pass from one wait to the next.
#include <string>
#include <utility>
#include <vector>

#include "mux_test.h"
#include "muxlab/interleave_tasks.h"
#include "muxlab/streams.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;
using Keys = std::vector<dos::KeyStroke>;

// The code of a task whose bits are the next 32 of `r`, drawn bit j of streams 1 to 4 in turn.
std::string Answer(dos::RunTimeRandom& r, Combining how) {
    // Both indices run from 1, so row 0 and column 0 stay unused. The draws go bit by bit across
    // the four streams whatever `how` is, because only the reading order differs between the
    // tasks. Each call moves `r` on by exactly 32 bits, so calling it again gives the code of the
    // next task or attempt.
    int bits[9][5] = {};
    for (int j = 1; j <= 8; ++j)
        for (int s = 1; s <= 4; ++s)
            bits[j][s] = r.Bit();
    std::string code;
    // The outer index is the bit for BitByBit and the stream for ByBlocks, which gives 8 x 4 or 4
    // x 8, 32 digits either way. The 5th digit, for example, is bit 2 of stream 1 bit by bit, but
    // bit 5 of stream 1 by blocks.
    for (int a = 1; a <= (how == Combining::BitByBit ? 8 : 4); ++a)
        for (int b = 1; b <= (how == Combining::BitByBit ? 4 : 8); ++b)
            code += static_cast<char>('0' + (how == Combining::BitByBit ? bits[a][b] : bits[b][a]));
    return code;
}

// Pixels of a line of light-grey text, Triplex size 4, at (x, y), on a screen of its own.
int TextPixels(const char* text, int x, int y) {
    // The text is drawn on a separate blank screen, so every light-grey pixel of the frame belongs
    // to it. A test that counts the same number in a region of the program's screen knows that the
    // line stands there with no other light-grey pixels beside it.
    dos::HeadlessBackend b;
    dos::Machine m(b);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::SetColor(LightGrey);
    dos::OutTextXY(x, y, text);
    int n = 0;
    for (std::uint8_t c : b.frame())
        n += c == LightGrey;
    return n;
}

// The tones other than the demonstrations' 500 Hz ticks: frequency and length in ms.
std::vector<std::pair<unsigned, std::uint64_t>> Beeps(const dos::HeadlessBackend& b) {
    std::vector<std::pair<unsigned, std::uint64_t>> beeps;
    const auto& t = b.tones();
    // A tone lasts until the next entry of the list, which may be the 0 Hz that switches it off.
    // The last entry has no successor and is left out. Writing `i + 1 < size` also keeps an empty
    // list from wrapping the unsigned size around.
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].hz != 0 && t[i].hz != 500) beeps.emplace_back(t[i].hz, (t[i + 1].at - t[i].at) / 1'000'000);
    return beeps;
}

// `at` counts from 0 and must lie inside the code: Flipped(a, 17) changes the 18th digit. The code
// is taken by value, so the caller's string keeps the right answer.
std::string Flipped(std::string code, std::size_t at) {
    code[at] = code[at] == '0' ? '1' : '0';
    return code;
}

// Both corners are included in the count.
int CountIn(const Lab& lab, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += lab.Pixel(x, y) == colour;
    return n;
}
// "Правильно" in the entry box; "Вы ошиблись" over it.
bool ShowsRight(const Lab& lab) {
    return CountIn(lab, LightGreen, 50, 350, 555, 400) > 0;
}
bool ShowsWrong(const Lab& lab) {
    return CountIn(lab, LightRed, 20, 350, 300, 378) > 0;
}

// The first column of the four streams reads 1, 0, 1, 0 and the second 0, 1, 1, 0, so the
// bit-by-bit code starts 10100110. The code by blocks is simply the four strings one after
// another.
TEST(CombineStreamsTest, BitByBitAndByBlocks) {
    const char* streams[4] = {"10110010", "01100110", "11110000", "00001111"};
    struct Case {
        Combining how;
        std::string code;
    };
    for (const Case& c : {Case{Combining::BitByBit, "10100110111010100001010111010001"},
                          Case{Combining::ByBlocks, "10110010011001101111000000001111"}}) {
        // Streams are numbered from 0 in StreamBits but their bits from 1, hence the `j - 1` into
        // the string. ExpectedCode is read from 1 as well.
        for (int s = 0; s < 4; ++s)
            for (int j = 1; j <= 8; ++j)
                StreamBits[s][j] = static_cast<std::uint8_t>(streams[s][j - 1] - '0');
        CombineStreams(c.how);
        std::string code;
        for (int i = 1; i <= 32; ++i)
            code += static_cast<char>('0' + ExpectedCode[i]);
        EXPECT_EQ(code, c.code);
    }
}

// The practical's parts 1 and 2 from the menu, both demonstrations left at their first frame: 8
// bits drawn before the prompt.
class TaskTest : public MuxTest {
  protected:
    // The first Enter passes the menu's frame and the other two leave the demonstrations, so the
    // script stops at the prompt. Each demonstration has by then drawn one column of 4 bits.
    // Skipping those 8 bits puts `random` where the program's generator stands when task 1 draws
    // its own.
    TaskTest() {
        StartGraphics();
        Press({Enter, Enter, Enter});
        for (int i = 0; i < 8; ++i)
            random.Bit();
    }

    // MuxPart until it returns (true) or waits for a key the script does not hold (false).
    bool Run() {
        // With the script used up, the limit turns an endless wait for a key into ScriptEnded. A
        // false result therefore means that the screen and the globals are as they were at that
        // wait.
        backend.setIdlePollLimit(1000);
        try {
            MuxPart();
        } catch (const dos::ScriptEnded&) {
            return false;
        }
        return true;
    }
    void Type(const std::string& digits) { backend.type(digits); }

    int Count(int colour, int x1, int y1, int x2, int y2) const {
        return CountIn(*this, colour, x1, y1, x2, y2);
    }
    std::vector<std::uint8_t> Region(int x1, int y1, int x2, int y2) const {
        std::vector<std::uint8_t> r;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                r.push_back(static_cast<std::uint8_t>(Pixel(x, y)));
        return r;
    }
    // The part of the header that names the way of combining, kept as pixels so that two moments
    // can be compared.
    std::vector<std::uint8_t> Label() const { return Region(405, 55, 630, 95); }

    // A copy of the program's generator as it stands after the demonstrations.
    dos::RunTimeRandom random;
};

TEST_F(TaskTest, EntryKeysAndTheCheck) {
    // One code serves all the cases: each runs in a new Lab that goes through the same keys to the
    // prompt, and so must draw the same bits.
    const std::string a = Answer(random, Combining::BitByBit);
    const std::string a31 = a.substr(0, 31);
    struct Case {
        const char* what;
        std::string before;
        Keys edit;
        std::string after;
        int entryPos;
        int result; // 1 right, -1 wrong, 0 still typing
    };
    // `entryPos` is the number of the next cell to fill, counted from 1: 32 after 31 digits and 33
    // when the row is full. Enter does nothing before that, and a 33rd digit is dropped, so the
    // check that follows still finds the right code. In the case of five 1s the sixth Backspace
    // finds an empty row. In "a digit replaced in place" the tenth digit is removed and
    // `a.substr(9)` types from the tenth on.
    const Case cases[] = {
        {"the right code", a, {Enter}, "", 33, 1},
        {"31 digits and Enter", a31, {Enter}, "", 32, 0},
        {"a 33rd digit", a, {}, "0", 33, 0},
        {"a 33rd digit, then Enter", a, {}, "1\r", 33, 1},
        {"Backspace with nothing typed", "", {Backspace, Backspace}, a + "\r", 33, 1},
        {"Backspace and retyping",
         "11111",
         {Backspace, Backspace, Backspace, Backspace, Backspace, Backspace},
         a + "\r",
         33,
         1},
        {"a digit replaced in place", a.substr(0, 10), {Backspace}, a.substr(9) + "\r", 33, 1},
        {"other keys are ignored",
         a.substr(0, 4),
         {Up, Left, Space, plain('x'), plain('2'), Delete, F1},
         a.substr(4) + "\r",
         33,
         1},
        {"one wrong digit", Flipped(a, 17), {Enter}, "", 33, -1},
        {"the last digit wrong", Flipped(a, 31), {Enter}, "", 33, -1},
        {"the wrong digit mended", Flipped(a, 31), {Backspace}, a.substr(31) + "\r", 33, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lab lab;
        lab.StartGraphics();
        lab.Press({Enter, Enter, Enter, Enter});
        lab.backend.type(c.before);
        lab.Press(c.edit);
        lab.backend.type(c.after);
        lab.backend.setIdlePollLimit(100);
        // No case lets MuxPart return: it waits for more digits, for the key after a right answer,
        // or for Enter or Esc after a wrong one. The checks below see the state at that wait.
        EXPECT_THROW(MuxPart(), dos::ScriptEnded);
        EXPECT_EQ(EntryPos, c.entryPos);
        EXPECT_EQ(ShowsRight(lab), c.result == 1);
        EXPECT_EQ(ShowsWrong(lab), c.result == -1);
        // Both wrong codes differ from `a` in a single digit, so exactly one mismatch is counted.
        if (c.result == -1) {
            EXPECT_EQ(MismatchCount, 1);
        }
        // The whole frames are compared, so an ignored Enter or an extra digit must leave no
        // trace, not even in the cursor.
        if (c.result == 0) {
            // The digits typed so far, in their cells; the cursor under the next cell to fill.
            Lab ref;
            ref.StartGraphics();
            ref.Press({Enter, Enter, Enter, Enter});
            ref.backend.type(a.substr(0, static_cast<std::size_t>(c.entryPos - 1)));
            ref.backend.setIdlePollLimit(100);
            EXPECT_THROW(MuxPart(), dos::ScriptEnded);
            EXPECT_EQ(lab.backend.frame(), ref.backend.frame());
        }
    }
}

// The cursor is a hollow box 16 pixels wide and 3 high: rows 396 and 398 are full, and row 397 has
// its two ends only. It moves 15 pixels a digit, from 55 to 70 with nothing typed and from 535 to
// 550 after 32 digits. Scanning the whole width of the row also shows that no earlier cursor is
// left behind.
TEST_F(TaskTest, TheCursorSitsUnderTheNextCellToFill) {
    const std::string a = Answer(random, Combining::BitByBit);
    for (int typed : {0, 1, 2, 31, 32}) {
        SCOPED_TRACE(typed);
        Lab lab;
        lab.StartGraphics();
        lab.Press({Enter, Enter, Enter, Enter});
        lab.backend.type(a.substr(0, static_cast<std::size_t>(typed)));
        lab.backend.setIdlePollLimit(100);
        EXPECT_THROW(MuxPart(), dos::ScriptEnded);
        const int left = 55 + 15 * typed;
        for (int y = 396; y <= 398; ++y)
            for (int x = 51; x <= 554; ++x)
                EXPECT_EQ(lab.Pixel(x, y) == LightBlue,
                          x >= left && x <= left + 15 && (y != 397 || x == left || x == left + 15))
                    << x << "," << y;
    }
}

TEST_F(TaskTest, BothTasksRightLeaveForPartsThreeAndFour) {
    // The codes must be taken in the order in which the program draws them, since both come from
    // the one running generator.
    const std::string a1 = Answer(random, Combining::BitByBit);
    const std::string a2 = Answer(random, Combining::ByBlocks);
    Press({Enter});
    // The space after Enter ends the wait at "Правильно"; the one before `a2` ends the wait at
    // "Вторая задача".
    Type(a1 + "\r ");
    Type(" " + a2 + "\r ");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(backend.scriptDone());
    EXPECT_FALSE(LeftToMenu);
    // Fades: the two demonstrations, the prompt and task 2; task 1 is drawn over the prompt.
    EXPECT_EQ(backend.retraces().size(), 8u * 33);
}

TEST_F(TaskTest, AWrongAnswerBeepsAndWaitsForEnterOrEsc) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    // After a wrong answer to task 1 the same task draws 32 new bits, so the next code is again
    // one bit by bit. Were it equal to the first, the test could not tell new bits from old ones,
    // hence the ASSERT_NE.
    const std::string next = Answer(random, Combining::BitByBit);
    ASSERT_NE(a1, next);
    Press({Enter});
    Type(Flipped(a1, 0) + "\r");
    std::uint64_t doneAt = 0;
    // The handler runs when the first keys are used up and the program waits under the wrong
    // answer. The keys it adds carry the same run on.
    backend.onScriptDone = [&] {
        doneAt = backend.now();
        EXPECT_TRUE(ShowsWrong(*this));
        // Neither these keys nor the digits of the next task do anything; Enter brings new bits.
        Press({plain('x'), Up, Space, Backspace, plain('1'), F10});
        Press({Enter});
        Type(next + "\r");
    };
    EXPECT_FALSE(Run());
    EXPECT_TRUE(ShowsRight(*this));
    using Beep = std::pair<unsigned, std::uint64_t>;
    // The list holds the one beep of the wrong answer, so neither the ignored keys nor the right
    // answer after them makes a sound.
    EXPECT_EQ(Beeps(backend), (std::vector<Beep>{{1000, 100}}));
    EXPECT_GT(doneAt, 0u);
}

TEST_F(TaskTest, EscAfterAWrongAnswerGoesBackToTheSecondDemonstration) {
    for (int task = 1; task <= 2; ++task) {
        SCOPED_TRACE(task);
        Lab lab;
        lab.StartGraphics();
        lab.Press({Enter, Enter, Enter, Enter});
        // A copy, because `random` must still stand at task 1 when the second round of the loop
        // begins.
        dos::RunTimeRandom r = random;
        const std::string t1 = Answer(r, Combining::BitByBit), t2 = Answer(r, Combining::ByBlocks);
        if (task == 1) {
            lab.backend.type(Flipped(t1, 3) + "\r");
        } else {
            // Task 2 is reached only through a right answer to task 1; the two spaces pass
            // "Правильно" and "Вторая задача".
            lab.backend.type(t1 + "\r  " + Flipped(t2, 30) + "\r");
        }
        // Esc: the second demonstration; its Esc the first, whose Esc goes back to the menu.
        lab.Press({Esc, Esc, Esc});
        EXPECT_EQ(Lab::ExitCodeOf(MuxPart), std::nullopt);
        EXPECT_TRUE(LeftToMenu);
        // Every screen that fades takes 66 retraces, 33 out and 33 in. Task 1 gives five such
        // screens: the two demonstrations, the prompt, then the second and the first demonstration
        // again, 10 fades in all. Task 2's header adds two more.
        EXPECT_EQ(lab.backend.retraces().size(), (task == 1 ? 10u : 12u) * 33);
    }
}

TEST_F(TaskTest, WrongInTaskTwoAndEnterAsksTaskTwoAgain) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    const std::string a2 = Answer(random, Combining::ByBlocks);
    const std::string again = Answer(random, Combining::ByBlocks);
    Press({Enter});
    // The first Enter has the code checked and the second asks for a new attempt. Task 1 is not
    // repeated, so `again` is the third set of 32 bits, read by blocks.
    Type(a1 + "\r  " + Flipped(a2, 8) + "\r\r");
    backend.onScriptDone = [&] {
        // "Вторая задача" again, without a new header.
        EXPECT_EQ(Count(LightGrey, 50, 150, 630, 190), TextPixels("Вторая задача", 50, 150));
        Type(" " + again + "\r ");
    };
    EXPECT_TRUE(Run());
    EXPECT_EQ(backend.retraces().size(), 8u * 33);
}

TEST_F(TaskTest, EscInTheEntryBeepsAndGoesBackToThePromptUnderTheHeaderAsItIs) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    // All 32 bits of task 2 are drawn before its entry begins. They must be taken from `random`
    // though only five digits are typed, or `third` would not match.
    const std::string a2 = Answer(random, Combining::ByBlocks);
    const std::string third = Answer(random, Combining::BitByBit);
    Press({Enter});
    Type(a1 + "\r  " + a2.substr(0, 5));
    Press({Esc});
    std::vector<std::uint8_t> byBlocks;
    std::size_t fades = 0;
    backend.onScriptDone = [&] {
        // The label and the number of retraces are noted at the prompt, after Esc, to show that
        // starting task 1 from here changes neither.
        byBlocks = Label();
        fades = backend.retraces().size();
        EXPECT_EQ(Count(LightGrey, 30, 150, 630, 190), TextPixels("Сейчас вам предлагается решить", 30, 150))
            << "the prompt text";
        // Enter starts task 1, under the header of task 2.
        Press({Enter});
        Type(third + "\r");
    };
    EXPECT_FALSE(Run());
    EXPECT_TRUE(ShowsRight(*this));
    EXPECT_EQ(Label(), byBlocks) << "the header still reads \"Побайтно\"";
    EXPECT_EQ(backend.retraces().size(), fades) << "no fade after Esc";
    using Beep = std::pair<unsigned, std::uint64_t>;
    EXPECT_EQ(Beeps(backend), (std::vector<Beep>{{200, 500}}));
}

TEST_F(TaskTest, AnExtendedKeysSecondCodePassesTheNextAnyKeyWait) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    const std::string a2 = Answer(random, Combining::ByBlocks);
    // Right after "Правильно": its 0 ends that wait, its 77 the wait at "Вторая задача".
    Press({Enter});
    Type(a1 + "\r");
    Press({Right});
    Type(a2 + "\r");
    // Down gives the codes 0 and 80. The 0 ends the wait after the second right answer and MuxPart
    // returns with the 80 still unread.
    Press({Down});
    EXPECT_TRUE(Run());
    EXPECT_FALSE(LeftToMenu);
    // The second code of the last key waits for parts 3 and 4.
    EXPECT_TRUE(dos::KeyPressed());
    EXPECT_EQ(dos::ReadKey(), 80);
}

TEST_F(TaskTest, FadesOnlyAroundThePromptAndTaskTwoHeaders) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    auto at = [](const std::vector<std::uint8_t>& f, int x, int y) {
        return f[static_cast<std::size_t>(y) * 640 + x];
    };
    std::vector<std::vector<std::uint8_t>> atFadeInEnd;
    std::size_t waits = 0;
    backend.onRetrace = [&] {
        // A fade-out and a fade-in take 33 retraces each, so every 66th one is the end of a
        // fade-in. The frames kept are numbered from 0: the demonstrations are 0 and 1, the prompt
        // is 2 and task 2 is 3.
        if (++waits % 66 == 0) atFadeInEnd.push_back(backend.frame());
    };
    Press({Enter});
    Type(a1 + "\r ");
    EXPECT_FALSE(Run());
    ASSERT_EQ(atFadeInEnd.size(), 4u) << "two demonstrations, the prompt and task 2";
    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        const auto& f = atFadeInEnd[static_cast<std::size_t>(k)];
        EXPECT_EQ(at(f, 420, 30), Magenta);
        int label = 0, below = 0;
        for (int y = 55; y <= 95; ++y)
            for (int x = 410; x <= 630; ++x)
                label += at(f, x, y) == Yellow;
        for (int y = 110; y <= 470; ++y)
            for (int x = 10; x <= 630; ++x)
                below += at(f, x, y) != Black;
        EXPECT_GT(label, 0) << "the label is drawn before the fade-in";
        EXPECT_EQ(below, 0) << "the rest after";
    }
}

// The program's own expected code as a string, which holds only until the next task fills
// ExpectedCode again.
std::string Expected() {
    std::string code;
    for (int i = 1; i <= 32; ++i)
        code += static_cast<char>('0' + ExpectedCode[static_cast<std::size_t>(i)]);
    return code;
}

// At 20 ms a frame a column of the first demonstration takes about 1.5 s (75 x 20 + 1 ms), and one
// of the second 861 ms, with a further second before the ninth. The 3 and 10 columns of 4 bits
// make the 52 bits. A change to the timing or to the number of draws gives other codes here.
TEST(TaskScriptTest, TheCodesOfARunWithKeysAtFixedTimes) {
    // Enter at 5 s in the first demonstration and at 15 s in the second: 3 and 10 columns drawn,
    // 52 random bits before those of task 1.
    const std::string task1 = "11111010010111110011110011111001", task2 = "01001010110001010011011100010000";
    struct Case {
        std::string typed;
        bool right;
    };
    for (const Case& c : {Case{task1, true}, Case{Flipped(task1, 20), false}}) {
        Lab lab;
        lab.StartGraphics();
        lab.Press({Enter});
        lab.backend.pressAt(5'000'000'000, Enter);
        lab.backend.pressAt(15'000'000'000, Enter);
        lab.Press({Enter});
        lab.backend.type(c.typed + "\r");
        lab.backend.setIdlePollLimit(100);
        std::string expected1;
        // No count can be -1, so the check below fails if the handler never ran.
        int mismatches = -1;
        lab.backend.onScriptDone = [&] {
            // Both values are read here, at the wait after the check, because task 2 sets them
            // anew when the right answer lets the run go on.
            expected1 = Expected();
            mismatches = MismatchCount;
            if (c.right) lab.backend.type("  " + task2 + "\r ");
        };
        bool returned = false;
        try {
            MuxPart();
            returned = true;
        } catch (const dos::ScriptEnded&) {
        }
        EXPECT_EQ(returned, c.right);
        EXPECT_EQ(expected1, task1);
        EXPECT_EQ(mismatches, c.right ? 0 : 1);
        if (c.right) {
            EXPECT_EQ(Expected(), task2);
        }
        if (c.right) {
            EXPECT_EQ(MismatchCount, 0);
        }
    }
}

TEST_F(TaskTest, Snapshots) {
    const std::string a1 = Answer(random, Combining::BitByBit);
    const std::string a2 = Answer(random, Combining::ByBlocks);
    // Each handler runs at a wait for a key: it takes the picture, queues the keys that lead to
    // the next screen and puts the next handler in its place. The first 12 digits of `a1` are
    // typed apart from the other 20 so that one picture shows a half-filled row.
    backend.onScriptDone = [&] {
        backend.snapshot("muxlab_task_prompt");
        Press({Enter});
        Type(a1.substr(0, 12));
        backend.onScriptDone = [&] {
            backend.snapshot("muxlab_task1_entry");
            Type(a1.substr(12));
            Press({Enter});
            backend.onScriptDone = [&] {
                backend.snapshot("muxlab_task1_right");
                Press({Space, Space});
                backend.onScriptDone = [&] {
                    backend.snapshot("muxlab_task2");
                    Type(Flipped(a2, 5));
                    Press({Enter});
                    backend.onScriptDone = [&] { backend.snapshot("muxlab_task2_wrong"); };
                };
            };
        };
    };
    // The run ends at the wait under the wrong answer to task 2, whose sixth digit was flipped.
    EXPECT_FALSE(Run());
    EXPECT_TRUE(ShowsWrong(*this));
}

} // namespace
} // namespace muxlab::test
