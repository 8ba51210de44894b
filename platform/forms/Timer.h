#pragma once
// A timer control: a QTimer, not a widget. The class is not called Timer:
// its event is, and C++ lets no member of a class with a constructor share
// the class's name.

#include <QTimer>

#include <functional>

namespace forms {

class TimerControl : public QTimer {
    Q_OBJECT

public:
    // `owner` (the form) deletes the timer with itself.
    explicit TimerControl(QObject* owner = nullptr);

    // Milliseconds from 0 to 65535; 0 stops the timer. Setting it starts the
    // count again.
    int Interval() const { return mInterval; }
    void SetInterval(int milliseconds);
    // True by default; enabling a stopped timer starts the count again.
    bool Enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);

    // Raised each Interval while the timer is enabled.
    std::function<void()> Timer;

private:
    void restart();

    int mInterval = 0;
    bool mEnabled = true;
};

} // namespace forms
