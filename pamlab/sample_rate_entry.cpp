#include "pamlab/sample_rate_entry.h"

#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"
#include "pamlab/entries.h"
#include "pamlab/scope_screen.h"

namespace pamlab {

std::uint8_t Answer = 0;

namespace {

constexpr const char* kQuestion = "Будете изменять Fд? y/n";

void Text(int x, int y, const char* text, int colour) {
    dos::SetColor(colour);
    dos::OutTextXY(x, y, text);
}

// The question in its box and its answer; on "y" the question gives way to the entry prompt and a
// new Fd is read where the old one's digits were cleared. True when a new Fd was taken.
bool AskQuestion() {
    FillBox(35, 5, 360, 25, White);
    Text(40, 10, kQuestion, Black);
    Answer = dos::ReadKey();
    if (Answer != 'y') return false;
    Text(40, 10, kQuestion, White);
    Text(40, 10, "Введите новое значение Fд. ", Black);
    FillBox(245, 166, 313, 198, Black);
    ReadRateEntry();
    return true;
}

} // namespace

void EnterSampleRate() {
    ClearPromptBar();
    dos::OutTextXY(20, 5, "Введите значение частоты дискретизации Fд в кГц.");
    ReadRateEntry();
}

void AskSampleRate() {
    if (AskQuestion()) {
        Model.ComputePulseStep();
        Text(40, 10, "Введите новое значение Fд.", White);
    } else if (Answer == 'n') {
        Text(40, 10, kQuestion, White);
        Text(40, 10, "Отключите осциллограф.", Red);
    }
    DrawZeroLine(5, ScopeRight(), 400);
}

void AskSampleRateOnly() {
    AskQuestion();
}

bool AskedForNewRate(void (*ask)()) {
    do
        ask();
    while (Answer != 'y' && Answer != 'n');
    return Answer == 'y';
}

} // namespace pamlab
