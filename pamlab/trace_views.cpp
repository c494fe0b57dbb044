/*
 * Runs the oscilloscope views, most of them as loops that draw, prompt, wait in ReadControlKey and
 * go round again while the key shifts the trace. The views share ControlKey and TraceShift, and
 * nothing here resets the offset, so a shift made in one view carries into the next.
 */
#include "pamlab/trace_views.h"

#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/scope_screen.h"
#include "pamlab/trace_controls.h"

namespace pamlab {
namespace {

void FreshScope() {
    ShowScopeScreen();
    DrawScopeGrid();
}

// Two prompt lines at x 20, in the current colour.
void Prompt(const char* first, const char* second) {
    dos::OutTextXY(20, 5, first);
    dos::OutTextXY(20, 20, second);
}

void DrawSpeechView() {
    FreshScope();
    // The zero line moves with the trace, 10 pixels a step: an offset of -3 puts it at y 370.
    DrawZeroLine(0, ZeroLineRight(), 400 + 10 * TraceShift);
    DrawSpeechTrace(TraceShift, Black);
}

} // namespace

void SamplingPulseView() {
    FreshScope();
    DrawZeroLine(5, ZeroLineRight(), 400);
    DrawSamplingPulses();
}

void SpeechView() {
    DrawSpeechView();
    for (;;) {
        ClearPromptBar();
        ShowShiftHelp();
        ReadControlKey();
        ApplyTraceShift();
        if (ControlKey == KeyEnter) return;
        if (ShiftKey()) DrawSpeechView();
    }
}

void FilteredView() {
    do {
        DrawFilteredTrace();
        ReadControlKey();
        dos::SetColor(Black);
        ApplyTraceShift();
    } while (ShiftKey());
}

void FilterComparisonView() {
    do {
        DrawSpeechTrace(FixedShift, Black);
        BlackenPromptBar();
        ClearPromptBar();
        Prompt("Совместите изображения и определите максимальную величину искажений,",
               "вызванных ограничением спектра сигнала.Затем нажмите \"Enter\".");
        DrawFilteredTrace();
        ReadControlKey();
        BlackenPromptBar();
        ApplyTraceShift();
        ClearPromptBar();
    } while (ShiftKey());
}

void SampleView() {
    for (;;) {
        DrawPamSamples();
        Prompt("Совместите отсчеты с огибающей сигнала.Для продолжения работы", "нажмите \"Enter\".");
        ReadControlKey();
        if (!ShiftKey()) return;
        // Any other key has returned by now, leaving the picture intact. A typed "H" or "P" is a
        // plain key, for which ReadControlKey clears nothing, so the old trace is wiped here.
        FillBox(0, 300, ZeroLineRight(), dos::GetMaxY(), LightGrey);
        DrawScopeGrid();
        ApplyTraceShift();
        DrawBrownFilteredTrace();
        DrawScopeGrid();
        DrawZeroLines(ZeroLineRight());
    }
}

void StartReceiverView() {
    FreshScope();
    DrawFilteredTrace();
    // The alias samples depend on the rate, not on the offset, so they are computed once here and
    // ReceiverView redraws from them. A new rate needs this call again.
    Model.ComputeAliasSamples();
}

void ReceiverView() {
    do {
        FreshScope();
        DrawFilteredTrace();
        DrawReceiverTrace();
        ClearPromptBar();
        Prompt("Совместите осциллограммы и определите максимальное значение искажений,",
               "вызванных нарушением условия теоремы Котельникова.Затем введите \"ENTER\".");
        ReadControlKey();
        BlackenPromptBar();
        ApplyTraceShift();
    } while (ShiftKey());
}

} // namespace pamlab
