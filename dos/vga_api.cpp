// The VGA hardware on the current machine: video BIOS, ports, video memory, retrace.
#include "dos/dos.h"
#include "dos/machine.h"

namespace dos {

std::uint8_t BiosDisplayCombination() {
    return machine().vga.displayCombination();
}
std::array<std::uint8_t, 17> BiosReadPaletteRegisters() {
    return machine().vga.readPaletteRegisters();
}

void OutPortB(std::uint16_t port, std::uint8_t value) {
    machine().vga.out(port, value);
}

// The low byte goes out first and the high byte to the next port, so one word sent to an index
// port picks a register and then fills it: 0x0F02 sent to 3C4h puts 02h in 3C4h, then 0Fh in 3C5h.
void OutPortW(std::uint16_t port, std::uint16_t value) {
    Vga& v = machine().vga;
    v.out(port, static_cast<std::uint8_t>(value & 0xFF));
    v.out(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

std::uint8_t InPortB(std::uint16_t port) {
    return machine().vga.in(port);
}
std::uint8_t VideoRead(std::uint16_t offset) {
    return machine().vga.readVideo(offset);
}
void VideoWrite(std::uint16_t offset, std::uint8_t value) {
    machine().vga.writeVideo(offset, value);
}
void WaitRetrace() {
    machine().backend.waitRetrace();
}

} // namespace dos
