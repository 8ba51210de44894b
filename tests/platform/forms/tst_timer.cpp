/*
 * Checks forms::TimerControl. Its Timer handler runs repeatedly while the timer is enabled with a
 * nonzero interval and stops when it is disabled, and Interval accepts only 0 to 65535. The QTRY
 * waits spin the event loop, which is what lets the ticks run at all.
 */
#include "ControlsTesting.h"

#include "forms/Timer.h"
#include "vb/Error.h"

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void firesWhileEnabled();
    void staysQuiet_data();
    void staysQuiet();
    void intervalRange();
};

void TestTimer::firesWhileEnabled()
{
    forms::TimerControl timer;
    int ticks = 0;
    timer.Timer = [&ticks] { ++ticks; };
    // A new timer is enabled by default, so setting the interval alone starts it.
    QVERIFY(timer.Enabled());
    timer.SetInterval(5);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 10000);

    timer.SetEnabled(false);
    const int stopped = ticks;
    // Enabling the timer again after a stop restarts the ticking.
    timer.SetEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks > stopped, 10000);
}

void TestTimer::staysQuiet_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("disableOnFirstTick");
    QTest::addColumn<int>("ticks");
    QTest::newRow("interval 0") << 0 << true << false << 0;
    QTest::newRow("disabled") << 1 << false << false << 0;
    // A handler that disables the timer on its first tick gets exactly one tick; an interval of 0
    // keeps even an enabled timer silent.
    QTest::newRow("disabled by its handler") << 1 << true << true << 1;
}

void TestTimer::staysQuiet()
{
    QFETCH(int, interval);
    QFETCH(bool, enabled);
    QFETCH(bool, disableOnFirstTick);
    QFETCH(int, ticks);
    forms::TimerControl timer;
    int seen = 0;
    timer.Timer = [&] {
        ++seen;
        if (disableOnFirstTick)
            timer.SetEnabled(false);
    };
    timer.SetEnabled(enabled);
    timer.SetInterval(interval);
    // A running 1 ms timer ticks many times before a 200 ms one fires once.
    bool referenceFired = false;
    QTimer::singleShot(200, [&referenceFired] { referenceFired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(referenceFired, 10000);
    QCOMPARE(seen, ticks);
}

void TestTimer::intervalRange()
{
    forms::TimerControl timer;
    QVERIFY_THROWS_EXCEPTION(vb::Error, timer.SetInterval(-1));
    // 65536 is one past the top of the range, while 65535 itself is accepted.
    QVERIFY_THROWS_EXCEPTION(vb::Error, timer.SetInterval(65536));
    timer.SetInterval(65535);
    QCOMPARE(timer.Interval(), 65535);
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
