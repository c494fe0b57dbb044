// Tasks 3 and 4 with the time of day fixed, so that each attempt's periods are known: the first
// attempt reseeds at the start time, an attempt after a wrong answer 100 ms later.
#include <cstdint>
#include <string>
#include <vector>

#include "muxlab/shift_tasks.h"
#include "shift_test.h"

namespace muxlab::test {
namespace {

using namespace dos::keys;

TEST(Task3ValuesTest, PeriodsAndAnswers) {
    struct Case {
        int unit, reads, write, read, period;
    };
    // The write period is unit * (reads + 1) and the read period unit * reads. For 5 and 4 that is
    // 25 and 20, and both fit the shift period: 4 * 25 = 5 * 20 = 100.
    const Case cases[] = {{5, 4, 25, 20, 100}, {9, 9, 90, 81, 810}, {1, 3, 4, 3, 12}};
    for (const Case& c : cases) {
        const Task3Values v = Task3ValuesFor(c.unit, c.reads);
        EXPECT_EQ(v.WritePeriod, c.write);
        EXPECT_EQ(v.ReadPeriod, c.read);
        EXPECT_EQ(v.ReadsPerShift, c.reads);
        EXPECT_EQ(v.ShiftPeriod(), c.period);
    }
}

TEST(ShiftCountTest, ShiftsASecondForWritesEveryReadMinusD) {
    struct Case {
        int read, write;
        std::int32_t count;
    };
    // The count is 10^6 * d / (read * write), rounded to the nearest whole number, with d = read -
    // write. For 12 and 9 it is 3000000 / 108 = 27777.8, so 27778.
    const Case cases[] = {
        {12, 11, 7576},
        {12, 9, 27778},
        {48, 45, 1389},
        {84, 83, 143},
        // within 0.002 of a half: 1831.502, 721.501, 166.500
        {42, 39, 1832},
        {66, 63, 722},
        {78, 77, 167},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftCountFor(c.read, c.write), c.count) << c.read << " " << c.write;
    std::int32_t least = INT32_MAX, most = 0;
    // These loops cover the 39 pairs that the range test below allows task 4: 13 read periods with
    // three differences each. The smallest count comes from 84 and 83, the largest from 12 and 9,
    // so no answer needs more than five digits.
    for (int read = 12; read <= 84; read += 6)
        for (int d = 1; d <= 3; ++d) {
            least = std::min(least, ShiftCountFor(read, read - d));
            most = std::max(most, ShiftCountFor(read, read - d));
        }
    EXPECT_EQ(least, 143);
    EXPECT_EQ(most, 27778);
}

TEST(TaskDrawTest, EveryDrawLiesInItsRange) {
    Lab lab;
    for (int i = 0; i < 2000; ++i) {
        // The clock is the seed, so the draws are varied by moving all its fields at once: i = 9
        // gives 9:09:03.17.
        lab.backend.setTimeOfDay({i % 24, i % 60, i * 7 % 60, i * 13 % 100});
        const Task3Values t3 = DrawTask3();
        EXPECT_TRUE(t3.PeriodUnit >= 1 && t3.PeriodUnit <= 9);
        EXPECT_TRUE(t3.ReadsPerShift >= 3 && t3.ReadsPerShift <= 9);
        const Task4Values t4 = DrawTask4();
        EXPECT_TRUE(t4.ReadPeriod >= 12 && t4.ReadPeriod <= 84 && t4.ReadPeriod % 6 == 0);
        EXPECT_TRUE(t4.ReadPeriod - t4.WritePeriod >= 1 && t4.ReadPeriod - t4.WritePeriod <= 3);
    }
}

// The tone counts are exact, and together they must account for every tone played, so a case with
// neither must stay silent.
struct TaskCase {
    const char* name;
    dos::TimeOfDay time;
    std::vector<dos::KeyStroke> keys;
    bool solved;        // or left by Esc
    int wrong, escapes; // tones of 1500 Hz for 100 ms, of 200 Hz for 500 ms
};

// Runs one case on a machine of its own.
void RunTask(const TaskCase& c, TaskEnd (*task)()) {
    SCOPED_TRACE(c.name);
    Lab lab;
    lab.StartGraphics();
    lab.backend.setTimeOfDay(c.time);
    lab.Press(c.keys);
    TaskEnd end{};
    // When the keys run out, the exception skips the assignment to end. The assertion leaves
    // RunTask before that unset value is compared; the caller still goes on to its next case.
    ASSERT_FALSE(UntilScriptEnds([&] { end = task(); })) << "waits for more keys";
    EXPECT_EQ(end, c.solved ? TaskEnd::Solved : TaskEnd::Escaped);
    EXPECT_TRUE(lab.backend.scriptDone());
    int wrong = 0, escapes = 0;
    const std::vector<Played> played = PlayedTones(lab.backend);
    for (const Played& p : played) {
        // The tone's own start time is put into the expected value, so only frequency and length
        // decide.
        if (p == Played{1500, p.at, 100 * dos::kNsPerMs}) ++wrong;
        if (p == Played{200, p.at, 500 * dos::kNsPerMs}) ++escapes;
    }
    EXPECT_EQ(wrong, c.wrong);
    EXPECT_EQ(escapes, c.escapes);
    EXPECT_EQ(played.size(), static_cast<std::size_t>(c.wrong + c.escapes));
    const auto any = [&](int x1, int y1, int x2, int y2, int colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (lab.Pixel(x, y) == colour) return true;
        return false;
    };
    if (c.solved)
        EXPECT_TRUE(any(20, 420, 200, 460, LightGreen)) << "Правильно !";
    else
        EXPECT_FALSE(any(10, 110, 630, 470, LightGrey)) << "the work area is cleared";
}

std::vector<dos::KeyStroke> Keys(std::string_view typed) {
    // The characters are sent as keys one by one, with '\r' as Enter. The cast to an unsigned byte
    // keeps codes above 127 from turning negative.
    std::vector<dos::KeyStroke> out;
    for (char c : typed)
        out.push_back(dos::keys::plain(static_cast<std::uint8_t>(c)));
    return out;
}
std::vector<dos::KeyStroke> operator+(std::vector<dos::KeyStroke> a, const std::vector<dos::KeyStroke>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// At 10:20:30.40 task 3 asks Тз 18, Тсч 16: 8 reads, period 144; at .50 Тз 24, Тсч 20: 5 and 120.
// At 9:04:59.90 it asks 8 and 648, at 9:05:00.00 Тз 40, Тсч 35: 7 and 280.
TEST(ShiftTaskTest, Task3) {
    // The 100 ms tone for a wrong answer moves the clock on and so decides the next attempt's
    // numbers. From t2 it carries over into the next minute, 9:04:59.90 to 9:05:00.00. There the 7
    // that acknowledges the wrong 3 is also the right first answer of the new attempt. In the
    // fourth digit case 144 stands after the ignored 9, two Backspaces leave 1, and 44 completes
    // it again; had the 9 been stored, the entry would end as 1444.
    const dos::TimeOfDay t1{10, 20, 30, 40}, t2{9, 4, 59, 90};
    const TaskCase cases[] = {
        {"both right", t1, Keys("8\r\r144\ra"), true, 0, 0},
        {"0, a second digit and Enter with none are not taken", t1,
         Keys("\r0\r8") + std::vector{Backspace} + Keys("\r89\r\r0\r") + std::vector{Backspace} +
             Keys("1444\ra"),
         true, 0, 0},
        {"the line after the first answer takes anything up to Enter", t1,
         Keys("8\rxyz123") + std::vector{Up} + Keys("\r144\ra"), true, 0, 0},
        {"first wrong, the key that acknowledges is typed into the new attempt", t2, Keys("3\r7\r\r280\ra"),
         true, 1, 0},
        {"second wrong, then the new attempt", t1, Keys("8\r\r145\r5\r\r120\ra"), true, 1, 0},
        {"a fourth digit is ignored, Backspace removes the last one", t1,
         Keys("8\r\r1449") + std::vector{Backspace, Backspace} + Keys("44\ra"), true, 0, 0},
        {"Esc in the first entry", t1, Keys("8") + std::vector{Esc}, false, 0, 1},
        {"Esc in the second entry", t1, Keys("8\r\r14") + std::vector{Esc}, false, 0, 1},
        {"Esc acknowledging a wrong answer leaves the new attempt", t1, Keys("9\r") + std::vector{Esc}, false,
         1, 1},
        {"Enter acknowledging a wrong answer does nothing", t1, Keys("9\r\r5\r\r120\ra"), true, 1, 0},
    };
    for (const TaskCase& c : cases)
        RunTask(c, Task3);
}

TEST_F(ShiftTest, Task3SecondQuestionUnderTheFirstAnswer) {
    backend.setTimeOfDay({10, 20, 30, 40});
    // The script stops after two digits of the second answer, so the picture is taken in the
    // middle of the entry, with the first answer's line still on the screen.
    backend.type("8\r\r14");
    EXPECT_TRUE(UntilScriptEnds([] { Task3(); }));
    Snap("shift_task3_period");
    EXPECT_TRUE(Any(20, 420, 300, 460, LightGreen)) << "Правильно !";
    EXPECT_TRUE(Any(320, 420, 500, 460, White)) << "А период ?";
    EXPECT_TRUE(Any(530, 421, 569, 459, White)) << "two digits";
    EXPECT_FALSE(Any(571, 421, 599, 459, White)) << "no third";
    EXPECT_EQ(Pixel(520, 440), Blue);
}

// At 10:20:30.40 task 4 asks Тз 21, Тсч 24: 5952 shifts a second (not the 4630 of 10^6 d / (R (R + d)));
// at .50 Тз 34, Тсч 36: 1634. At 11:00:02.36 Тз 83, Тсч 84: 143.
TEST(ShiftTaskTest, Task4) {
    // In the sixth digit case the entry stops at 14300, so two Backspaces leave 143, the right
    // answer; had the 9 been taken, 1430 would remain. In the 16-bit case the wrong tone is
    // followed by a new attempt, which Esc then leaves, hence one tone of each kind.
    const dos::TimeOfDay t1{10, 20, 30, 40}, t2{11, 0, 2, 36};
    const TaskCase cases[] = {
        {"right", t1, Keys("5952\ra"), true, 0, 0},
        {"wrong, the key that acknowledges is typed into the new attempt", t1, Keys("4630\r1634\ra"), true, 1,
         0},
        {"five digits have no 16-bit wrap: 143 + 65536 is wrong", t2, Keys("65679\r") + std::vector{Esc},
         false, 1, 1},
        {"a sixth digit is ignored, Backspace removes the last one shown", t2,
         Keys("143009") + std::vector{Backspace, Backspace} + Keys("\ra"), true, 0, 0},
        {"0 and 00 cannot be submitted", t2,
         Keys("0\r0\r") + std::vector{Backspace, Backspace} + Keys("143\ra"), true, 0, 0},
        {"Esc in the entry", t2, Keys("14") + std::vector{Esc}, false, 0, 1},
    };
    for (const TaskCase& c : cases)
        RunTask(c, Task4);
}

} // namespace
} // namespace muxlab::test
