#pragma once
// The console table, plus each benchmark's time kept for a summary after it:
// the median when the runs were repeated, the single run's time otherwise.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter();
    void ReportRuns(const std::vector<Run>& runs) override;

protected:
    // Times by name, "function" or "function/arguments", each in its
    // benchmark's unit.
    const std::map<std::string, double>& Microseconds() const { return mMicroseconds; }
    // The time of one of them; NaN when it did not run.
    double Time(const std::string& name) const;
    // One of its user counters (state.counters) in the same run; NaN when it
    // did not run or has no such counter.
    double Counter(const std::string& name, const std::string& counter) const;

private:
    std::map<std::string, double> mMicroseconds;
    std::map<std::string, benchmark::UserCounters> mCounters;
};

// Runs the benchmarks the command line asks for through `reporter`, whose
// Finalize prints the summary; 1 for an argument Google Benchmark does not
// know, else 0.
int RunBenchmarks(int& argc, char** argv, MedianReporter& reporter);

} // namespace bench
