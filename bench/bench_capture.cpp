// A full-screen capture's grab, save and reload, beside Qt's own screen grab,
// BMP save and load; and the rectangle overlay from ShowPicture to shown on
// the screen. Run on an X server of the size to measure, e.g.
//
//   xvfb-run -s "-screen 0 1920x1080x24" build/bench/bench_capture --benchmark_repetitions=10
//
// The capture is timed as the program does it: the grab, the bitmap written
// aside and put in place, and the one load that fills both the hidden copy
// and the shown image. Qt's is one grab, one save and one load.

#include "MedianReporter.h"

#include "capture/Mod_Capture.h"
#include "capture/frmRectangle.h"
#include "forms/Application.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr double CaptureRatioGoal = 1.3;
constexpr double OverlayGoalMicroseconds = 100000;

std::unique_ptr<QTemporaryDir> Folder;

QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

void BM_CaptureGrabSaveReload(benchmark::State& state)
{
    const QString file = Folder->filePath(QStringLiteral("TempImg1.bmp"));
    const QSize size = ScreenSize();
    for (auto _ : state) {
        const QImage picture = SnapWindowToPicture(win32::GetDesktopWindow(), false, 0, 0, size.width(), size.height());
        SaveCapture(picture, file);
        QImage reloaded = forms::LoadPicture(file);
        benchmark::DoNotOptimize(reloaded);
    }
}

void BM_QtGrabSaveLoad(benchmark::State& state)
{
    const QString file = Folder->filePath(QStringLiteral("qt.bmp"));
    for (auto _ : state) {
        const QImage picture = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        picture.save(file, "BMP");
        QImage loaded(file);
        benchmark::DoNotOptimize(loaded);
    }
}

// From ShowPicture to the overlay exposed on the screen; unloading is not timed.
void BM_OverlayShown(benchmark::State& state)
{
    const QSize size = ScreenSize();
    const QImage picture = SnapWindowToPicture(win32::GetDesktopWindow(), false, 0, 0, size.width(), size.height());
    frmRectangle& overlay = frmRectangle::Get();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        overlay.ShowPicture(picture);
        while (!overlay.windowHandle()->isExposed())
            forms::DoEvents();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        overlay.Unload();
        forms::WaitUntilHiddenWindowsGone();
    }
}

BENCHMARK(BM_CaptureGrabSaveReload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtGrabSaveLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlayShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const QSize size = ScreenSize();
        const double ours = Time("BM_CaptureGrabSaveReload"), qt = Time("BM_QtGrabSaveLoad");
        const double overlay = Time("BM_OverlayShown");
        std::printf("\nScreen %d x %d\n", size.width(), size.height());
        if (ours > 0 && qt > 0)
            std::printf("  capture / Qt grab+save+load: %.2f (goal: at most %.1f)  %s\n", ours / qt, CaptureRatioGoal,
                        ours / qt <= CaptureRatioGoal ? "goal met" : "GOAL NOT MET");
        if (overlay > 0)
            std::printf("  overlay shown in %.1f ms (goal: at most %.0f ms)  %s\n", overlay / 1000,
                        OverlayGoalMicroseconds / 1000,
                        overlay <= OverlayGoalMicroseconds ? "goal met" : "GOAL NOT MET");
    }
};

} // namespace

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    Folder = std::make_unique<QTemporaryDir>();
    GoalReporter reporter;
    const int result = bench::RunBenchmarks(argc, argv, reporter);
    Folder.reset();
    return result;
}
