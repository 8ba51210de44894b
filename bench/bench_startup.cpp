// The start of the real program, from its launch to its main window on the
// screen, in an empty folder and in a folder of eight 12-megapixel JPEGs
// (the load fills the thumbnail strip from the starting folder twice). Runs
// on the X server of $DISPLAY and finds the window with xdotool.
//
//   xvfb-run -a bench_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "MedianReporter.h"
#include "Photos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double StartGoalMs = 1000;

bool WindowShown(qint64 pid)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "Tintovane"});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

// Milliseconds from the launch to the shown window; negative when it did
// not show within 30 s.
double StartIn(const QString& folder)
{
    QTemporaryDir runtime; // a session of its own for the single-instance lock
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(TINTOVANE));
    double shown = -1;
    while (clock.elapsed() < 30000 && program.state() != QProcess::NotRunning) {
        if (WindowShown(program.processId())) {
            shown = clock.nsecsElapsed() / 1e6;
            break;
        }
        QThread::msleep(10);
    }
    // Killed, so that it writes nothing into the shared program folder.
    program.kill();
    program.waitForFinished();
    return shown;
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
        const auto& us = Microseconds();
        // In milliseconds, the benchmark's unit.
        for (const char* name : {"BM_StartToWindow/photos:0", "BM_StartToWindow/photos:8"}) {
            const auto it = us.find(name);
            if (it == us.end())
                continue;
            std::printf("%-28s %7.1f ms (goal %.0f ms): %s\n", name, it->second, StartGoalMs,
                        it->second <= StartGoalMs ? "goal met" : "GOAL NOT MET");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bench::PhotoFolder(); // made before any timing starts
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
