// One drag step of the picker on the real main window: a pointer move with
// the left button held, in the field or on the slider, in each picker mode,
// through to the New Color, the R/G/B, H/S/B and C/M/Y/K fields and the code
// boxes. The moves go back and forth between two points, so that every step
// moves the marker or the arrows. The window's own repaint, which Qt does
// later from the event loop, is not part of the step. The steps of the
// saturation and brightness modes, whose field steps repaint the slider,
// are set against their goal after the table.
//
//   bench_dragstep --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QMouseEvent>

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>


namespace {

constexpr double DragStepGoalMicroseconds = 2000;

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
    bool there = false;
    for (auto _ : state) {
        there = !there;
        Send(QEvent::MouseMove, there ? to : from, Qt::NoButton, Qt::LeftButton);
    }
    Send(QEvent::MouseButtonRelease, there ? to : from, Qt::LeftButton, Qt::NoButton);
}

void BM_DragInField(benchmark::State& state) { Drag(state, QPoint(200, 100), QPoint(300, 200)); }

void BM_DragOnSlider(benchmark::State& state) { Drag(state, QPoint(410, 100), QPoint(410, 150)); }

BENCHMARK(BM_DragInField)->ArgName("mode")->DenseRange(PickerHue, PickerBrightness)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragOnSlider)->ArgName("mode")->DenseRange(PickerHue, PickerBrightness)->Unit(benchmark::kMicrosecond);

// The console table, then the steps of the saturation and brightness modes
// against the goal: medians when the runs were repeated, the single run's
// time otherwise.
class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        std::printf("\nDrag steps in the saturation and brightness modes (goal: at most %.0f us)\n",
                    DragStepGoalMicroseconds);
        for (const auto& [name, microseconds] : Microseconds()) {
            if (name.find("mode:0") != std::string::npos)
                continue;
            std::printf("  %-26s %8.1f us  %s\n", name.c_str(), microseconds,
                        microseconds <= DragStepGoalMicroseconds ? "goal met" : "GOAL NOT MET");
        }
    }

};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::InitApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    vb::App::SetPath(QStringLiteral(PROGRAM_DIR));
    ConnectDatabase();
    frmChart::Get().Show();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
