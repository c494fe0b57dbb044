// Start-up of coderlab, from process start to the title window first exposed on the display.
// Usage: coderlab_startup T0 — T0 the CLOCK_REALTIME nanoseconds taken just before exec
// (bench/coderlab/startup.sh does that); prints the milliseconds and ends.
#include "coderlab/Unit1.h"
#include "coderlab/program.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
long long nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

struct ExposeWatch : QObject {
    long long t0;
    bool seen = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!seen && e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
            seen = true;
            std::printf("%.1f\n", (nowNs() - t0) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    ExposeWatch watch;
    watch.t0 = std::atoll(argv[1]);
    return coderlab::RunProgram(
        argc, argv, [&](coderlab::CoderLab& lab) { lab.Form1->windowHandle()->installEventFilter(&watch); });
}
