// The two colour files' readers on the real main window with a 200 MB file
// of one line: reading stops at what the format holds, so the time and the
// memory stay small whatever the file. Goal: under 1 s and under 50 MB more
// than before the read, for each reader.
//
//   bench_colourfiles [--size-mb N]

#include "forms/Application.h"
#include "mainwindow/Palette.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr double kGoalSeconds = 1.0;
constexpr double kGoalExtraMB = 50.0;
qint64 gSizeMB = 200;

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double StatusMB(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak of the resident set afresh at the present size.
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// One line of digits, no line end: far longer than any number.
void WriteHugeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QByteArray chunk(1 << 20, '7');
    for (qint64 mb = 0; mb < gSizeMB; ++mb)
        file.write(chunk);
}

void Read(benchmark::State& state, const char* name, void (*reader)())
{
    QTemporaryDir dir;
    vb::App::SetPath(dir.path());
    WriteHugeFile(dir.filePath(QLatin1String(name)));
    ResetPeak();
    const double before = StatusMB("VmRSS");
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        reader();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double extra = StatusMB("VmHWM") - before;
    state.counters["peak_extra_MB"] = extra;
    state.counters["slowest_s"] = slowest;
    if (slowest >= kGoalSeconds || extra >= kGoalExtraMB)
        state.SkipWithError("over the goal of 1 s and 50 MB");
}

void BM_LoadUserColors(benchmark::State& state) { Read(state, "usercolors.cps", LoadUserColors); }
BENCHMARK(BM_LoadUserColors)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLastColor(benchmark::State& state) { Read(state, "lastcolor.cps", LoadLastColor); }
BENCHMARK(BM_LoadLastColor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--size-mb")
            gSizeMB = QByteArray(argv[i + 1]).toLongLong();
    }
    frmChart::Get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
