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
    // Microseconds by name, "function" or "function/arguments".
    const std::map<std::string, double>& Microseconds() const { return mMicroseconds; }

private:
    std::map<std::string, double> mMicroseconds;
};

} // namespace bench
