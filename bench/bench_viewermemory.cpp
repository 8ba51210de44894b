// The memory the real program holds once its thumbnail strip is filled: its
// resident set 8 s after the main window shows, started in a folder of eight
// 12-megapixel JPEGs (four of them progressive, see Photos.h) beside the same
// started in an empty folder. Runs on the X server of $DISPLAY and finds the
// window with xdotool. The time column is the time to the window.
//
//   xvfb-run -a bench_viewermemory --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "MedianReporter.h"
#include "Photos.h"
#include "ProgramStart.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double GoalTimesEmpty = 1.5;
constexpr int SettleMs = 8000;
constexpr int WindowTimeoutMs = 30000;

// A field of /proc/PID/status in MiB ("VmRSS", "VmHWM"); NaN when unread.
double StatusMiB(qint64 pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return NAN;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return NAN;
}

struct Sample {
    double msToWindow = -1; // negative when the window did not show
    double rssMiB = NAN;
    double peakMiB = NAN;
};

Sample StartIn(const QString& folder)
{
    bench::ProgramStart program(folder);
    program.Start();
    Sample sample;
    sample.msToWindow = program.MsToShownWindow(WindowTimeoutMs);
    if (sample.msToWindow >= 0 && !program.Process().waitForFinished(SettleMs)) {
        sample.rssMiB = StatusMiB(program.Process().processId(), "VmRSS");
        sample.peakMiB = StatusMiB(program.Process().processId(), "VmHWM");
    }
    return sample;
}

void BM_ResidentAfterStart(benchmark::State& state)
{
    QTemporaryDir empty;
    const QString folder = state.range(0) == 0 ? empty.path() : bench::PhotoFolder();
    for (auto _ : state) {
        const Sample sample = StartIn(folder);
        if (std::isnan(sample.rssMiB)) {
            state.SkipWithError("the window did not show, or the program ended");
            break;
        }
        state.SetIterationTime(sample.msToWindow / 1000);
        state.counters["rss_MiB"] = sample.rssMiB;
        state.counters["peak_MiB"] = sample.peakMiB;
    }
}

BENCHMARK(BM_ResidentAfterStart)
    ->ArgName("photos")
    ->Arg(0)
    ->Arg(8)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The resident set of each start (the median when repeated) set against the
// goal after the console table.
class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const double empty = Counter("BM_ResidentAfterStart/photos:0", "rss_MiB");
        const double photos = Counter("BM_ResidentAfterStart/photos:8", "rss_MiB");
        std::printf("\nResident %.1f s after the window shows: %.1f MiB started among eight 12 MP JPEGs (four "
                    "progressive), %.1f MiB in an empty folder: %.2f times (goal at most %.1f): %s\n",
                    SettleMs / 1000.0, photos, empty, photos / empty, GoalTimesEmpty,
                    photos <= GoalTimesEmpty * empty ? "goal met" : "GOAL NOT MET");
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bench::PhotoFolder(); // made before any start
    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
