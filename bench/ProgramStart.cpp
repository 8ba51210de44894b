/*
 * Launches the TINTOVANE executable with a chosen working folder and its own XDG_RUNTIME_DIR,
 * timing from the launch. It polls xdotool until a visible window of that process named
 * "Tintovane" appears. The destructor kills and reaps the process.
 */
#include "ProgramStart.h"

#include <QThread>

namespace bench {

namespace {

bool WindowShown(qint64 pid)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", "Tintovane"});
    // Exit code 0 means xdotool found such a window; a search running past 5 s counts as not
    // shown.
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

} // namespace

ProgramStart::ProgramStart(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mRuntime.path());
    mProgram.setProcessEnvironment(env);
    mProgram.setWorkingDirectory(folder);
}

ProgramStart::~ProgramStart()
{
    mProgram.kill();
    mProgram.waitForFinished();
}

void ProgramStart::Start()
{
    mClock.start();
    mProgram.start(QStringLiteral(TINTOVANE));
}

double ProgramStart::MsToShownWindow(int timeoutMs)
{
    // Stops early once the process has ended, rather than polling until the timeout.
    while (mClock.elapsed() < timeoutMs && mProgram.state() != QProcess::NotRunning) {
        if (WindowShown(mProgram.processId()))
            return MsSinceStart();
        QThread::msleep(10);
    }
    return -1;
}

} // namespace bench
