// Times each field painter and each slider painter on a form of the main
// window's size (off screen: the drawing into the kept image, not its showing).
// A field painter's time is one whole call: filling its zeroed 196,608-byte
// buffer, the blit onto the surface and the sunken frame. Beside each mode's
// painter runs the plain way of doing the same work: the same zeroed buffer
// filled pixel by pixel through a textbook float HSB-to-RGB conversion, then
// the same blit and frame. Clearing the buffer alone gives the floor. The
// ratios are printed after the table, from the medians when run with
// repetitions.
//
//   bench_pickerpainters --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "AllocationCounter.h"
#include "colour/DrawDIB24.h"
#include "colour/Mod_Color.h"
#include "colour/PickerCanvas.h"
#include "colour/PickerField.h"
#include "colour/PickerMarks.h"
#include "colour/PickerSlider.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <QApplication>

#include "MedianReporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int FieldSize = 256;
constexpr size_t FieldBufferBytes = FieldSize * FieldSize * 3;
constexpr double FieldGoalMicroseconds = 500;
constexpr double SpeedUpOverPlainGoal = 3;
using FieldPixels = std::array<uint8_t, FieldBufferBytes>;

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

// h in degrees, s and v 0 to 1; stored blue, green, red.
void PlainHSBToBGR(float h, float s, float v, uint8_t* bgr)
{
    const float sector = std::fmod(h, 360.0f) / 60.0f;
    const int whole = static_cast<int>(sector);
    const float f = sector - static_cast<float>(whole);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    float r, g, b;
    // clang-format off
    switch (whole) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    // clang-format on
    bgr[0] = static_cast<uint8_t>(b * 255 + 0.5f);
    bgr[1] = static_cast<uint8_t>(g * 255 + 0.5f);
    bgr[2] = static_cast<uint8_t>(r * 255 + 0.5f);
}

// The field of a picker mode as its painter lays it out (bottom-up rows; the
// saturation and brightness modes blitted mirrored), each pixel converted on
// its own, then blitted and framed as the painters do.
void PaintPlainField(int mode)
{
    FieldPixels pixels{};
    for (int row = 0; row < FieldSize; ++row) {
        uint8_t* bgr = pixels.data() + row * FieldSize * 3;
        const float up = row / 255.0f;
        for (int column = 0; column < FieldSize; ++column, bgr += 3) {
            const float across = column / 255.0f;
            const float hue = 360.0f * (1 - column / 256.0f);
            if (mode == PickerHue)
                PlainHSBToBGR(0, across, up, bgr);
            else if (mode == PickerSaturation)
                PlainHSBToBGR(hue, 0.6f, up, bgr);
            else
                PlainHSBToBGR(hue, up, 0.6f, bgr);
        }
    }
    const bool mirrored = mode != PickerHue;
    DrawDIB24(Canvas().Surface().hDC(), pixels.data(), mirrored ? 393 : 138, 10,
              static_cast<int16_t>(mirrored ? -FieldSize : FieldSize), FieldSize, true);
    Canvas().DrawSelFrame();
}

void BM_PlainField(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    Repaint(state, [mode] { PaintPlainField(mode); });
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
BENCHMARK(BM_PlainField)
    ->ArgNames({"mode", "web"})
    ->ArgsProduct({{PickerHue, PickerSaturation, PickerBrightness}, {0}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

// The console table, then each field painter against the plain per-pixel
// fill of its mode: medians when the runs were repeated, the single run's
// time otherwise.
class RatioReporter : public bench::MedianReporter {
public:
    void Finalize() override
    {
        const double memset = Time("BM_Memset");
        if (std::isnan(memset))
            return;
        std::printf("\nField painters (goal: at most %.0f us, at least %.0fx faster than the plain per-pixel fill of "
                    "the same buffer, blit and frame)\n",
                    FieldGoalMicroseconds, SpeedUpOverPlainGoal);
        const char* modes[] = {"H", "S", "B"};
        for (int mode = PickerHue; mode <= PickerBrightness; ++mode) {
            const double plain = Time("BM_PlainField/mode:" + std::to_string(mode) + "/web:0");
            if (std::isnan(plain))
                continue;
            for (const char* web : {"0", "1"}) {
                const std::string name = std::string("BM_PaintPicker") + modes[mode] + "/web:" + web;
                const double painter = Time(name);
                if (std::isnan(painter))
                    continue;
                const double speedUp = plain / painter;
                const bool met = painter <= FieldGoalMicroseconds && speedUp >= SpeedUpOverPlainGoal;
                std::printf("  %-22s %8.1f us  %5.1fx faster than the plain fill (%.1f us)  %5.1fx the time of a "
                            "memset (%.2f us)  %s\n",
                            name.c_str(), painter, speedUp, plain, painter / memset, memset,
                            met ? "goal met" : "GOAL NOT MET");
            }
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

    RatioReporter reporter;
    return bench::RunBenchmarks(argc, argv, reporter);
}
