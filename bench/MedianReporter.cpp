/*
 * Prints the usual console table and keeps one time and the user counters per benchmark name, for
 * a subclass's Finalize to read through Time and Counter. Only median aggregates and unrepeated
 * iteration runs without errors are kept. RunBenchmarks hands this reporter to Google Benchmark's
 * run.
 */
#include "MedianReporter.h"

#include <unistd.h>

#include <cmath>

namespace bench {

// Colours only on a terminal; the flag for them reaches the default reporter alone.
MedianReporter::MedianReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With --benchmark_repetitions=10, the ten iteration runs carry repetitions 10 and are
        // skipped, and only the "median" aggregate is stored.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!(median || single) || run.error_occurred)
            continue;
        const std::string& args = run.run_name.args;
        const std::string name = args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args;
        // A later run under the same name overwrites the earlier time and counters.
        mMicroseconds[name] = run.GetAdjustedRealTime();
        mCounters[name] = run.counters;
    }
}

double MedianReporter::Time(const std::string& name) const
{
    const auto found = mMicroseconds.find(name);
    return found == mMicroseconds.end() ? NAN : found->second;
}

double MedianReporter::Counter(const std::string& name, const std::string& counter) const
{
    const auto found = mCounters.find(name);
    if (found == mCounters.end())
        return NAN;
    const auto value = found->second.find(counter);
    return value == found->second.end() ? NAN : double(value->second.value);
}

int RunBenchmarks(int& argc, char** argv, MedianReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    // Returns 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
