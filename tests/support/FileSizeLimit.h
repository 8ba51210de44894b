#pragma once
// A full disk for as long as the object lives: no file of this process may
// grow past `bytes` (RLIMIT_FSIZE), and a write that would is refused with
// EFBIG instead of ending the process with SIGXFSZ. Built with
// kAsTheProgramLeftIt, the signal is left as the program under test set it.

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    enum SignalHandling { kIgnoreTheSignal, kAsTheProgramLeftIt };

    explicit FileSizeLimit(rlim_t bytes, SignalHandling signal = kIgnoreTheSignal)
    {
        getrlimit(RLIMIT_FSIZE, &mKept);
        if (signal == kIgnoreTheSignal)
            mKeptSignal = std::signal(SIGXFSZ, SIG_IGN);
        mSignalSet = signal == kIgnoreTheSignal;
        const rlimit limit{bytes, mKept.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &mKept);
        if (mSignalSet)
            std::signal(SIGXFSZ, mKeptSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mKept{};
    void (*mKeptSignal)(int) = nullptr;
    bool mSignalSet = false;
};
