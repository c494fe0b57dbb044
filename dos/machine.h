#pragma once
// One DOS machine: screen, VGA, graphics state and console, on one backend. The program-facing
// functions (dos/dos.h) work on the current machine: constructing a Machine makes it current until
// it is destroyed, so a program's main() holds one for the whole run and each test case its own.
#include "dos/backend.h"
#include "dos/crt.h"
#include "dos/graph.h"
#include "dos/surface.h"
#include "dos/vga.h"

namespace dos {

class Machine {
  public:
    explicit Machine(Backend& backend);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Backend& backend;
    Surface screen;
    Vga vga;
    Graph graph;
    Crt crt;

    // The graphics library's own state: start, result code, registrations.
    bool graphicsOn = false;
    int graphResult = 0;
    bool driverRegistered = false, fontRegistered = false;

  private:
    Machine* previous_;
};

// The current machine; there must be one.
Machine& machine();

} // namespace dos
