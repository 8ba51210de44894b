// A whole field repaint happens on every drag step of the picker. Times each
// field painter with its blit and frame, and each slider painter, on a form
// of the main window's size, side by side with filling the same 256 x 256
// image pixel by pixel through QColor::fromHsvF (as Qt's colour dialog fills
// its field) and with clearing the field's 196,608-byte buffer. The ratios
// are printed after the table, from the medians when run with repetitions.
//
//   bench_pickerpainters --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "AllocationCounter.h"
#include "colour/Mod_Color.h"
#include "colour/PickerCanvas.h"
#include "colour/PickerField.h"
#include "colour/PickerMarks.h"
#include "colour/PickerSlider.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <QApplication>
#include <QColor>
#include <QImage>

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>


namespace {

constexpr int FieldSize = 256;
constexpr size_t FieldBufferBytes = FieldSize * FieldSize * 3;
constexpr double FieldGoalMicroseconds = 500;
constexpr double SpeedUpOverQColorGoal = 3;

// The main window as the painters see it: 684 x 394 pixels.
class BenchForm : public forms::Form, public PickerCanvas {
public:
    BenchForm()
    {
        SetScaleMode(forms::vbPixels);
        Move(0, 0, 10260, 5910);
        gPickerRect = {138, 10, 393, 265};
        gSliderRect = {405, 10, 420, 265};
        SetPickerCanvas(this);
    }
    ~BenchForm() override { SetPickerCanvas(nullptr); }
    forms::DrawingSurface& Surface() override { return *this; }
    void DrawSelFrame() override { DrawSelFrameOn(*this); }
};

void CountAllocations(benchmark::State& state, uint64_t before)
{
    const auto made = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocs/iter"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

template <class Paint>
void Repaint(benchmark::State& state, Paint paint)
{
    gWebOnly = state.range(0) != 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        paint();
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

void BM_PaintPickerH(benchmark::State& state)
{
    int16_t R = 255, G = 0, B = 0;
    Repaint(state, [&] { PaintPickerH(R, G, B); });
}

void BM_PaintPickerS(benchmark::State& state)
{
    Repaint(state, [] { PaintPickerS(0.6f); });
}

void BM_PaintPickerB(benchmark::State& state)
{
    Repaint(state, [] { PaintPickerB(0.6f); });
}

void BM_PaintSliderH(benchmark::State& state)
{
    Repaint(state, [] { PaintSliderH(); });
}

void BM_PaintSliderS(benchmark::State& state)
{
    Repaint(state, [] { PaintSliderS(Canvas().Surface().hDC(), 255, 128, 0, 0.6f); });
}

void BM_PaintSliderB(benchmark::State& state)
{
    Repaint(state, [] { PaintSliderB(Canvas().Surface().hDC(), 255, 128, 0); });
}

// Hue along x, saturation up the field, at full value.
void BM_QColorFromHsvF(benchmark::State& state)
{
    QImage field(FieldSize, FieldSize, QImage::Format_RGB32);
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (int y = 0; y < FieldSize; ++y) {
            auto* line = reinterpret_cast<QRgb*>(field.scanLine(y));
            for (int x = 0; x < FieldSize; ++x)
                line[x] = QColor::fromHsvF(x / 256.0f, 1 - y / 255.0f, 1).rgb();
        }
        benchmark::ClobberMemory();
    }
    CountAllocations(state, before);
}

void BM_Memset(benchmark::State& state)
{
    static std::array<uint8_t, FieldBufferBytes> buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buffer.data());
        std::memset(buffer.data(), 0, buffer.size());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PaintPickerH)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPickerS)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintPickerB)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintSliderH)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintSliderS)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintSliderB)->ArgName("web")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QColorFromHsvF)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

// The console table, then each field repaint against the two references:
// medians when the runs were repeated, the single run's time otherwise.
class RatioReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const auto qcolor = Microseconds().find("BM_QColorFromHsvF");
        const auto memset = Microseconds().find("BM_Memset");
        if (qcolor == Microseconds().end() || memset == Microseconds().end())
            return;
        std::FILE* out = stdout;
        std::fprintf(out, "\nField repaints (goal: at most %.0f us, at least %.0fx faster than QColor::fromHsvF)\n",
            FieldGoalMicroseconds, SpeedUpOverQColorGoal);
        for (const auto& [name, microseconds] : Microseconds()) {
            if (name.rfind("BM_PaintPicker", 0) != 0)
                continue;
            const double speedUp = qcolor->second / microseconds;
            const bool met = microseconds <= FieldGoalMicroseconds && speedUp >= SpeedUpOverQColorGoal;
            std::fprintf(out, "  %-22s %8.1f us  %5.1fx faster than QColor::fromHsvF (%.1f us)  %5.1fx the time of a memset (%.2f us)  %s\n",
                name.c_str(), microseconds, speedUp, qcolor->second, microseconds / memset->second, memset->second,
                met ? "goal met" : "GOAL NOT MET");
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
    BenchForm form;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
