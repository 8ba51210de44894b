#pragma once

#include <string>
#include <vector>

namespace tools_test {

struct CommandResult {
    int exitCode; // -1 when the program did not exit by itself
    std::string out;
    std::string err;
};

// Runs the program (found through PATH) with the arguments and waits for it.
CommandResult run(const std::vector<std::string>& argv);

} // namespace tools_test
