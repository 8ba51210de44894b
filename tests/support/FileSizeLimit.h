#pragma once
// A full disk for as long as the object lives: no file of this process may
// grow past `bytes` (RLIMIT_FSIZE), and a write that would is refused with
// EFBIG instead of ending the process with SIGXFSZ.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &mKept);
        mKeptSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, mKept.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mKept);
        std::signal(SIGXFSZ, mKeptSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mKept{};
    void (*mKeptSignal)(int) = nullptr;
};
