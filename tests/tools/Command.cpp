/*
 * Runs an external command and returns its exit code, standard output and standard error. run
 * spawns the program through PATH with posix_spawnp, sends both output streams to fresh temporary
 * files, waits for it, then reads and deletes both files. Each file name combines the process id
 * with a shared atomic counter, so no two calls share a file.
 */
#include "Command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tools_test {

namespace {

std::filesystem::path captureFile(const char* stream)
{
    // One counter serves both streams, so a run takes two numbers, such as 0 for out and 1 for
    // err.
    static std::atomic<int> counter = 0;
    return std::filesystem::temp_directory_path()
        / ("tst_jet4writer-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "." + stream);
}

std::string takeFile(const std::filesystem::path& path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    std::filesystem::remove(path);
    return content.str();
}

pid_t spawn(const std::vector<std::string>& argv, const std::filesystem::path& out, const std::filesystem::path& err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The files are opened in the child before exec. O_TRUNC empties any leftover file, and mode
    // 0600 keeps it private to the owner.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns its error code instead of setting errno, hence strerror(error).
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

} // namespace

CommandResult run(const std::vector<std::string>& argv)
{
    const std::filesystem::path out = captureFile("out");
    const std::filesystem::path err = captureFile("err");
    const pid_t pid = spawn(argv, out, err);
    int status = 0;
    waitpid(pid, &status, 0);
    // Both files are read even on failure, so err carries the child's complaint.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, takeFile(out), takeFile(err)};
}

} // namespace tools_test
