// The console services on the current machine.
#include "dos/dos.h"
#include "dos/machine.h"

namespace dos {
namespace {
// Looked up on each call and not kept, so a call reaches whichever machine is current at that
// moment.
Crt& crt() {
    return machine().crt;
}
} // namespace

// Takes no key out of the queue: it stays true until ReadKey has fetched the waiting codes.
bool KeyPressed() {
    return crt().keyPressed();
}
std::uint8_t ReadKey() {
    return crt().readKey();
}
void Delay(unsigned ms) {
    crt().delay(ms);
}
void Sound(unsigned hz) {
    crt().sound(hz);
}
void NoSound() {
    crt().noSound();
}
void Write(std::string_view utf8) {
    crt().write(utf8);
}
void WriteLn(std::string_view utf8) {
    crt().write(utf8);
    crt().write("\n");
}
// Goes straight to the backend, whose errorWrite falls back to the text console unless overridden.
void WriteErrorLn(std::string_view utf8) {
    machine().backend.errorWrite(utf8);
    machine().backend.errorWrite("\n");
}
void ReadLn() {
    crt().skipLine();
}
void GotoXY(int column, int row) {
    crt().gotoXY(column, row);
}
int WhereX() {
    return crt().whereX();
}
int WhereY() {
    return crt().whereY();
}
void TextColor(int color) {
    crt().textColor(color);
}
// The line is used up even when it is no number: "12a" gives nothing, and the next call waits for
// a new line.
std::optional<long> ReadLnInteger(int maxLength) {
    return crt().readInteger(maxLength);
}
std::optional<double> ReadLnReal(int maxLength) {
    return crt().readReal(maxLength);
}
std::string ReadLnText(int maxLength) {
    return crt().readLine(maxLength);
}

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second, std::uint16_t& sec100) {
    const TimeOfDay t = crt().time();
    hour = static_cast<std::uint16_t>(t.hour);
    minute = static_cast<std::uint16_t>(t.minute);
    second = static_cast<std::uint16_t>(t.second);
    sec100 = static_cast<std::uint16_t>(t.hundredths);
}

// Does not return: Crt::halt aborts should the backend's exit ever come back.
void Halt(int code) {
    crt().halt(code);
}
void SetCloseExitCode(int code) {
    machine().backend.setCloseExitCode(code);
}

} // namespace dos
