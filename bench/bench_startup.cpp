// The start of the real program, from its launch to its main window on the
// screen, in an empty folder and in a folder of eight 12-megapixel JPEGs
// (the load fills the thumbnail strip from the starting folder twice). Runs
// on the X server of $DISPLAY and finds the window with xdotool.
//
//   xvfb-run -a bench_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// What was measured on the way (ms from exec to the first mapped top-level
// window, as a probe on the X server sees it; the two builds started in turn,
// medians): the database opened and its two Pantone queries read on a thread
// while the application object is made, with the hourglass set before any
// window, 50.5 against 53.6 (41 starts); the heap's first blocks on huge
// pages, 105.2 against 107.9 (25 starts); prefaulting Qt's libraries on a
// thread, 58.5 against 55.2, not kept (31 starts). Still on the main thread:
// making the controls (20 to 25, the first text box 5 to 8 of it: the first
// font engine and shaping), the load (7 to 10) and the first show (7 to 8). A
// first touch of a fresh 4 KiB page costs 11 to 35 us, a 2 MiB huge page
// about 2.8 ms.

#include "MedianReporter.h"
#include "Photos.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double StartGoalMs = 1000;

// Milliseconds from the launch to the shown window; negative when it did
// not show within 30 s.
double StartIn(const QString& folder)
{
    bench::ProgramStart program(folder);
    program.Start();
    return program.MsToShownWindow(30000);
}

void BM_StartToWindow(benchmark::State& state)
{
    QTemporaryDir empty;
    const QString folder = state.range(0) == 0 ? empty.path() : bench::PhotoFolder();
    for (auto _ : state) {
        const double ms = StartIn(folder);
        if (ms < 0) {
            state.SkipWithError("the window did not show");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}

BENCHMARK(BM_StartToWindow)
    ->ArgName("photos")
    ->Arg(0)
    ->Arg(8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        // In milliseconds, the benchmark's unit.
        for (const char* name : {"BM_StartToWindow/photos:0", "BM_StartToWindow/photos:8"}) {
            const double ms = Time(name);
            if (std::isnan(ms))
                continue;
            std::printf("%-28s %7.1f ms (goal %.0f ms): %s\n", name, ms, StartGoalMs,
                        ms <= StartGoalMs ? "goal met" : "GOAL NOT MET");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bench::PhotoFolder(); // made before any timing starts
    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
