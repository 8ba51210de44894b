// One drag step of the picker on the real main window, shown on the X server:
// a pointer move with the left button held, in the field or on the slider, in
// each picker mode, through to the New Color, the R/G/B, H/S/B and C/M/Y/K
// fields and the code boxes, and then the window's repaint of what changed
// (the queued paint events, the copy to the X server, and a round trip that
// waits until the server has taken the pixels). The moves go back and forth
// between two points, so that every step moves the marker or the arrows.
// "paints/step" counts the paint events of a step (the window's and its
// controls'). Every step is set against the goal after the table.
//
//   bench_dragstep --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include <X11/Xlib.h>

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Qt's own QColorDialog takes about this long for a move on the same machine.
constexpr double DragStepGoalMicroseconds = 1000;

// Counts paint events anywhere in the program.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int64_t paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The queued repaints, then a round trip to the X server, which answers only
// after it has handled every request sent before (the pixels included).
void ShowOnScreen()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
        XSync(x11->display(), False);
}

void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    frmChart& chart = frmChart::Get();
    QMouseEvent event(type, QPointF(at), QPointF(chart.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

void ChooseMode(int16_t mode)
{
    frmChart& chart = frmChart::Get();
    forms::OptionButton* option = mode == PickerHue ? chart.optH : mode == PickerSaturation ? chart.optS : chart.optB;
    if (option->Value())
        chart.LoadMode(mode);
    else
        option->SetValue(true);
}

void Drag(benchmark::State& state, QPoint from, QPoint to)
{
    ChooseMode(static_cast<int16_t>(state.range(0)));
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    ShowOnScreen();
    bool there = false;
    PaintCounter counter;
    for (auto _ : state) {
        there = !there;
        Send(QEvent::MouseMove, there ? to : from, Qt::NoButton, Qt::LeftButton);
        ShowOnScreen();
    }
    state.counters["paints/step"] = benchmark::Counter(static_cast<double>(counter.paints),
                                                       benchmark::Counter::kAvgIterations);
    Send(QEvent::MouseButtonRelease, there ? to : from, Qt::LeftButton, Qt::NoButton);
    ShowOnScreen();
}

void BM_DragInField(benchmark::State& state) { Drag(state, QPoint(200, 100), QPoint(300, 200)); }

void BM_DragOnSlider(benchmark::State& state) { Drag(state, QPoint(410, 100), QPoint(410, 150)); }

BENCHMARK(BM_DragInField)->ArgName("mode")->DenseRange(PickerHue, PickerBrightness)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragOnSlider)->ArgName("mode")->DenseRange(PickerHue, PickerBrightness)->Unit(benchmark::kMicrosecond);

// The console table, then every step against the goal: medians when the runs
// were repeated, the single run's time otherwise.
class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        std::printf("\nDrag steps through to the shown window (goal: at most %.0f us)\n", DragStepGoalMicroseconds);
        for (const auto& [name, microseconds] : Microseconds()) {
            std::printf("  %-26s %8.1f us  %s\n", name.c_str(), microseconds,
                        microseconds <= DragStepGoalMicroseconds ? "goal met" : "GOAL NOT MET");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    // On the X server: the step includes showing its pixels there.
    qputenv("QT_QPA_PLATFORM", "xcb");
    forms::InitApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    vb::App::SetPath(QStringLiteral(PROGRAM_DIR));
    ConnectDatabase();
    frmChart::Get().Show();
    // Until the window is mapped and first painted.
    while (!frmChart::Get().windowHandle() || !frmChart::Get().windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ShowOnScreen();

    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
