/*
 * Runs the Timer callback on each QTimer timeout unless the application is ending. Interval and
 * Enabled both go through restart(), which runs the timer only while it is enabled with a nonzero
 * interval.
 */
#include "Timer.h"

#include "Application.h"

#include "vb/Error.h"

namespace forms {

namespace {

constexpr int LongestInterval = 65535;

} // namespace

TimerControl::TimerControl(QObject* owner)
    : QTimer(owner)
{
    connect(this, &QTimer::timeout, this, [this] {
        if (Timer && !Application::Ending())
            Timer();
    });
}

void TimerControl::SetInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > LongestInterval)
        vb::Raise(vb::ErrInvalidProperty);
    mInterval = milliseconds;
    restart();
}

void TimerControl::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    restart();
}

void TimerControl::restart()
{
    if (mEnabled && mInterval > 0)
        start(mInterval);
    else
        stop();
}

} // namespace forms
