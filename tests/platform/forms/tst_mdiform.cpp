// MDI frames and their children, and the one instance of a form that its
// unload renews.

#include "forms/Application.h"
#include "forms/FormInstance.h"
#include "forms/MDIForm.h"
#include "forms/Timer.h"

#include <QPointer>
#include <QtTest>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

QStringList gLog;

class LoggingFrame : public forms::MDIForm {
public:
    explicit LoggingFrame(QString name)
        : mName(std::move(name))
    {
    }
    int cancelChildren = 0;

protected:
    void Form_Load() override { gLog << mName + " Load"; }
    void Form_QueryUnload(int&, int mode) override { gLog << mName + QStringLiteral(" QueryUnload %1").arg(mode); }
    void Form_Unload(int&) override { gLog << mName + " Unload"; }

private:
    QString mName;
};

class LoggingChild : public forms::MDIChild {
public:
    LoggingChild(forms::MDIForm& frame, QString name)
        : MDIChild(frame)
        , mName(std::move(name))
    {
        timer = new forms::TimerControl(this);
        timer->SetInterval(10);
    }
    forms::TimerControl* timer;
    int cancel = 0;

protected:
    void Form_Load() override
    {
        gLog << mName + " Load";
        Move(2800, 300, 1500, 1500);
    }
    void Form_QueryUnload(int& c, int mode) override
    {
        gLog << mName + QStringLiteral(" QueryUnload %1").arg(mode);
        c = cancel;
    }
    void Form_Unload(int&) override { gLog << mName + " Unload"; }

private:
    QString mName;
};

} // namespace

class TestMDIForm : public QObject {
    Q_OBJECT

private slots:
    void init() { gLog.clear(); }
    void aChildLoadsItsFrameFirst_data();
    void aChildLoadsItsFrameFirst();
    void childrenLieInTheFrameInTwips();
    void theChildShownLastLiesInFront();
    void childrenUnloadWithTheFrame_data();
    void childrenUnloadWithTheFrame();
    void anUnloadedFormIsMadeAfreshOnItsNextReference();
};

void TestMDIForm::aChildLoadsItsFrameFirst_data()
{
    QTest::addColumn<bool>("visible");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void TestMDIForm::aChildLoadsItsFrameFirst()
{
    QFETCH(bool, visible);
    LoggingFrame frame("frame");
    LoggingChild child(frame, "child");
    child.SetVisible(visible);
    QCOMPARE(gLog, (QStringList{"frame Load", "child Load"}));
    QVERIFY(frame.Loaded());
    QVERIFY(child.Loaded());
    QCOMPARE(child.isHidden(), !visible);
    child.SetVisible(visible);
    QCOMPARE(gLog.size(), 2);
}

void TestMDIForm::childrenLieInTheFrameInTwips()
{
    LoggingFrame frame("frame");
    frame.Move(0, 0, 6000, 4500);
    frame.Show();
    LoggingChild child(frame, "child");
    child.Show();
    QCOMPARE(child.parentWidget(), &frame);
    QVERIFY(!child.isWindow());
    QCOMPARE(child.geometry(), QRect(forms::TwipsToPixels(2800), 20, 100, 100));
}

void TestMDIForm::theChildShownLastLiesInFront()
{
    LoggingFrame frame("frame");
    frame.Move(0, 0, 6000, 4500);
    frame.Show();
    LoggingChild first(frame, "first"), second(frame, "second");
    const QPoint inside(forms::TwipsToPixels(2800) + 50, 70);
    first.Show();
    second.Show();
    QCOMPARE(frame.childAt(inside), &second);
    first.Show();
    QCOMPARE(frame.childAt(inside), &first);
    first.SetVisible(false);
    QCOMPARE(frame.childAt(inside), &second);
}

void TestMDIForm::childrenUnloadWithTheFrame_data()
{
    QTest::addColumn<int>("cancel");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("all unload") << 0 << QStringList{"frame QueryUnload 1", "a QueryUnload 1", "a Unload",
                                                    "b QueryUnload 1",     "b Unload",        "frame Unload"};
    QTest::newRow("a child cancels") << 1 << QStringList{"frame QueryUnload 1", "a QueryUnload 1"};
}

void TestMDIForm::childrenUnloadWithTheFrame()
{
    QFETCH(int, cancel);
    QFETCH(QStringList, log);
    LoggingFrame frame("frame");
    LoggingChild a(frame, "a"), b(frame, "b");
    a.Show();
    b.SetVisible(false);
    a.cancel = cancel;
    a.timer->SetEnabled(true);
    gLog.clear();
    frame.Unload();
    QCOMPARE(gLog, log);
    QCOMPARE(frame.Loaded(), bool(cancel));
    QCOMPARE(a.Loaded(), bool(cancel));
    // An unloaded form's timers stop.
    QCOMPARE(a.timer->isActive(), bool(cancel));
    a.cancel = 0;
    frame.Unload();
}

void TestMDIForm::anUnloadedFormIsMadeAfreshOnItsNextReference()
{
    int made = 0;
    forms::FormInstance<LoggingFrame> instance([&] {
        ++made;
        return new LoggingFrame(QStringLiteral("frame %1").arg(made));
    });
    QVERIFY(!instance.Loaded());
    instance.Unload(); // not loaded: left alone, and nothing made
    QCOMPARE(made, 0);
    LoggingFrame& first = instance.Get();
    first.Load();
    QCOMPARE(&instance.Get(), &first);
    QVERIFY(instance.Loaded());
    const QPointer<LoggingFrame> old(&first);
    instance.Unload();
    QVERIFY(!instance.Loaded());
    // Still there until the next reference, which makes a new one and lets
    // the event loop delete the old.
    QVERIFY(old);
    LoggingFrame& second = instance.Get();
    QVERIFY(&second != old.data());
    QCOMPARE(made, 2);
    QVERIFY(!second.Loaded());
    QTRY_VERIFY(!old);
    second.Load();
    QCOMPARE(gLog.last(), QStringLiteral("frame 2 Load"));
    delete &second;
}

QTEST_MAIN(TestMDIForm)
#include "tst_mdiform.moc"
