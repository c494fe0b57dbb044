// muxlab on the SDL backend: the window stands for the DOS screen, the keyboard for its keys.
#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "muxlab/shell.h"

int main() {
    dos::SdlBackend backend("muxlab");
    dos::Machine machine(backend);
    // Every end of the program gives exit code 1, closing the window too.
    dos::SetCloseExitCode(1);
    muxlab::RunLab();
}
