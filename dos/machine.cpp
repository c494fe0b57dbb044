/*
 * Ties a machine's parts to its backend and keeps the pointer behind machine(). Each machine
 * restores the one before it, so nested machines must end in reverse order.
 */
#include "dos/machine.h"

#include <cassert>

namespace dos {
namespace {
Machine* current = nullptr;
}

Machine::Machine(Backend& b)
    : backend(b), vga(screen), graph(screen, vga), crt(b, screen), previous_(current) {
    vga.setIsVga(!backend.faults().notVga);
    vga.setDacObserver([this](int index, Rgb6 c) { backend.dacWritten(index, c); });
    backend.attach(&screen, &vga);
    current = this;
}

Machine::~Machine() {
    // The backend holds addresses of members, so it lets go before they are destroyed.
    backend.attach(nullptr, nullptr);
    current = previous_;
}

Machine& machine() {
    assert(current && "no dos::Machine is running");
    return *current;
}

} // namespace dos
