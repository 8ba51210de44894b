// The image viewer's two hot paths, each against the straightforward way:
// - the thumbnails of a folder of eight 12-megapixel JPEGs, decoded at the
//   slot's size, against decoding them whole;
// - one viewport paint of a 4000 x 3000 picture at 5, 100 and 500 %, against
//   QImage::scaled of the whole picture to the zoomed size.
// The summary after the table sets the medians against their goals.
//
//   bench_viewer --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "viewer/ScaledPicture.h"
#include "viewer/StretchNearest.h"
#include "viewer/Zoom.h"

#include "MedianReporter.h"
#include "Photos.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr double ThumbnailsGoalMs = 150;
constexpr double ThumbnailsSpeedUp = 5;
constexpr double PaintGoalUs = 1000;
constexpr double PaintSpeedUp = 20;
const QSize Photo(bench::PhotoWidth, bench::PhotoHeight);
const QSize ThumbnailBox(47, 41); // 705 x 615 twips
constexpr int Border = 2; // NewImage's sunken border, pixels a side

void BM_ThumbnailsAtSlotSize(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& file : bench::PhotoFiles())
            benchmark::DoNotOptimize(viewer::LoadScaledPicture(file, ThumbnailBox));
    }
}

void BM_ThumbnailsDecodedWhole(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& file : bench::PhotoFiles())
            benchmark::DoNotOptimize(QImageReader(file).read());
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

BENCHMARK(BM_ThumbnailsAtSlotSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailsDecodedWhole)->Unit(benchmark::kMillisecond);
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
        const auto& us = Microseconds();
        const auto find = [&](const std::string& name) {
            const auto it = us.find(name);
            return it == us.end() ? NAN : it->second;
        };
        // In each benchmark's own unit: milliseconds, then microseconds.
        const double scaled = find("BM_ThumbnailsAtSlotSize");
        const double whole = find("BM_ThumbnailsDecodedWhole");
        std::printf(
            "\nThumbnails of 8 JPEGs of 12 MP: %.1f ms (goal %.0f ms), %.1f times faster than whole (goal %.0f): %s\n",
            scaled, ThumbnailsGoalMs, whole / scaled, ThumbnailsSpeedUp,
            scaled <= ThumbnailsGoalMs && whole / scaled >= ThumbnailsSpeedUp ? "goal met" : "GOAL NOT MET");
        for (const int zoom : {5, 100, 500}) {
            const std::string arguments = "/zoom:" + std::to_string(zoom);
            const double paint = find("BM_ViewportPaint" + arguments);
            const double naive = find("BM_ViewportByScaledWhole" + arguments);
            const double smooth = find("BM_ViewportBySmoothScaledWhole" + arguments);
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
    QGuiApplication application(argc, argv);
    // The pictures are made before any timing starts.
    bench::PhotoFiles();
    Picture();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
