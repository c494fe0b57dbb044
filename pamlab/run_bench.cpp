/*
 * Runs the lab exercise as a dialogue of typed codes. RunBench starts the graphics, draws the
 * bench and computes the source signals, then hands each code to CarryOut, which changes wires,
 * shows a view or spectrum and usually writes a prompt naming the next code. The order of the
 * exercise lives only in those prompts: no code checks which codes came before it. The routines
 * share the model, the trace offsets, and the last keys in ControlKey and Answer, which decide
 * whether a view is repeated or left.
 */
#include "pamlab/run_bench.h"

#include "dos/dos.h"
#include "pamlab/analyser_screen.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/entries.h"
#include "pamlab/sample_rate_entry.h"
#include "pamlab/scope_screen.h"
#include "pamlab/trace_controls.h"
#include "pamlab/trace_views.h"

namespace pamlab {

std::int16_t ConnectionCode = 0;

namespace {

// Prompt lines in the current colour.
void Prompt(int x, const char* first, const char* second = nullptr) {
    // The colour is the caller's: ClearPromptBar leaves black, so a prompt in another colour needs
    // its SetColor after that call and before this one.
    dos::OutTextXY(x, 5, first);
    if (second) dos::OutTextXY(x, 20, second);
}

// Dropping the first corner leaves the segment between the first two corners of 2-7 untouched.
void DrawHorizontalOf27(int colour) {
    DrawCourse(WireCourse(Wire::W2_7).subspan(1), colour);
}

void Code57() {
    DrawWire(Wire::W5_7, White);
    BlackenPromptBar();
    SamplingPulseView();
    // On "y" the new Fd is already stored and the pulse step recomputed when this returns, so the
    // view only has to be drawn again. Keys other than "y" and "n" repeat the question inside
    // AskedForNewRate.
    while (AskedForNewRate(AskSampleRate))
        SamplingPulseView();
    ClearPromptBar();
    Prompt(25, "Отсоедините осциллограф.Для этого введите 75");
}

void Code75() {
    DetachScope();
    ClearPromptBar();
    Prompt(20, "Снимите осциллограмму на выходе имитатора речевого сигнала (ИРС). ", "Для этого введите 16");
}

void Code16() {
    DrawWire(Wire::W1_6, White);
    SpeechView();
    // The hint that code 27 writes at (450, 260) lies in this box and would otherwise stay on the
    // screen.
    FillBox(440, 220, dos::GetMaxX(), 320, Black);
    ClearPromptBar();
    Prompt(20, "Снимите осциллограммы на входе и выходе фильтра-ограничителя спектра.",
           "Для этого введите 1627 или 2716. ");
    ClearCodeBox();
    // Keeps the offset the speech trace was left at, because TraceShift goes on to serve the
    // movable trace. Code 36 needs the kept value to find the speech trace again; an offset of 3
    // means 30 pixels down.
    FixedShift = TraceShift;
}

// Codes 61 and 72: the scope detached and the wire to its input erased.
void Disconnect(Wire wire) {
    DetachScope();
    DrawWire(wire, Black);
    BlackenPromptBar();
}

void Code27() {
    // Erasing comes before drawing, so that any pixel the two courses share ends up white.
    DrawWire(Wire::W1_6, Black);
    DrawWire(Wire::W2_7, White);
    BlackenPromptBar();
    ShowScopeScreen();
    DrawScopeGrid();
    FilteredView();
    // Leaving a view by another key skips the prompt for the next step and goes straight back to
    // code entry, with the wires left as drawn. Codes 1627, 2736 and 2746 keep the same rule.
    if (ControlKey != KeyEnter) return;
    dos::SetColor(LightCyan);
    Prompt(20, "Подключите вход осциллографа \"Y1\"на выход АИМ- модулятора.");
    dos::OutTextXY(450, 260, "Для этого введите 3627 или 2736.");
    ClearCodeBox();
}

void Code1627() {
    DrawWire(Wire::W1_6, White);
    DrawWire(Wire::W2_7, White);
    ShowScopeScreen();
    DrawScopeGrid();
    FilterComparisonView();
    if (ControlKey != KeyEnter) return;
    ClearCodeBox();
    ClearPromptBar();
    Prompt(20, "Снимите осциллограмму на выходе АИМ-модулятора.", "Для этого введите 2736 или 3627.");
}

// Runs before every showing of the sample view. Clearing the bar first also removes what the Fd
// question left there when Code2736 loops after "y".
void StartSampleView() {
    ClearPromptBar();
    ShowScopeScreen();
    DrawScopeGrid();
    DrawFilteredTrace();
}

void Code2736() {
    ClearPromptBar();
    DrawHorizontalOf27(Black);
    DrawWire(Wire::W1_6, Black);
    DrawWire(Wire::W2_7, White);
    DrawWire(Wire::W3_6, White);
    // The view and its keys; Enter leads to the Fd question, whose "y" shows the view again.
    do {
        StartSampleView();
        SampleView();
        if (ControlKey != KeyEnter) return;
    } while (AskedForNewRate(AskSampleRate));
    ClearPromptBar();
    Prompt(20, "Отключите вход \"Y1\" осциллографа от АИМ-модулятора и переключите ",
           "его на выход усилителя.Для этого введите 2746 или 4627.");
    ClearCodeBox();
}

// The filtered trace in brown over the erased speech trace, the grid and the zero lines.
void ShowSamplesOverSpeech() {
    DrawBrownFilteredTrace();
    DrawScopeGrid();
    DrawZeroLines(ZeroLineRight());
}

void Code36() {
    // Erases by drawing the same trace in the screen's grey, which works only at the offset it was
    // drawn with. The grid and zero lines follow because the grey line cuts through them.
    DrawSpeechTrace(FixedShift, LightGrey);
    ShowSamplesOverSpeech();
    for (;;) {
        SampleView();
        // Here Enter ends the code without a prompt, and any other key wipes the screen and shows
        // the view again; in Code2736 another key leaves instead.
        if (ControlKey == KeyEnter) return;
        ShowScopeScreen();
        DrawScopeGrid();
        DrawZeroLines(ZeroLineRight());
    }
}

void Code2746() {
    // Must precede the drawing of 4-6: the erased part starts at (102,215), a corner both courses
    // have, and the white wire restores what they share.
    DrawCourse(LowerCourse(Wire::W3_6), Black);
    DrawWire(Wire::W4_6, White);
    DrawWire(Wire::W2_7, White);
    BlackenPromptBar();
    do {
        StartReceiverView();
        ReceiverView();
        if (ControlKey != KeyEnter) return;
    } while (AskedForNewRate(AskSampleRate));
    ClearPromptBar();
    dos::SetColor(Red);
    Prompt(20, "Отключите осциллограф.Для этого введите 7264 или 6472");
    ClearCodeBox();
}

void Code7264() {
    DrawWire(Wire::W4_6, Black);
    DrawWire(Wire::W2_7, Black);
    DetachScope();
    ClearPromptBar();
    Prompt(20, "Подключите к выходу ИРС анализатор спектра.", "Для этого введите 18.");
}

// Codes 18 and 28: the source spectrum at a point of the filter.
void SourceSpectrum(Wire wire, int first, const char* prompt) {
    DrawWire(wire, White);
    ShowAnalyserScreen();
    ClearPromptBar();
    DrawLineSpectrum(first);
    Prompt(55, prompt);
}

void Code38() {
    DrawWire(Wire::W3_8, White);
    ShowAnalyserScreen();
    ClearPromptBar();
    for (;;) {
        DrawPamSpectrum();
        // The question only stores the new Fd; DrawPamSpectrum recomputes the harmonic step from
        // it at its start. The old spectrum has to be cleared first, since its carriers stand at
        // other places.
        if (!AskedForNewRate(AskSampleRateOnly)) break;
        ClearAnalyserScreen();
        ShowAnalyserScreen();
    }
    ClearPromptBar();
    dos::SetColor(Red);
    Prompt(65, "Отключите анализатор.Для этого введите 83.");
}

void Code48() {
    DrawWire(Wire::W4_8, White);
    for (;;) {
        ShowAnalyserScreen();
        ClearPromptBar();
        DrawReceiverSpectrum();
        // Asked directly, not through AskedForNewRate, so a key other than "y" or "n" draws the
        // spectrum again over the present one before the question returns. Only "y" clears the
        // screen first.
        AskSampleRateOnly();
        if (Answer == 'n') break;
        if (Answer == 'y') ClearAnalyserScreen();
    }
    ClearPromptBar();
    ClearCodeBox();
    Prompt(55, "Если работа закончена,отключите анализатор(введите 84).");
}

// Code 84's end question; false for "R".
bool Code84() {
    DrawWire(Wire::W4_8, Black);
    ClearPromptBar();
    ClearAnalyserScreen();
    Prompt(55, "Для повторного выполнения введите R.Для выхода из", "программы введите заглавное O.");
    const std::uint8_t key = dos::ReadKey();
    if (key == 'O') dos::Halt(0);
    // Any other key, lower-case "r" and "o" included, is not asked for again: it returns to code
    // entry with the wire and the analyser screen already erased.
    if (key != 'R') return true;
    // The analyser area black: its frame, its arrow, its screen.
    dos::SetColor(Black);
    dos::Rectangle(337, 300, AnalyserRight(), AnalyserBottom());
    DrawScreenArrow(430, 195, Black);
    FillBox(337, 300, AnalyserRight(), AnalyserBottom(), Black);
    dos::SetLineStyle(dos::SolidLn, 0, dos::NormWidth);
    ClearCodeBox();
    ClearPromptBar();
    return false;
}

void Code6346() {
    // Moves only the part of the wire from (102,215) on and leaves the rest as it stands, whereas
    // code 2746 draws 4-6 whole.
    DrawCourse(LowerCourse(Wire::W3_6), Black);
    DrawCourse(LowerCourse(Wire::W4_6), White);
    // Before any view has set the sampling period there are no samples to erase.
    if (Model.PulseStep != 0) DrawPamSampleLines(LightGrey);
    // Erasing the samples in grey also breaks the lines they cross, so the grid and zero lines are
    // renewed. These zero lines run to the scope's edge, 25 pixels past ZeroLineRight.
    DrawScopeGrid();
    DrawZeroLines(ScopeRight());
}

} // namespace

void RateEntry() {
    // Returns only with an accepted rate, and RunBench comes here before reading any code, so no
    // view or spectrum starts without an Fd.
    EnterSampleRate();
    FillBox(440, 220, dos::GetMaxX(), 320, Black);
    ClearPromptBar();
    Prompt(20, "Снимите осциллограмму на выходе генератора частоты дискретизации.", "Для этого введите 57");
    dos::SetColor(White);
    dos::OutTextXY(1, 227, "Номера соединяемых");
    dos::OutTextXY(0, 242, "(разъединяемых)то-");
    dos::OutTextXY(0, 257, "чек схемы:");
    ClearCodeBox();
}

bool CarryOut(std::int16_t code) {
    // Two digits name the points joined, and the reversed pair parts them: 16 joins, 61
    // disconnects. Four digits are two such steps, so 6346 parts 3-6 and joins 4-6. Only the
    // spellings listed here count; a new one needs its own label.
    switch (code) {
    case 57:
        Code57();
        break;
    case 75:
        Code75();
        break;
    case 16:
        Code16();
        break;
    case 61:
        Disconnect(Wire::W1_6);
        break;
    case 27:
        Code27();
        break;
    case 72:
        Disconnect(Wire::W2_7);
        break;
    case 1627:
    case 2716:
        Code1627();
        break;
    case 2736:
    case 3627:
        Code2736();
        break;
    case 36:
        Code36();
        break;
    case 2746:
    case 4627:
        Code2746();
        break;
    case 7264:
    case 6472:
        Code7264();
        break;
    case 18:
        SourceSpectrum(Wire::W1_8, 1, "Отключите анализатор спектра.Для этого введите 81.");
        break;
    case 81:
        DrawWire(Wire::W1_8, Black);
        ClearAnalyserScreen();
        ClearPromptBar();
        Prompt(45, "Подключите анализатор на выход фильтра-ограничителя спектра.", "Для этого введите 28.");
        break;
    case 28:
        SourceSpectrum(Wire::W2_8, 3, "Отключите анализатор.Для этого введите 82.");
        break;
    case 82:
        DrawWire(Wire::W2_8, Black);
        ClearPromptBar();
        ClearAnalyserScreen();
        Prompt(45, "Подключите анализатор на выход АИМ-модулятора.", "Для этого введите 38");
        break;
    case 38:
        Code38();
        break;
    case 83:
        DrawWire(Wire::W3_8, Black);
        ClearAnalyserScreen();
        ClearPromptBar();
        Prompt(55, "Подключите анализатор на выход усилителя.", "Для этого введите 48.");
        break;
    case 48:
        Code48();
        break;
    case 84:
        return Code84();
    case 6346:
        Code6346();
        break;
    default:
        break;
    }
    return true;
}

void RunBench() {
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    if (dos::GraphResult() != dos::grOk) {
        // By the BGI convention a failed InitGraph leaves its error code in `driver`, which is why
        // the message is looked up from that variable.
        dos::WriteErrorLn("pamlab: " + dos::GraphErrorMsg(driver));
        dos::Halt(1);
    }
    DrawBench();
    // Done once, before the first Fd is known, so nothing computed here may depend on the sampling
    // rate.
    Model.ComputeSourceSignals();
    for (;;) {
        RateEntry();
        do
            ConnectionCode = ReadCodeEntry();
        while (CarryOut(ConnectionCode));
    }
}

} // namespace pamlab
