// pamlab on the SDL backend: the window stands for the DOS screen, the keyboard for its keys.
#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "pamlab/run_bench.h"

int main() {
    dos::SdlBackend backend("pamlab");
    dos::Machine machine(backend);
    // Closing the window ends the program as its own way out does, with exit code 0.
    dos::SetCloseExitCode(0);
    pamlab::RunBench();
}
