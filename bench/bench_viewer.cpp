// The image viewer's two hot paths, each against a reference:
// - the strip's fill of eight slots from a folder of 12-megapixel JPEGs (its
//   own, half of them progressive, or the first eight pictures of the folder
//   that TINTOVANE_BENCH_PHOTOS names), as the strip runs it: against the
//   slots decoded one after another, and against eight `djpeg -scale 1/8`
//   run side by side on the same files where djpeg is installed
//   (libjpeg-turbo-progs); with the longest the main thread was held at a
//   time (the slots' headers are read on it);
// - one viewport paint of a 4000 x 3000 picture at 5, 100 and 500 %, against
//   QImage::scaled of the whole picture to the zoomed size.
// The summary after the table sets the medians against their goals.
//
//   bench_viewer --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "forms/Application.h"
#include "vb/Error.h"
#include "viewer/ScaledPicture.h"
#include "viewer/StretchNearest.h"
#include "viewer/StripPictures.h"
#include "viewer/Zoom.h"

#include "MedianReporter.h"
#include "Photos.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double StripGoalTimesDjpeg = 1.5;
constexpr double PaintGoalUs = 1000;
constexpr double PaintSpeedUp = 20;
const QSize Photo(bench::PhotoWidth, bench::PhotoHeight);
const QSize ThumbnailBox(47, 41); // 705 x 615 twips
constexpr int Border = 2; // NewImage's sunken border, pixels a side

// The timed files by their names' bytes, as the file list gives them.
QList<QByteArray> TimedPaths()
{
    QList<QByteArray> paths;
    for (const QString& file : bench::TimedFiles())
        paths << QFile::encodeName(file);
    return paths;
}

// The longest the main thread was busy at a stretch during the strip's fill
// (from the fill's start, or from a wake-up, to the next wait for events), in
// microseconds, over all the runs of BM_StripFill.
double gLongestHold = 0;

// A fill of a new strip, from the call to the last slot's picture in its slot.
void BM_StripFill(benchmark::State& state)
{
    const QList<QByteArray> files = TimedPaths();
    QElapsedTimer busy;
    QObject watch;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &watch, [&] { busy.start(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &watch, [&] {
        if (busy.isValid())
            gLongestHold = std::max(gLongestHold, busy.nsecsElapsed() / 1e3);
        busy.invalidate();
    });
    for (auto _ : state) {
        viewer::StripPictures strip(ThumbnailBox);
        int coming = 0;
        strip.Arrived = [&](int, const QImage& picture) {
            benchmark::DoNotOptimize(picture);
            --coming;
        };
        busy.start();
        for (const viewer::StripPictures::Thumbnail& thumbnail : strip.Fill(files))
            coming += !thumbnail.ready;
        while (coming > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        busy.invalidate();
    }
}

// The same slots decoded one after another, as the strip did before.
void BM_StripOneByOne(benchmark::State& state)
{
    const QList<QByteArray> files = TimedPaths();
    for (auto _ : state) {
        for (const QByteArray& file : files) {
            try {
                benchmark::DoNotOptimize(viewer::LoadScaledPicture(file, ThumbnailBox));
            } catch (const vb::Error&) {
            }
        }
    }
}

// Eight processes side by side, each decoding one file at an eighth of its size.
void BM_DjpegSideBySide(benchmark::State& state, const QString& djpeg)
{
    const QStringList files = bench::TimedFiles();
    for (auto _ : state) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (const QString& file : files) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(djpeg,
                                  {QStringLiteral("-scale"), QStringLiteral("1/8"), QStringLiteral("-outfile"),
                                   QStringLiteral("/dev/null"), file});
        }
        for (const auto& process : running)
            process->waitForFinished(-1);
    }
}

const QImage& Picture()
{
    static const QImage picture = bench::PhotoLike(3);
    return picture;
}

// The viewer at `zoom` percent with the view scrolled to the middle, in
// pixels: the zoomed size, the shown box and its client area.
struct View {
    QSizeF zoomed;
    QSizeF shown;
    QSize client;
    QPointF offset;
};

View ViewAt(int zoom)
{
    const double z = zoom / 100.0;
    const QSizeF zoomed = QSizeF(Photo + QSize(2 * Border, 2 * Border)) * z;
    const QSizeF shown(viewer::Shown(zoomed.width(), viewer::ViewportWidth / 15),
                       viewer::Shown(zoomed.height(), viewer::ViewportHeight / 15));
    const QSize client = shown.toSize() - QSize(2 * Border, 2 * Border);
    const QPointF offset((zoomed.width() - shown.width()) / 2, (zoomed.height() - shown.height()) / 2);
    return {zoomed, shown, client, offset};
}

void BM_ViewportPaint(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    const double z = zoom / 100.0;
    const View view = ViewAt(zoom);
    QImage target(view.client, QImage::Format_RGB32);
    const QRectF from(view.offset / z, view.shown / z);
    const QRectF to(QPointF(0, 0), view.shown);
    for (auto _ : state)
        benchmark::DoNotOptimize(viewer::StretchNearest(Picture(), from, target, to));
}

void ByScaledWhole(benchmark::State& state, Qt::TransformationMode mode)
{
    const int zoom = int(state.range(0));
    const View view = ViewAt(zoom);
    QImage target(view.client, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage zoomed = Picture().scaled(view.zoomed.toSize(), Qt::IgnoreAspectRatio, mode);
        QPainter painter(&target);
        painter.drawImage(QPoint(0, 0), zoomed, QRect(view.offset.toPoint(), view.client));
    }
}

BENCHMARK(BM_StripFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StripOneByOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewportPaint)->ArgName("zoom")->Arg(5)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
// QImage::scaled as it is called by default (nearest neighbour too), and
// smoothed, as a viewer that scales the whole picture would show it; the
// smoothed one only where it takes less than seconds.
void BM_ViewportByScaledWhole(benchmark::State& state) { ByScaledWhole(state, Qt::FastTransformation); }
void BM_ViewportBySmoothScaledWhole(benchmark::State& state) { ByScaledWhole(state, Qt::SmoothTransformation); }

BENCHMARK(BM_ViewportByScaledWhole)->ArgName("zoom")->Arg(5)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewportBySmoothScaledWhole)->ArgName("zoom")->Arg(5)->Arg(100)->Unit(benchmark::kMicrosecond);

class GoalReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        // In each benchmark's own unit: milliseconds, then microseconds.
        const double strip = Time("BM_StripFill");
        const double oneByOne = Time("BM_StripOneByOne");
        const double djpeg = Time("BM_DjpegSideBySide");
        const double slot = oneByOne / bench::TimedFiles().size();
        const double hold = gLongestHold / 1000;
        std::printf("\nStrip of %lld slots from %s: %.1f ms, %.1f times faster than one by one (%.1f ms)\n",
                    qlonglong(bench::TimedFiles().size()), qPrintable(bench::TimedFolder()), strip, oneByOne / strip,
                    oneByOne);
        if (std::isnan(djpeg))
            std::printf("  no djpeg (libjpeg-turbo-progs): no reference for the goal\n");
        else
            std::printf("  %.2f times eight djpeg -scale 1/8 side by side (%.1f ms; goal at most %.1f): %s\n",
                        strip / djpeg, djpeg, StripGoalTimesDjpeg,
                        strip <= StripGoalTimesDjpeg * djpeg ? "goal met" : "GOAL NOT MET");
        std::printf("  main thread held at most %.2f ms at a time, one slot's decode %.1f ms (goal: no longer): %s\n",
                    hold, slot, hold <= slot ? "goal met" : "GOAL NOT MET");
        for (const int zoom : {5, 100, 500}) {
            const std::string arguments = "/zoom:" + std::to_string(zoom);
            const double paint = Time("BM_ViewportPaint" + arguments);
            const double naive = Time("BM_ViewportByScaledWhole" + arguments);
            const double smooth = Time("BM_ViewportBySmoothScaledWhole" + arguments);
            std::printf("Viewport paint at %3d %%: %7.1f us (goal %.0f us), %8.1f times faster than scaled, %8.1f than "
                        "smoothly scaled (goal %.0f): %s\n",
                        zoom, paint, PaintGoalUs, naive / paint, smooth / paint, PaintSpeedUp,
                        paint <= PaintGoalUs && naive / paint >= PaintSpeedUp ? "goal met" : "GOAL NOT MET");
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The strip's decodes take and give back memory as in the program.
    forms::PrepareHeap();
    QGuiApplication application(argc, argv);
    // The pictures are made before any timing starts.
    bench::TimedFiles();
    Picture();
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (!djpeg.isEmpty())
        benchmark::RegisterBenchmark("BM_DjpegSideBySide", BM_DjpegSideBySide, djpeg)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    GoalReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
