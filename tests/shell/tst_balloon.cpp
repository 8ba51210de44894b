// The balloon tool tip on a small form laid out in twips: a picture box with
// a window of its own and a label without one, reached by the real pointer.

#include "shell/clsToolTip.h"

#include "XInput.h"

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

#include <QApplication>
#include <QtTest>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

bool PointerTo(QPoint global)
{
    const bool ran = XdotoolSucceeded({"mousemove", QString::number(global.x()), QString::number(global.y())});
    QTest::qWait(30);
    return ran;
}

} // namespace

class TestBalloon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsAfterItsDelayWhereItsFlagSays_data();
    void showsAfterItsDelayWhereItsFlagSays();

private:
    forms::Form* mForm = nullptr;
    forms::PictureBox* mBox = nullptr;
    forms::Label* mLabel = nullptr;
};

void TestBalloon::initTestCase()
{
    mForm = new forms::Form;
    mForm->Move(1500, 1500, 6000, 4500);
    mBox = new forms::PictureBox(mForm);
    mBox->Move(300, 300, 2400, 1200);
    mLabel = new forms::Label(mForm);
    mLabel->Move(3300, 2400, 1800, 600);
    mLabel->SetCaption(QStringLiteral("windowless"));
    mForm->Show();
    QVERIFY(QTest::qWaitForWindowExposed(mForm));
}

void TestBalloon::showsAfterItsDelayWhereItsFlagSays_data()
{
    QTest::addColumn<bool>("label"); // the windowless label, through SetHandle
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("delay");
    QTest::newRow("picture box, centred, 1.5 s") << false << true << 1500;
    QTest::newRow("picture box, at the pointer, 1.5 s") << false << false << 1500;
    QTest::newRow("label, centred, 1.5 s") << true << true << 1500;
}

void TestBalloon::showsAfterItsDelayWhereItsFlagSays()
{
    QFETCH(bool, label);
    QFETCH(bool, centred);
    QFETCH(int, delay);
    QWidget* control = label ? static_cast<QWidget*>(mLabel) : mBox;
    PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5)));

    clsToolTip tip;
    QCOMPARE(tip.DelayTime(), int16_t(-1));
    tip.SetDelayTime(int16_t(delay));
    tip.CreateBalloon(control, label ? nullptr : mBox, QStringLiteral("Tip text"), win32::TTS_BALLOON, centred,
                      QStringLiteral("Title"), 1, QString(), QString());
    QVERIFY(tip.TipWindow());
    QCOMPARE(tip.ToolWindow(), label ? nullptr : static_cast<QWidget*>(mBox));

    // A label's area on the form; the box's whole client area, inside its border.
    const QRect tool = label ? QRect(control->mapToGlobal(QPoint(0, 0)), control->size())
                             : QRect(mBox->mapToGlobal(mBox->contentsRect().topLeft()), mBox->contentsRect().size());
    const QPoint at = tool.topLeft() + QPoint(10, 10);
    QVERIFY(PointerTo(at));
    if (label) {
        // The first mouse move adds the tool to the form; later ones do nothing.
        tip.SetHandle(mLabel);
        QCOMPARE(tip.ToolWindow(), static_cast<QWidget*>(mForm));
        tip.SetHandle(mLabel);
        QCOMPARE(tip.ToolWindow(), static_cast<QWidget*>(mForm));
    }
    QVERIFY(PointerTo(at + QPoint(2, 1)));
    // Past the system's half second, before the delay asked for.
    QTest::qWait(delay / 2);
    QVERIFY(!tip.TipWindow()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(tip.TipWindow()->isVisible(), delay * 3);

    const QRect shown = tip.TipWindow()->frameGeometry();
    if (centred) {
        QVERIFY2(std::abs(shown.center().x() - tool.center().x()) <= 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(shown.center().x()).arg(tool.center().x())));
        QCOMPARE(shown.top(), tool.bottom() + 1);
    } else {
        QCOMPARE(shown.topLeft(), at + QPoint(2, 1) + QPoint(0, 20));
    }
    // Leaving the tool takes it down.
    QVERIFY(PointerTo(mForm->mapToGlobal(QPoint(mForm->width() - 5, mForm->height() - 5))));
    QTRY_VERIFY(!tip.TipWindow()->isVisible());
    delete tip.TipWindow();
}

QTEST_MAIN(TestBalloon)
#include "tst_balloon.moc"
