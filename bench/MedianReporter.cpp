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
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!(median || single) || run.error_occurred)
            continue;
        const std::string& args = run.run_name.args;
        mMicroseconds[args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + args] =
            run.GetAdjustedRealTime();
    }
}

double MedianReporter::Time(const std::string& name) const
{
    const auto found = mMicroseconds.find(name);
    return found == mMicroseconds.end() ? NAN : found->second;
}

int RunBenchmarks(int& argc, char** argv, MedianReporter& reporter)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
