// The pixel under the pointer as a swatch reads it, call after call: what
// changes on the screen or moves the pointer shows at the second call after
// it (the first asks, the second takes the answer), a warp within a few.

#include "win32/ScreenChanges.h"
#include "win32/ScreenPixel.h"

#include "Patch.h"
#include "XInput.h"

#include <QCursor>
#include <QtTest>

#include <memory>

using namespace win32;

namespace {

constexpr int32_t kRed = 0x000000F0;
constexpr int32_t kGreen = 0x0000C000;
constexpr int32_t kBlue = 0x00E00000;
// A warp is not reported: the reader asks the server anew after this many quiet calls.
constexpr int kWarpCalls = x11::ScreenChanges::kQuietCalls;

// One round trip on the reader's connection: whatever the server sent it
// before (the reports of drawing and motion) has then come in.
void Settle() { GetScreenPixel(0, 0); }

// The second call from now: the first asks the server anew, if anything
// has changed, and the second takes its answer.
int32_t SecondCall(POINT& at)
{
    GetScreenPixelAtCursor(&at);
    return GetScreenPixelAtCursor(&at);
}

} // namespace

class TestScreenPixel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawingUnderARestingPointerShowsAtTheSecondCall();
    void aDeviceMoveShowsAtTheSecondCall();
    void aWarpShowsWithinAFewCalls();

private:
    void paintPatch(int32_t colour);
    POINT inPatch(int dx, int dy) const { return {mPlace.x() + dx, mPlace.y() + dy}; }

    int32_t mColour = kRed;
    QRect mPlace{300, 200, 60, 40};
    std::unique_ptr<Patch> mPatch;
};

void TestScreenPixel::initTestCase()
{
    mPatch = std::make_unique<Patch>(mPlace, [this](int, int) { return mColour; });
    mPatch->show();
    QVERIFY(QTest::qWaitForWindowExposed(mPatch.get()));
    QTRY_COMPARE(GetScreenPixel(mPlace.x() + 1, mPlace.y() + 1), kRed);
}

void TestScreenPixel::paintPatch(int32_t colour)
{
    mColour = colour;
    mPatch->update();
    QTRY_COMPARE(GetScreenPixel(mPlace.x() + 1, mPlace.y() + 1), colour);
}

void TestScreenPixel::drawingUnderARestingPointerShowsAtTheSecondCall()
{
    const POINT spot = inPatch(10, 10);
    QVERIFY(XdotoolSucceeded({QStringLiteral("mousemove"), QString::number(spot.x), QString::number(spot.y)}));
    paintPatch(kRed);
    POINT at{};
    QTRY_COMPARE(GetScreenPixelAtCursor(&at), kRed);
    for (const int32_t colour : {kGreen, kBlue, kRed}) {
        paintPatch(colour); // seen on the screen, so its report has come in
        QCOMPARE(SecondCall(at), colour);
        QCOMPARE(at.x, spot.x);
        QCOMPARE(at.y, spot.y);
        // At rest over a still screen the answer stands.
        for (int call = 0; call < 3 * kWarpCalls; ++call)
            QCOMPARE(GetScreenPixelAtCursor(&at), colour);
    }
}

void TestScreenPixel::aDeviceMoveShowsAtTheSecondCall()
{
    paintPatch(kGreen);
    QCursor::setPos(mPlace.center());
    QTRY_COMPARE(QCursor::pos(), mPlace.center());
    POINT at{};
    GetScreenPixelAtCursor(&at);
    // Into the patch's corner, out of it, and back: xdotool's relative moves
    // are a device's (XTest), which the pointer's acceleration may lengthen.
    for (const QPoint step : {QPoint(-20, -12), QPoint(60, 40), QPoint(-50, -30), QPoint(3, 0)}) {
        const QPoint from = QCursor::pos();
        QVERIFY(XdotoolSucceeded({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(step.x()),
                                  QString::number(step.y())}));
        QTRY_VERIFY(QCursor::pos() != from);
        const QPoint spot = QCursor::pos();
        Settle();
        const int32_t pixel = SecondCall(at);
        QCOMPARE(QPoint(at.x, at.y), spot);
        QCOMPARE(pixel, GetScreenPixel(spot.x(), spot.y()));
    }
}

void TestScreenPixel::aWarpShowsWithinAFewCalls()
{
    paintPatch(kBlue);
    POINT at{};
    for (const POINT spot : {inPatch(20, 20), POINT{mPlace.x() - 30, mPlace.y() - 30}, inPatch(40, 5)}) {
        GetScreenPixelAtCursor(&at);
        QCursor::setPos(spot.x, spot.y); // a warp: no device moved
        QTRY_COMPARE(QCursor::pos(), QPoint(spot.x, spot.y));
        Settle();
        int calls = 0;
        int32_t pixel = CLR_INVALID;
        do {
            pixel = GetScreenPixelAtCursor(&at);
        } while (++calls <= kWarpCalls + 1 && QPoint(at.x, at.y) != QPoint(spot.x, spot.y));
        QCOMPARE(QPoint(at.x, at.y), QPoint(spot.x, spot.y));
        QCOMPARE(pixel, GetScreenPixel(spot.x, spot.y));
    }
}

QTEST_MAIN(TestScreenPixel)
#include "tst_screenpixel.moc"
