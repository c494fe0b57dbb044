/*
 * Runs the two interleaving exercises and tells the caller, through the returned MuxStep, which
 * step comes next. An attempt puts random bits in StreamBits, CombineStreams turns them into
 * ExpectedCode, Entry gathers the student's digits in TypedCode, and the two arrays are compared
 * place by place. The steps also depend on what is already on the screen: Task1 and PromptText
 * draw no header of their own and work below the one an earlier step left.
 */
#include "muxlab/interleave_tasks.h"

#include <string_view>

#include "dos/dos.h"
#include "muxlab/pal_fade.h"
#include "muxlab/part_header.h"
#include "muxlab/shell.h"
#include "muxlab/streams.h"

namespace muxlab {

// Both arrays are indexed from 1 like the digit places on the screen; element 0 is not used.
std::array<std::uint8_t, kCodeLength + 1> ExpectedCode{}, TypedCode{};
// EntryPos is the next place to fill, from 1 to kCodeLength + 1, where the last value means that
// the code is complete.
int EntryPos = 1, MismatchCount = 0;

namespace {

// What sets the two tasks apart: the area cleared first, the combining and the texts, each as the
// task has them.
struct TaskKind {
    int clearLeft, clearRight;
    Combining how;
    std::string_view streams, enterCode, wrong, repeat, notReady;
};
constexpr TaskKind kTask1{10,
                          635,
                          Combining::BitByBit,
                          "Имеем 4 цифровых потока",
                          "Введите кодовую комбинацию,",
                          "Вы ошиблись.",
                          "Нажмите Enter и повторите задачу.",
                          "Если вы еще не готовы, то - Esc"};
constexpr TaskKind kTask2{50,
                          630,
                          Combining::ByBlocks,
                          "имеем 4 цифровых потока",
                          "Введите кодовую комбинацию",
                          "Вы ошиблись",
                          "Нажмите Enter и повторите задачу",
                          "Если вы еще не готовы то Esc"};

// Again and ToDemo are Enter and Esc after a wrong answer; ToPrompt is Esc during the entry
// itself.
enum class Outcome { Right, Again, ToDemo, ToPrompt };

void ClearArea(int x1, int y1, int x2, int y2) {
    dos::SetFillStyle(dos::EmptyFill, Black);
    dos::Bar(x1, y1, x2, y2);
}

// Cells are 15 pixels apart: place 1 starts at x = 55, place 32 at 520, and the cursor after the
// last digit at 535, still inside the frame that ends at 555.
int CellLeft(int p) {
    return 55 + 15 * (p - 1);
}
void ClearCell(int p) {
    // Stops at y = 395, just above the cursor bar, which therefore survives the clearing of a
    // digit.
    ClearArea(CellLeft(p), 353, CellLeft(p) + 13, 395);
}
void Cursor(int colour) {
    dos::SetColor(colour);
    dos::Rectangle(CellLeft(EntryPos), 396, CellLeft(EntryPos) + 15, 398);
}
void MoveCursor(int by) {
    // The old bar has to be painted over before EntryPos changes, because Cursor takes its place
    // from EntryPos.
    Cursor(Black);
    EntryPos += by;
    Cursor(LightBlue);
}

// Keys until Enter with all 32 digits in (true) or Esc (false; the prompt text comes next).
bool Entry() {
    for (;;) {
        ReadCode();
        switch (LastKey) {
        case '0':
        case '1':
            // With all places filled further digits are ignored, which also keeps the index below
            // inside TypedCode.
            if (EntryPos > kCodeLength) break;
            ClearCell(EntryPos);
            dos::SetColor(White);
            dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 3);
            dos::OutTextXY(CellLeft(EntryPos), 365, NumToStr(LastKey - '0'));
            TypedCode[static_cast<std::size_t>(EntryPos)] = static_cast<std::uint8_t>(LastKey - '0');
            MoveCursor(1);
            break;
        case KeyBackspace:
            if (EntryPos == 1) break;
            // The digit stays in TypedCode, but Enter is refused until its place has been typed
            // again.
            ClearCell(EntryPos - 1);
            MoveCursor(-1);
            break;
        case KeyEnter:
            if (EntryPos == kCodeLength + 1) return true;
            break;
        case KeyEsc:
            Tone(200, 500);
            dos::SetColor(LightGrey);
            // PromptText does not clear the area before drawing, so the task has to be wiped here.
            ClearArea(50, 150, 630, 470);
            return false;
        default:
            break;
        }
    }
}

// Waits for Enter or Esc, ignoring every other code.
void WaitEnterOrEsc() {
    do
        ReadCode();
    while (LastKey != KeyEnter && LastKey != KeyEsc);
}

// One attempt: new bits, the entry, the check and its answer.
Outcome RunTask(const TaskKind& task) {
    ClearArea(task.clearLeft, 150, task.clearRight, 470);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::SetColor(White);
    dos::OutTextXY(50, 150, task.streams);
    for (int j = 1; j <= kTaskBits; ++j)
        for (int s = 1; s <= kStreamCount; ++s) {
            const std::uint8_t bit = RandomBit();
            // Streams count from 0 in StreamBits but bits from 1, hence s - 1 beside a plain j.
            StreamBits[s - 1][j] = bit;
            dos::SetColor(kStreamRows[s - 1].colour);
            dos::OutTextXY(50 + 20 * j, 170 + 30 * s, NumToStr(bit));
        }
    // Has to follow the loop above, since it reads the bits just drawn, and precede the check.
    CombineStreams(task.how);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 3);
    dos::SetColor(White);
    dos::OutTextXY(250, 220, task.enterCode);
    dos::OutTextXY(250, 250, "которая получится после");
    dos::OutTextXY(250, 280, "объединения 4 потоков");

    dos::SetColor(Blue);
    dos::Rectangle(50, 350, 555, 400);
    EntryPos = 1;
    MismatchCount = 0;
    Cursor(LightBlue);
    if (!Entry()) return Outcome::ToPrompt;

    MismatchCount = 0;
    // Each comparison adds 0 or 1, so the sum is the number of wrong places.
    for (int i = 1; i <= kCodeLength; ++i)
        MismatchCount += ExpectedCode[static_cast<std::size_t>(i)] != TypedCode[static_cast<std::size_t>(i)];
    if (MismatchCount == 0) {
        ClearArea(50, 350, 555, 400);
        dos::SetColor(LightGreen);
        dos::OutTextXY(50, 350, "Правильно");
        ReadCode();
        return Outcome::Right;
    }
    Tone(1000, 100);
    ClearArea(50, 350, 555, 400);
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::SetColor(LightRed);
    dos::OutTextXY(20, 350, task.wrong);
    dos::SetColor(LightGrey);
    dos::OutTextXY(20, 380, task.repeat);
    dos::OutTextXY(20, 410, task.notReady);
    WaitEnterOrEsc();
    return LastKey == KeyEnter ? Outcome::Again : Outcome::ToDemo;
}

// The task screens' header with the mode label, then a fade-in.
void TaskHeader(std::string_view label) {
    ControlHeader();
    // Drawn in the yellow that ControlHeader sets as its last step.
    dos::OutTextXY(410, 55, label);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    dos::SetColor(LightGrey);
    FadeIn();
}

} // namespace

void CombineStreams(Combining how) {
    for (int s = 1; s <= kStreamCount; ++s)
        for (int j = 1; j <= kTaskBits; ++j) {
            // Bit 2 of stream 3 goes to place 4 * 1 + 3 = 7 bit by bit, but to 8 * 2 + 2 = 18 by
            // blocks.
            const int i = how == Combining::BitByBit ? 4 * (j - 1) + s : 8 * (s - 1) + j;
            ExpectedCode[static_cast<std::size_t>(i)] = StreamBits[s - 1][j];
        }
}

void ControlHeader() {
    FadeOut();
    dos::SetLineStyle(dos::SolidLn, 0, dos::ThickWidth);
    dos::ClearDevice();
    DoubleFrame();
    PrinciplesTitle(70, 300);
    LabelBar(410, 95, "Контроль", LightRed, 410);
    dos::SetColor(Yellow);
}

MuxStep TaskPrompt() {
    TaskHeader("Посимвольно");
    return PromptText();
}

// Separate from TaskPrompt so that Esc during an entry can bring the text back without redrawing
// the header or fading. Enter leads to the first task even when the student came here from the
// second.
MuxStep PromptText() {
    dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
    dos::SetColor(LightGrey);
    dos::OutTextXY(30, 150, "Сейчас вам предлагается решить");
    dos::OutTextXY(30, 190, "2 простые задачи.");
    dos::OutTextXY(30, 230, "Если вы готовы их решить,");
    dos::OutTextXY(30, 270, "нажмите");
    dos::SetColor(LightRed);
    dos::OutTextXY(200, 270, "Enter");
    dos::SetColor(LightGrey);
    dos::OutTextXY(30, 310, "При нажатии");
    dos::SetColor(LightRed);
    dos::OutTextXY(270, 310, "Esc");
    dos::SetColor(LightGrey);
    dos::OutTextXY(30, 350, "вы вернетесь на демонстрацию");
    for (;;) {
        ReadCode();
        switch (LastKey) {
        case KeyEsc:
            return MuxStep::ByteDemo;
        case KeyEnter:
            return MuxStep::Task1;
        case KeyBackspace:
            return MuxStep::Leave;
        default:
            break;
        }
    }
}

MuxStep Task1() {
    switch (RunTask(kTask1)) {
    case Outcome::Right:
        return MuxStep::Task2;
    case Outcome::Again:
        // A retry goes back through the caller, and the new call draws fresh bits.
        return MuxStep::Task1;
    case Outcome::ToDemo:
        return MuxStep::ByteDemo;
    case Outcome::ToPrompt:
        break;
    }
    return MuxStep::PromptText;
}

MuxStep Task2() {
    TaskHeader("Побайтно");
    EntryPos = 1;
    MismatchCount = 0;
    for (;;) {
        // Starts further left than the clearing in RunTask, which begins at x = 50 for this task
        // and would leave the start of the retry messages drawn at x = 20.
        ClearArea(15, 140, 630, 470);
        dos::SetTextStyle(dos::TriplexFont, dos::HorizDir, 4);
        dos::SetColor(LightGrey);
        dos::OutTextXY(50, 150, "Вторая задача");
        // Any code moves on from the title, which RunTask then clears.
        ReadCode();
        switch (RunTask(kTask2)) {
        case Outcome::Right:
            return MuxStep::Leave;
        case Outcome::Again:
            // Leaves only the switch, so the loop shows the title again and starts a new attempt
            // without another header or fade.
            break;
        case Outcome::ToDemo:
            return MuxStep::ByteDemo;
        case Outcome::ToPrompt:
            return MuxStep::PromptText;
        }
    }
}

} // namespace muxlab
