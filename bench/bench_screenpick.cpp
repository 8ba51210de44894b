// The screen colour pick's hot paths on the real X server: one tick of the
// Pointer swatch just after the pointer moved (pointer position, one screen
// pixel, the swatch), the same done through QScreen::grabWindow of one pixel,
// the swatch's tick with the pointer at rest over a still screen, one
// magnifier tick, and the whole program left idle in the picker view with the
// swatch running.
//
//   bench_screenpick --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "capture/frmMagnify.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "win32/ScreenPixel.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "MedianReporter.h"

#include <benchmark/benchmark.h>
#include <xcb/xtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <time.h>
#include <vector>

namespace {

constexpr double SwatchTickGoalMicroseconds = 100;
constexpr double SwatchSpeedUpGoal = 3;
constexpr double MagnifierTickGoalMicroseconds = 500;
constexpr double IdleGoalPercent = 1;

// Moves the pointer as a device does (XTest) and waits until the X server
// has dealt with the move, so that its report is on its way to the swatch.
class DeviceMoves {
public:
    DeviceMoves()
        : mConnection(xcb_connect(nullptr, nullptr))
        , mRoot(xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root)
    {
    }
    ~DeviceMoves() { xcb_disconnect(mConnection); }

    void MoveTo(int x, int y)
    {
        xcb_test_fake_input(mConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, mRoot, int16_t(x), int16_t(y), 0);
        std::free(xcb_get_input_focus_reply(mConnection, xcb_get_input_focus(mConnection), nullptr));
    }

private:
    xcb_connection_t* mConnection;
    xcb_window_t mRoot;
};

// The three places the pointer moves between, in turn: the screen's corner
// and two windows of their own colours shown for the benchmark.
std::array<QPoint, 3> SwatchPlaces() { return {QPoint(5, 5), QPoint(300, 200), QPoint(500, 200)}; }

// Each tick comes right after a move to the next place, so that each asks for
// the pointer and the pixel anew and takes the answers to the exchange the
// tick before asked for: the swatch shows the place before. Where the server
// answered that exchange only after the move, it shows the place the pointer
// is at (ahead_of_the_tick). missed_moves counts the ticks whose swatch shows
// neither: a move the swatch did not follow.
void BM_PointerSwatchTick(benchmark::State& state)
{
    frmChart& chart = frmChart::Get();
    const QColor windowColours[] = {QColor(200, 30, 40), QColor(30, 40, 200)};
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 1; i <= 2; ++i) {
        windows.push_back(
            std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint));
        windows.back()->setGeometry(QRect(SwatchPlaces()[i] - QPoint(20, 20), QSize(40, 40)));
        windows.back()->setPalette(QPalette(windowColours[i - 1]));
        windows.back()->setAutoFillBackground(true);
        windows.back()->show();
    }
    const auto seenAt = [](QPoint place) { return win32::GetScreenPixel(place.x(), place.y()); };
    const auto distinct = [&] {
        const int32_t a = seenAt(SwatchPlaces()[0]), b = seenAt(SwatchPlaces()[1]), c = seenAt(SwatchPlaces()[2]);
        return a != b && b != c && a != c;
    };
    for (int wait = 0; wait < 500 && !distinct(); ++wait)
        QTest::qWait(10);
    const int32_t colours[] = {seenAt(SwatchPlaces()[0]), seenAt(SwatchPlaces()[1]), seenAt(SwatchPlaces()[2])};
    DeviceMoves device;
    int missed = 0;
    int ahead = 0;
    int ticks = 0;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = next;
        next = (next + 1) % 3;
        device.MoveTo(SwatchPlaces()[next].x(), SwatchPlaces()[next].y());
        state.ResumeTiming();
        chart.Timer1->Timer();
        state.PauseTiming();
        if (++ticks > 2) {
            const int32_t shown = chart.lblSpyColor->BackColor();
            ahead += shown == colours[next];
            missed += shown != colours[next] && shown != colours[before];
        }
        state.ResumeTiming();
    }
    state.counters["missed_moves"] = missed;
    state.counters["ahead_of_the_tick"] = ahead;
}

// The tick with the pointer at rest over a still screen.
void BM_PointerSwatchTickAtRest(benchmark::State& state)
{
    frmChart& chart = frmChart::Get();
    QCursor::setPos(5, 5);
    for (auto _ : state)
        chart.Timer1->Timer();
    benchmark::DoNotOptimize(chart.lblSpyColor->BackColor());
}

// The same tick with Qt's own screen grab, after the same moves.
void BM_GrabWindowOnePixel(benchmark::State& state)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    DeviceMoves device;
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        next = (next + 1) % 3;
        device.MoveTo(SwatchPlaces()[next].x(), SwatchPlaces()[next].y());
        state.ResumeTiming();
        const QPoint at = QCursor::pos();
        benchmark::DoNotOptimize(screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0));
    }
}

void BM_MagnifierTick(benchmark::State& state)
{
    frmMagnify& magnify = frmMagnify::Get();
    magnify.Show();
    QCursor::setPos(640, 500);
    for (auto _ : state)
        magnify.tmrUpdate_Timer();
    magnify.Hide();
}

// The CPU time of the process's threads, in nanoseconds (the first field of
// each thread's schedstat): -1 when the process is gone.
qint64 CpuNanoseconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString& thread : threads) {
        QFile schedstat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            total += schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

// The built program, idle in the picker view with the pointer still; the
// share of one core it takes while it stands there, all its timers included.
void BM_IdleWithSwatch(benchmark::State& state)
{
    double percent = 0;
    for (auto _ : state) {
        QTemporaryDir runtime;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TINTOVANE), {});
        if (!program.waitForStarted(10000)) {
            state.SkipWithError("the program did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const auto start = std::chrono::steady_clock::now();
        const qint64 before = CpuNanoseconds(program.processId());
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        const qint64 after = CpuNanoseconds(program.processId());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        program.terminate();
        program.waitForFinished(10000);
        if (before < 0 || after < 0) {
            state.SkipWithError("the program ended early");
            return;
        }
        percent = 100.0 * double(after - before) / 1e9 / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = percent;
    state.counters["goal_met"] = percent <= IdleGoalPercent;
}

// The swatch's timer alone in an idle event loop: its share of one core
// without the other timers of the window.
void BM_IdleSwatchOnly(benchmark::State& state)
{
    frmChart& chart = frmChart::Get();
    chart.ReDrawTimer->stop();
    frmMagnify::Get().Unload();
    double percent = 0;
    for (auto _ : state) {
        QTimer empty;
        if (state.range(1) == 1)
            chart.Timer1->start(10);
        else if (state.range(1) == 2)
            empty.start(10);
        timespec cpu0{}, cpu1{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu0);
        const auto start = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(int(state.range(0)) * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu1);
        chart.Timer1->stop();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double used = double(cpu1.tv_sec - cpu0.tv_sec) + double(cpu1.tv_nsec - cpu0.tv_nsec) / 1e9;
        percent = 100.0 * used / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = percent;
    state.counters["goal_met"] = percent <= IdleGoalPercent;
}

BENCHMARK(BM_PointerSwatchTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerSwatchTickAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrabWindowOnePixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MagnifierTick)->Unit(benchmark::kMicrosecond);
// For comparison, swatch:0 is the same loop with the swatch stopped and
// swatch:2 the loop with an empty 10 ms timer in its place.
BENCHMARK(BM_IdleSwatchOnly)
    ->Args({5, 1})
    ->Args({5, 0})
    ->Args({5, 2})
    ->ArgNames({"seconds", "swatch"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleWithSwatch)->Arg(5)->ArgName("seconds")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const double tick = Time("BM_PointerSwatchTick");
        const double grab = Time("BM_GrabWindowOnePixel");
        const double magnifier = Time("BM_MagnifierTick");
        std::printf("\nPointer swatch tick %.1f us (goal: at most %.0f us): %s\n", tick, SwatchTickGoalMicroseconds,
                    tick >= 0 && tick <= SwatchTickGoalMicroseconds ? "goal met" : "GOAL NOT MET");
        if (tick > 0 && grab > 0)
            std::printf("  %.1f times as fast as grabWindow (goal: at least %.0f): %s\n", grab / tick,
                        SwatchSpeedUpGoal, grab / tick >= SwatchSpeedUpGoal ? "goal met" : "GOAL NOT MET");
        std::printf("  at rest over a still screen %.2f us\n", Time("BM_PointerSwatchTickAtRest"));
        std::printf("Magnifier tick %.1f us (goal: at most %.0f us): %s\n", magnifier, MagnifierTickGoalMicroseconds,
                    magnifier >= 0 && magnifier <= MagnifierTickGoalMicroseconds ? "goal met" : "GOAL NOT MET");
        std::printf("Idle with the swatch running: see cpu_percent (goal: at most %.0f %% of one core)\n",
                    IdleGoalPercent);
    }
};

} // namespace

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    frmChart::Get().Timer1->stop(); // ticked by hand here

    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
