// The conversions run on every pointer move of a picker drag: time them and
// check that they allocate nothing.

#include "AllocationCounter.h"
#include "colour/Conversions.h"

#include <benchmark/benchmark.h>

namespace {

// Counts operator new calls since `before`. Any nonzero count marks the benchmark as errored
// rather than only reporting it.
void ReportAllocations(benchmark::State& state, uint64_t before)
{
    const uint64_t made = bench::AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(made);
    if (made != 0)
        state.SkipWithError("the conversion allocated");
}

void BM_RGBToHSB(benchmark::State& state)
{
    ColourValue colour = 0;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RGBToHSB(colour));
        // Walks through varied 24-bit colours. For example, 0xFFFFFF + 0x010307 = 0x1010306, which
        // masks to 0x010306.
        colour = (colour + 0x010307) & 0xFFFFFF;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RGBToHSB);

void BM_HSBToRGB(benchmark::State& state)
{
    HSBColor hsb{0, 100, 100};
    int16_t R, G, B;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        HSBToRGB(hsb, R, G, B);
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(G);
        benchmark::DoNotOptimize(B);
        // Hue steps by 1.25 and wraps to 0 once it reaches 359 or more. Saturation falls by 0.5
        // until it is at most 1, then returns to 100.
        hsb.H = hsb.H >= 359 ? 0 : hsb.H + 1.25f;
        hsb.S = hsb.S <= 1 ? 100 : hsb.S - 0.5f;
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_HSBToRGB);

} // namespace

BENCHMARK_MAIN();
