#include "pamlab/run_bench.h"

#include "dos/dos.h"
#include "pamlab/bench_screen.h"
#include "pamlab/bench_state.h"

namespace pamlab {

void RunBench() {
    int driver = dos::Detect, mode = 0;
    dos::InitGraph(driver, mode, "");
    if (dos::GraphResult() != dos::grOk) dos::Halt(0);
    DrawBench();
    Model.ComputeSourceSignals();
    dos::ReadKey();
    dos::Halt(0);
}

} // namespace pamlab
