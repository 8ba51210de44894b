#pragma once
// The built program started as a user starts it: in a folder of one's
// choosing as its current folder, with a session of its own (its runtime
// folder holds the single-instance lock). It is killed when this goes, so
// that it writes nothing into the shared program folder.

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace bench {

class ProgramStart {
public:
    explicit ProgramStart(const QString& folder);
    ~ProgramStart();

    // Starts it; the clock runs from here.
    void Start();
    QProcess& Process() { return mProgram; }
    double MsSinceStart() const { return mClock.nsecsElapsed() / 1e6; }
    // Milliseconds from the start until xdotool finds its window shown;
    // negative when it ended or showed none within `timeoutMs`.
    double MsToShownWindow(int timeoutMs);

private:
    QTemporaryDir mRuntime;
    QProcess mProgram;
    QElapsedTimer mClock;
};

} // namespace bench
