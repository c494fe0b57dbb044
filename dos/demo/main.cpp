// dosdemo: the test screen, then a wait for a key by polling the key-pressed test (as muxlab's
// WaitKey does); any key ends the program with exit code 0, and so does closing the window.
#include "dos/dos.h"
#include "dos/machine.h"
#include "dos/sdl_backend.h"
#include "test_screen.h"

int main() {
    dos::SdlBackend backend("dosdemo");
    dos::Machine machine(backend);
    dos::SetCloseExitCode(0);
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    dosdemo::DrawTestScreen();
    while (!dos::KeyPressed()) {
    }
    dos::ReadKey();
    dos::CloseGraph();
    dos::Halt(0);
}
