#include "MedianReporter.h"

#include <unistd.h>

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

} // namespace bench
