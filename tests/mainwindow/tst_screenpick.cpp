// The screen colour pick and the Pointer swatch of the real main window,
// driven by real X input: the press that ends a pick reaches the window
// through its grab on the whole screen, shown or hidden.

#include "MessageBoxes.h"
#include "Patch.h"
#include "ProgramFolder.h"
#include "XInput.h"
#include "app/Database.h"
#include "capture/frmMagnify.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// Tests the main window's screen colour pick and Pointer swatch with real X input. Patch windows
// paint a known colour, the pointer is moved or pressed over them, and the window's colour labels,
// fields and marker are checked afterwards. initTestCase shows the window once over a temporary
// copy of the program folder and its database. init shows the window again if a test hid it, sets
// hue mode and clears recorded sounds. OtherClient holds a pointer grab from a second X
// connection, so a pick has to compete for the pointer.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

// Packs the channels as r in the low byte, then g, then b, the same form BackColor gives:
// Colour(201, 17, 99) = 201 + 4352 + 6488064 = 6492617, which is #C91163.
int32_t Colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// What the screen shows at a point, read the way Qt reads it.
int32_t SeenAt(QPoint at)
{
    // Grabs a 1x1 area of the whole screen at the global point, so it reads whatever window lies
    // on top there, including the chart itself.
    const QRgb rgb = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
    return Colour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Another program holding the pointer grab, for as long as it lives or
// until it lets go.
class OtherClient {
public:
    // Opens its own connection to the default display and asks for an asynchronous grab of the
    // root window's pointer; only the outcome is recorded, and the test checks it through
    // Grabbed().
    OtherClient()
        : mConnection(xcb_connect(nullptr, nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root;
        auto* reply = xcb_grab_pointer_reply(mConnection,
                                             xcb_grab_pointer(mConnection, 0, root, XCB_EVENT_MASK_BUTTON_PRESS,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                                              XCB_NONE, XCB_CURRENT_TIME),
                                             nullptr);
        // A null reply counts as not grabbed; the reply is heap memory from xcb, hence the free.
        mGrabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
    }
    // Joins the releasing thread first, because that thread still uses mConnection; disconnecting
    // also ends a grab that was never released.
    ~OtherClient()
    {
        if (mLater.joinable())
            mLater.join();
        xcb_disconnect(mConnection);
    }
    bool Grabbed() const { return mGrabbed; }
    // Call at most once: assigning to a std::thread that is still joinable terminates the program.
    void LetGoAfter(std::chrono::milliseconds delay)
    {
        mLater = std::thread([this, delay] {
            std::this_thread::sleep_for(delay);
            xcb_ungrab_pointer(mConnection, XCB_CURRENT_TIME);
            // xcb buffers requests, so the flush is what actually sends the ungrab while the test
            // thread is busy arming the pick.
            xcb_flush(mConnection);
        });
    }

private:
    xcb_connection_t* mConnection;
    bool mGrabbed = false;
    std::thread mLater;
};

} // namespace

class TestScreenPick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theSwatchFollowsThePointer();
    void aPickFromTheToolButtonTakesAnotherWindowsPixel();
    void theEndingPressPicksOnOnlyOnTheWindow_data();
    void theEndingPressPicksOnOnlyOnTheWindow();
    void aPickStaysArmedWhenTheMagnifierUnloads();
    void aGrabHeldElsewhere_data();
    void aGrabHeldElsewhere();

private:
    QTemporaryDir mDir;
};

void TestScreenPick::initTestCase()
{
    // The program then finds its files in the temporary copy rather than in PROGRAM_DIR itself.
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
}

void TestScreenPick::init()
{
    // theSwatchFollowsThePointer ends with the window hidden, so the next test would otherwise
    // start without it.
    if (!Chart().Visible())
        Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    Chart().optH->SetValue(true);
    // Cleared so CuesAskedFor reports only the sounds requested during the current test.
    win32::ClearSoundRequests();
}

void TestScreenPick::theSwatchFollowsThePointer()
{
    // Started by the window's activation, every 10 ms.
    QTRY_COMPARE(Chart().Timer1->Interval(), 10);
    QVERIFY(Chart().Timer1->isActive());
    // The patch covers 40..69 on both axes, so both (55, 55) and (60, 45) fall inside it.
    Patch patch(QRect(40, 40, 30, 30), [](int, int) { return Colour(12, 200, 34); });
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    QCursor::setPos(55, 55);
    QTRY_COMPARE(Chart().lblSpyColor->BackColor(), Colour(12, 200, 34));
    // Also with the window hidden.
    Chart().Hide();
    QCursor::setPos(5, 500);
    // With the window hidden, the swatch is compared with whatever the screen shows at that point,
    // not with a fixed colour.
    QTRY_COMPARE(Chart().lblSpyColor->BackColor(), SeenAt({5, 500}));
    QCursor::setPos(60, 45);
    QTRY_COMPARE(Chart().lblSpyColor->BackColor(), Colour(12, 200, 34));
}

void TestScreenPick::aPickFromTheToolButtonTakesAnotherWindowsPixel()
{
    const int32_t colour = Colour(201, 17, 99);
    Patch patch(QRect(30, 600, 40, 40), [=](int, int) { return colour; });
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));

    // Starting from the tool button must arm the pick, show the magnifier, tick chkCapture and
    // give the window a cross cursor.
    ClickToolButton(Chart().imgPicker);
    QTRY_VERIFY(frmChartProbe(Chart()).Capturing());
    QVERIFY(frmMagnify::Get().Visible());
    QCOMPARE(Chart().chkCapture->Value(), int(forms::vbChecked));
    QCOMPARE(Chart().cursor().shape(), Qt::CrossCursor);

    // (50, 620) lies inside the patch at 30..69 by 600..639.
    ClickOnScreen(50, 620);
    QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    QCOMPARE(Chart().Text1->Text(), QStringLiteral("201"));
    QCOMPARE(Chart().txtColor[4]->Text(), QStringLiteral("#C91163"));
    QCOMPARE(Chart().chkCapture->Value(), int(forms::vbUnchecked));
    QVERIFY(!frmMagnify::Get().Visible());
    // Ending the pick hides the magnifier but leaves it loaded.
    QVERIFY(frmMagnify::Get().Loaded());
    QVERIFY(Chart().cursor().shape() != Qt::CrossCursor);
    // The grab is gone: the next press on another window changes nothing here.
    ClickOnScreen(40, 610);
    QTest::qWait(200);
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
}

void TestScreenPick::theEndingPressPicksOnOnlyOnTheWindow_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("covered");
    QTest::newRow("on the window's own field") << false << false;
    QTest::newRow("on another window over the field") << false << true;
    QTest::newRow("where the hidden window's field lies") << true << true;
}

void TestScreenPick::theEndingPressPicksOnOnlyOnTheWindow()
{
    QFETCH(bool, hidden);
    QFETCH(bool, covered);
    // Rows: visible and uncovered takes the field's own pixel and moves the marker; covered takes
    // the patch's colour and leaves the marker; hidden is also covered, and the window must
    // reappear once the pick ends.
    const QPoint inField(200, 100); // the field's pixel there is not the patch's colour
    const QPoint at = Chart().mapToGlobal(inField);
    const int32_t patchColour = Colour(3, 250, 250);
    Patch patch(QRect(at - QPoint(15, 15), QSize(30, 30)), [=](int, int) { return patchColour; });
    if (covered) {
        patch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&patch));
    }
    // Read from the window's own picture while it is still shown, since the screen at that point
    // may be covered or the window hidden.
    const int32_t fieldColour = Chart().Point(inField.x(), inField.y());
    QVERIFY(fieldColour != patchColour);
    if (hidden)
        Chart().Hide();

    Chart().chkCapture->SetValue(forms::vbChecked);
    QVERIFY(frmChartProbe(Chart()).Capturing());
    ClickOnScreen(at.x(), at.y());
    QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
    QTRY_VERIFY(Chart().Visible());
    QTest::qWait(200); // the release, and anything it would still do
    QCOMPARE(Chart().lblSelColor->BackColor(), covered ? patchColour : fieldColour);
    // A press that went on to the field moved the marker there.
    QCOMPARE(QPoint(gPickerX, gPickerY) == inField, !covered);
}

void TestScreenPick::aPickStaysArmedWhenTheMagnifierUnloads()
{
    const int32_t colour = Colour(90, 91, 92);
    Patch patch(QRect(0, 0, 10, 10), [=](int, int) { return colour; });
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    Chart().chkCapture->SetValue(forms::vbChecked);
    // With the pointer on the screen's corner the magnifier is expected to unload, while the pick
    // itself stays armed.
    QCursor::setPos(0, 0);
    QTRY_VERIFY(!frmMagnify::Get().Loaded());
    QVERIFY(frmChartProbe(Chart()).Capturing());
    ClickOnScreen(0, 0);
    QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    // The next pick loads it again.
    Chart().chkCapture->SetValue(forms::vbChecked);
    QVERIFY(frmMagnify::Get().Loaded() && frmMagnify::Get().Visible());
    ClickOnScreen(5, 5);
    QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
}

void TestScreenPick::aGrabHeldElsewhere_data()
{
    QTest::addColumn<int>("letGoAfter"); // milliseconds; -1 holds on
    QTest::newRow("let go soon: the pick goes ahead") << 300;
    QTest::newRow("held on: the pick ends with BOING") << -1;
}

void TestScreenPick::aGrabHeldElsewhere()
{
    QFETCH(int, letGoAfter);
    const int32_t before = Chart().lblSelColor->BackColor();
    {
        OtherClient other;
        QVERIFY(other.Grabbed());
        if (letGoAfter >= 0)
            other.LetGoAfter(std::chrono::milliseconds(letGoAfter));
        Chart().chkCapture->SetValue(forms::vbChecked);
    }
    if (letGoAfter >= 0) {
        // A grab released after 300 ms leaves the pick armed with no sound, and the press then
        // takes the screen's pixel.
        QVERIFY(frmChartProbe(Chart()).Capturing());
        QVERIFY(CuesAskedFor().isEmpty());
        ClickOnScreen(700, 900);
        QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
        QCOMPARE(Chart().lblSelColor->BackColor(), SeenAt({700, 900}));
    } else {
        // A grab held throughout arming makes the pick give up: BOING plays, the box is unticked,
        // the magnifier is hidden, the cursor is restored and the colour is unchanged.
        QVERIFY(!frmChartProbe(Chart()).Capturing());
        QCOMPARE(CuesAskedFor(), QStringList{"BOING"});
        QCOMPARE(Chart().chkCapture->Value(), int(forms::vbUnchecked));
        QVERIFY(!frmMagnify::Get().Visible());
        QVERIFY(Chart().cursor().shape() != Qt::CrossCursor);
        QCOMPARE(Chart().lblSelColor->BackColor(), before);
    }
}

QTEST_MAIN(TestScreenPick)
#include "tst_screenpick.moc"
