// The magnifier beside the pointer: where it goes on the screen, what it
// shows of the pixels under the pointer, its caption and its unloading.

#include "Patch.h"
#include "capture/frmMagnify.h"
#include "forms/Application.h"
#include "win32/Colours.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmMagnify& Magnify() { return frmMagnify::Get(); }

QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

// The pointer where a user would leave it, and one tick of the magnifier.
void TickAt(QPoint at)
{
    QCursor::setPos(at);
    QTRY_COMPARE(QCursor::pos(), at);
    Magnify().tmrUpdate_Timer();
}

int32_t Colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace

class TestMagnifier : public QObject {
    Q_OBJECT

private slots:
    void init();
    void placeAndCaption_data();
    void placeAndCaption();
    void showsTheSixBySixBlockEnlarged();
    void unloadsWithThePointerOnTheCorner();
};

void TestMagnifier::init()
{
    Magnify().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Magnify()));
}

void TestMagnifier::placeAndCaption_data()
{
    // Pixels: the form is 86 x 98, 20 from the pointer; it flips only when it
    // would pass the screen's edge.
    const QSize s = ScreenSize();
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("middle") << QPoint(s.width() / 2, s.height() / 2) << QPoint(s.width() / 2 + 20, s.height() / 2 + 20);
    QTest::newRow("ends exactly at the right edge") << QPoint(s.width() - 106, 300) << QPoint(s.width() - 86, 320);
    QTest::newRow("one past the right edge") << QPoint(s.width() - 105, 300) << QPoint(s.width() - 211, 320);
    QTest::newRow("ends exactly at the bottom") << QPoint(300, s.height() - 118) << QPoint(320, s.height() - 98);
    QTest::newRow("one past the bottom") << QPoint(300, s.height() - 117) << QPoint(320, s.height() - 235);
    QTest::newRow("bottom-right corner") << QPoint(s.width() - 1, s.height() - 1)
                                         << QPoint(s.width() - 107, s.height() - 119);
    QTest::newRow("near the top-left corner") << QPoint(1, 0) << QPoint(21, 20);
}

void TestMagnifier::placeAndCaption()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, place);
    TickAt(pointer);
    QTRY_COMPARE(Magnify().pos(), place);
    QCOMPARE(Magnify().size(), QSize(86, 98));
    QCOMPARE(Magnify().lblCoord->Caption(), QStringLiteral("  X = %1  Y = %2").arg(pointer.x()).arg(pointer.y()));
    QVERIFY(Magnify().Loaded());
}

void TestMagnifier::showsTheSixBySixBlockEnlarged()
{
    // Every screen pixel of the block its own colour.
    const QPoint at(400, 300);
    const QRect area(at - QPoint(10, 10), QSize(21, 21));
    Patch patch(area, [](int x, int y) { return Colour(10 * x + 3, 10 * y + 3, 77); });
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    QTest::qWait(100);
    TickAt(at);
    const QImage& shown = Magnify().Image();
    // Source column c covers surface columns c * 688 / 48 on; take each cell's middle.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const int sx = at.x() - 3 + c - area.x();
            const int sy = at.y() - 3 + r - area.y();
            const QPoint middle(int((c + 0.5) * 688 / 48), int((r + 0.5) * 784 / 48));
            QCOMPARE(shown.pixel(middle), win32::ToQRgb(Colour(10 * sx + 3, 10 * sy + 3, 77)));
        }
    }
    // The pointer's pixel, fourth column and row, lies under the frame shape.
    const QRect pointerCell(int(3 * 688 / 48.0 + 0.999), int(3 * 784 / 48.0 + 0.999), 14, 16);
    QVERIFY(Magnify().Shape1->geometry().contains(pointerCell.center()));
    // The frame along the edge, in the fore colour.
    QCOMPARE(shown.pixel(0, 0), win32::ToQRgb(0x00A87856));
    QCOMPARE(shown.pixel(85, 50), win32::ToQRgb(0x00A87856));
}

void TestMagnifier::unloadsWithThePointerOnTheCorner()
{
    TickAt(QPoint(0, 0));
    QVERIFY(!Magnify().Loaded());
    QVERIFY(!Magnify().Visible());
    // Unloaded, its timer stands still; the next Show brings both back.
    QVERIFY(!Magnify().tmrUpdate->isActive());
    Magnify().Show();
    QVERIFY(Magnify().tmrUpdate->isActive());
    QCOMPARE(Magnify().tmrUpdate->Interval(), 50);
}

QTEST_MAIN(TestMagnifier)
#include "tst_magnifier.moc"
