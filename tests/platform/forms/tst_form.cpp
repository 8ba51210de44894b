/*
 * Tests the forms library's Form, PictureBox and Screen, which work in twips at 15 to a pixel. It
 * covers window geometry, the fixed border, drawing kept through repaints, the Load, QueryUnload
 * and Unload cycle with its cancel paths, how Qt mouse events become button, shift and scale-unit
 * calls, the mouse pointer override and quitting when the last form unloads. RecordingForm
 * overrides the Form_ hooks to record each call. AddMouseRows supplies the same rows to the form
 * and picture box mouse tests, and SendMouse delivers the synthetic event directly.
 */
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/PictureBox.h"
#include "forms/Screen.h"
#include "win32/Gdi.h"

#include <QScreen>
#include <QtTest>

// The program calls this before its QApplication exists; so does this test.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Win32 COLORREF layout, red in the low byte and blue in the high one; win32::ToQRgb turns these
// into Qt pixel values for comparing.
constexpr int32_t Red = 0x000000FF;
constexpr int32_t Blue = 0x00FF0000;

// One mouse hook call as received: the library's button and shift codes and the position in scale
// units.
struct MouseCall {
    QString event;
    int button;
    int shift;
    float x;
    float y;
};

class RecordingForm : public forms::Form {
public:
    QStringList log;
    QList<MouseCall> mouse;
    // Copied into the cancel argument; a nonzero value stops the unload at that step, as the
    // unloadPaths rows show for both 1 and -1.
    int cancelInQueryUnload = 0;
    int cancelInUnload = 0;

protected:
    void Form_Load() override { log << QStringLiteral("Load"); }
    void Form_QueryUnload(int& cancel, int unloadMode) override
    {
        // unloadMode is 1 when Unload is called from code and 0 when the window's close box is
        // used, per the unloadPaths rows.
        log << QStringLiteral("QueryUnload %1").arg(unloadMode);
        cancel = cancelInQueryUnload;
    }
    void Form_Unload(int& cancel) override
    {
        log << QStringLiteral("Unload");
        cancel = cancelInUnload;
    }
    void Form_MouseDown(int Button, int Shift, float X, float Y) override
    {
        mouse << MouseCall{"Down", Button, Shift, X, Y};
    }
    void Form_MouseMove(int Button, int Shift, float X, float Y) override
    {
        mouse << MouseCall{"Move", Button, Shift, X, Y};
    }
    void Form_MouseUp(int Button, int Shift, float X, float Y) override
    {
        mouse << MouseCall{"Up", Button, Shift, X, Y};
    }
};

// Counts the update requests that reach the watched object, and never stops an event.
class UpdateRequestCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++count;
        return false;
    }
};

// Waits for exposure, so sizes and grabs read afterwards reflect the window as shown.
void ShowAndWait(forms::Form& form)
{
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// Counts quit requests reaching the application.
class QuitCounter : public QObject {
public:
    int quits = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter installed on the application object sees events for every object, so only quit
        // events aimed at the application itself are counted.
        if (watched == qApp && event->type() == QEvent::Quit)
            ++quits;
        return false;
    }
};

// Rows pair a Qt mouse event with the expected call. Buttons map left 1, right 2, middle 4; shift
// maps Shift 1, Ctrl 2, Alt 4. Twips scale multiplies pixels by 15, e.g. (1.5, 2.25) becomes
// (22.5, 33.75). Move reports every held button (left and right give 3), the back button adds
// nothing, and a release reports the released button.
void AddMouseRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("scaleMode");
    QTest::addColumn<QPointF>("position"); // in the client area, pixels
    QTest::addColumn<int>("qtButton");
    QTest::addColumn<int>("qtButtons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QPointF>("at"); // in scale units
    const int press = QEvent::MouseButtonPress;
    const int move = QEvent::MouseMove;
    const int release = QEvent::MouseButtonRelease;
    const int pixels = forms::vbPixels;
    const int twips = forms::vbTwips;
    QTest::newRow("left down, shift, fractional")
        << press << pixels << QPointF(10.25, 20.5) << int(Qt::LeftButton) << int(Qt::LeftButton)
        << int(Qt::ShiftModifier) << "Down" << 1 << 1 << QPointF(10.25, 20.5);
    QTest::newRow("right down, ctrl, twips")
        << press << twips << QPointF(10, 20) << int(Qt::RightButton) << int(Qt::RightButton) << int(Qt::ControlModifier)
        << "Down" << 2 << 2 << QPointF(150, 300);
    QTest::newRow("middle up, alt") << release << pixels << QPointF(3, 4) << int(Qt::MiddleButton) << int(Qt::NoButton)
                                    << int(Qt::AltModifier) << "Up" << 4 << 4 << QPointF(3, 4);
    QTest::newRow("move holding left and right, twips")
        << move << twips << QPointF(1.5, 2.25) << int(Qt::NoButton) << int(Qt::LeftButton | Qt::RightButton)
        << int(Qt::ShiftModifier | Qt::ControlModifier) << "Move" << 3 << 3 << QPointF(22.5, 33.75);
    QTest::newRow("move holding middle and back")
        << move << pixels << QPointF(7, 8) << int(Qt::NoButton) << int(Qt::MiddleButton | Qt::BackButton)
        << int(Qt::NoModifier) << "Move" << 4 << 0 << QPointF(7, 8);
    QTest::newRow("move, nothing held") << move << pixels << QPointF(0, 0) << int(Qt::NoButton) << int(Qt::NoButton)
                                        << int(Qt::NoModifier) << "Move" << 0 << 0 << QPointF(0, 0);
    QTest::newRow("every modifier") << press << pixels << QPointF(5, 5) << int(Qt::LeftButton) << int(Qt::LeftButton)
                                    << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << "Down" << 1
                                    << 7 << QPointF(5, 5);
}

// sendEvent is synchronous, so the hooks have run by the time this returns; the global position is
// mapped from the target.
void SendMouse(QWidget& target, int type, const QPointF& position, int button, int buttons, int modifiers)
{
    QMouseEvent event(static_cast<QEvent::Type>(type), position, target.mapToGlobal(position),
                      static_cast<Qt::MouseButton>(button), Qt::MouseButtons(buttons),
                      Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(&target, &event);
}

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void applicationStartsUnscaled();
    void twipsGeometry_data();
    void twipsGeometry();
    void fixedBorder();
    void drawingShowsInTheWindow();
    void deviceContextDrawingShowsAfterARuntimeCall();
    void loadsOnceAndUnloads();
    void hideKeepsTheFormLoaded();
    void unloadPaths_data();
    void unloadPaths();
    void formMouseEvents_data();
    void formMouseEvents();
    void pictureBoxMouseEvents_data();
    void pictureBoxMouseEvents();
    void pictureBoxGeometry_data();
    void pictureBoxGeometry();
    void pictureBoxDrawsInsideItsBorder();
    void screenObject();
    void mousePointer();
    void quitWhenTheLastFormUnloads();
};

// Checks that high-DPI scaling is turned off and the device pixel ratio is 1, so one logical pixel
// is one device pixel in the 15-twips sums.
void TestForm::applicationStartsUnscaled()
{
    QCOMPARE(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("0"));
    forms::Form form;
    ShowAndWait(form);
    QCOMPARE(form.devicePixelRatioF(), 1.0);
}

void TestForm::twipsGeometry_data()
{
    QTest::addColumn<QSizeF>("twips");
    QTest::addColumn<QSize>("client");
    QTest::newRow("main window") << QSizeF(10260, 5910) << QSize(684, 394);
    QTest::newRow("small") << QSizeF(4800, 3600) << QSize(320, 240);
    QTest::newRow("half pixels to even") << QSizeF(1507.5, 1522.5) << QSize(100, 102);
}

void TestForm::twipsGeometry()
{
    QFETCH(QSizeF, twips);
    QFETCH(QSize, client);
    forms::Form form;
    // Left and Top come back in twips as given; the sizes are checked after showing, when Width,
    // Height and the scale size all equal the client size times 15.
    form.Move(1500, 750, twips.width(), twips.height());
    QCOMPARE(form.Left(), 1500.0);
    QCOMPARE(form.Top(), 750.0);
    ShowAndWait(form);
    QCOMPARE(form.size(), client);
    QCOMPARE(form.windowHandle()->geometry().size(), client);
    // The form's drawing image is kept at the client size.
    QCOMPARE(form.Image().size(), client);
    QCOMPARE(form.Width(), client.width() * 15.0);
    QCOMPARE(form.Height(), client.height() * 15.0);
    QCOMPARE(form.ScaleWidth(), client.width() * 15.0);
    QCOMPARE(form.ScaleHeight(), client.height() * 15.0);
}

// 3000 by 1500 twips gives a 200 by 100 pixel window whose minimum and maximum sizes are equal,
// with a close button but no minimise or maximise button.
void TestForm::fixedBorder()
{
    forms::Form form;
    form.SetCaption(QStringLiteral("Tintovane"));
    form.Move(0, 0, 3000, 1500);
    QCOMPARE(form.windowTitle(), QStringLiteral("Tintovane"));
    QCOMPARE(form.minimumSize(), QSize(200, 100));
    QCOMPARE(form.maximumSize(), QSize(200, 100));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void TestForm::drawingShowsInTheWindow()
{
    forms::Form form;
    form.Move(0, 0, 3000, 2250);
    ShowAndWait(form);
    form.SetScaleMode(forms::vbPixels);
    // In pixel scale the filled box covers (10, 10) to (50, 40) inclusive, so (51, 20) just
    // outside it keeps the back colour.
    form.LineBox(10, 10, 50, 40, Red, true);

    const QImage shown = form.grab().toImage();
    QCOMPARE(shown.size(), QSize(200, 150));
    QCOMPARE(shown.pixel(10, 10), win32::ToQRgb(Red));
    QCOMPARE(shown.pixel(50, 40), win32::ToQRgb(Red));
    QCOMPARE(shown.pixel(51, 20), win32::ToQRgb(form.BackColor()));
}

// Drawing through the picture box's hDC asks for no repaint by itself; the next drawing call asks
// for one repaint, which then shows the earlier hDC drawing as well.
void TestForm::deviceContextDrawingShowsAfterARuntimeCall()
{
    forms::Form form;
    form.Move(0, 0, 3000, 2250);
    forms::PictureBox box(&form);
    box.Move(300, 300, 1500, 1500);
    ShowAndWait(form);
    // Delivers pending events from showing before the counter is installed, so only requests
    // caused below are counted.
    QCoreApplication::processEvents();
    // Repaints of the window's widgets are asked for with update requests
    // posted to the window; delivering only those shows what was asked for.
    UpdateRequestCounter requests;
    form.installEventFilter(&requests);

    box.SetForeColor(Red);
    box.SetFillColor(Red);
    box.SetFillStyle(forms::vbFSSolid);
    win32::Rectangle(box.hDC(), 0, 0, 40, 40);
    // Delivers only the update requests posted to the window, so nothing else can repaint the box.
    QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
    QCOMPARE(requests.count, 0);

    // The point lies outside the box's image, yet the call still asks for one repaint.
    box.PSet(-100, -100);
    QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest);
    QCOMPARE(requests.count, 1);
    QCOMPARE(box.grab().toImage().pixel(10, 10), win32::ToQRgb(Red));
}

// Load followed by two Shows loads only once. Unload runs QueryUnload with mode 1, then Unload,
// hides the form and clears its image to the button-face colour. A later Show loads the form
// again.
void TestForm::loadsOnceAndUnloads()
{
    RecordingForm form;
    QVERIFY(!form.Loaded());
    form.Load();
    ShowAndWait(form);
    form.Show();
    QCOMPARE(form.log, QStringList{"Load"});
    QVERIFY(form.Loaded());
    QVERIFY(form.Visible());

    form.SetScaleMode(forms::vbPixels);
    form.PSet(5, 5, Blue);
    form.Unload();
    QCOMPARE(form.log, (QStringList{"Load", "QueryUnload 1", "Unload"}));
    QVERIFY(!form.Loaded());
    QVERIFY(!form.Visible());
    QCOMPARE(form.Point(5, 5), win32::GetSysColor(win32::COLOR_BTNFACE));

    form.Show();
    QCOMPARE(form.log.last(), QStringLiteral("Load"));
    QVERIFY(form.Loaded());
    form.Unload();
}

// Hiding leaves the form loaded and raises none of the unload hooks.
void TestForm::hideKeepsTheFormLoaded()
{
    RecordingForm form;
    ShowAndWait(form);
    form.Hide();
    QVERIFY(!form.Visible());
    QVERIFY(form.Loaded());
    QCOMPARE(form.log, QStringList{"Load"});
    form.Unload();
}

// Each row sets the cancel values, whether the close box or code is used, the hooks expected to
// run and whether the form ends up unloaded.
void TestForm::unloadPaths_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("cancelInQueryUnload");
    QTest::addColumn<int>("cancelInUnload");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("code") << false << 0 << 0 << QStringList{"Load", "QueryUnload 1", "Unload"} << true;
    QTest::newRow("code, cancelled asking") << false << 1 << 0 << QStringList{"Load", "QueryUnload 1"} << false;
    QTest::newRow("code, cancelled unloading")
        << false << 0 << -1 << QStringList{"Load", "QueryUnload 1", "Unload"} << false;
    QTest::newRow("close box") << true << 0 << 0 << QStringList{"Load", "QueryUnload 0", "Unload"} << true;
    QTest::newRow("close box, cancelled asking") << true << 1 << 0 << QStringList{"Load", "QueryUnload 0"} << false;
    QTest::newRow("close box, cancelled unloading")
        << true << 0 << 1 << QStringList{"Load", "QueryUnload 0", "Unload"} << false;
}

void TestForm::unloadPaths()
{
    QFETCH(bool, closeBox);
    QFETCH(int, cancelInQueryUnload);
    QFETCH(int, cancelInUnload);
    QFETCH(QStringList, log);
    QFETCH(bool, unloaded);
    RecordingForm form;
    form.cancelInQueryUnload = cancelInQueryUnload;
    form.cancelInUnload = cancelInUnload;
    ShowAndWait(form);

    // close() returns whether the window really closed, which matches whether the form unloaded.
    if (closeBox)
        QCOMPARE(form.windowHandle()->close(), unloaded);
    else
        form.Unload();
    QCOMPARE(form.log, log);
    QCOMPARE(form.Loaded(), !unloaded);
    QCOMPARE(form.Visible(), !unloaded);

    // Clears both cancels so the form is unloaded before it is destroyed.
    form.cancelInQueryUnload = form.cancelInUnload = 0;
    form.Unload();
}

void TestForm::formMouseEvents_data() { AddMouseRows(); }

void TestForm::formMouseEvents()
{
    QFETCH(int, type);
    QFETCH(int, scaleMode);
    QFETCH(QPointF, position);
    QFETCH(int, qtButton);
    QFETCH(int, qtButtons);
    QFETCH(int, modifiers);
    QFETCH(QString, event);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(QPointF, at);
    RecordingForm form;
    form.SetScaleMode(scaleMode);
    // The form is never shown; the event is delivered directly and must produce exactly one hook
    // call.
    SendMouse(form, type, position, qtButton, qtButtons, modifiers);

    QCOMPARE(form.mouse.size(), 1);
    const MouseCall& call = form.mouse.first();
    QCOMPARE(call.event, event);
    QCOMPARE(call.button, button);
    QCOMPARE(call.shift, shift);
    QCOMPARE(call.x, float(at.x()));
    QCOMPARE(call.y, float(at.y()));
}

void TestForm::pictureBoxMouseEvents_data() { AddMouseRows(); }

// The box is placed at 10 by 10 pixels and is 100 by 100 pixels; its event handlers receive
// positions measured from inside the border.
void TestForm::pictureBoxMouseEvents()
{
    QFETCH(int, type);
    QFETCH(int, scaleMode);
    QFETCH(QPointF, position);
    QFETCH(int, qtButton);
    QFETCH(int, qtButtons);
    QFETCH(int, modifiers);
    QFETCH(QString, event);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(QPointF, at);
    forms::Form form;
    forms::PictureBox box(&form);
    box.Move(150, 150, 1500, 1500);
    box.SetScaleMode(scaleMode);
    QList<MouseCall> calls;
    const auto recordAs = [&calls](const QString& name) {
        return [&calls, name](int Button, int Shift, float X, float Y) {
            calls << MouseCall{name, Button, Shift, X, Y};
        };
    };
    box.MouseDown = recordAs("Down");
    box.MouseMove = recordAs("Move");
    box.MouseUp = recordAs("Up");
    // The client area starts inside the 2-pixel border.
    SendMouse(box, type, position + QPointF(2, 2), qtButton, qtButtons, modifiers);

    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().event, event);
    QCOMPARE(calls.first().button, button);
    QCOMPARE(calls.first().shift, shift);
    QCOMPARE(calls.first().x, float(at.x()));
    QCOMPARE(calls.first().y, float(at.y()));
}

// Row one worked through: in twips, (150, 300, 1500, 750) divided by 15 is (10, 20, 100, 50). A
// fixed single border takes 2 pixels a side, leaving 96 by 46, or 1440 by 690 twips. In the last
// row 157.5 twips is 10.5 pixels and rounds to 10, while 3840 and 3855 twips give 256 and 257.
void TestForm::pictureBoxGeometry_data()
{
    QTest::addColumn<int>("containerScale");
    QTest::addColumn<QRectF>("move"); // in the container's units
    QTest::addColumn<int>("borderStyle");
    QTest::addColumn<int>("ownScale");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSizeF>("scaleSize");
    QTest::newRow("twips form, border, twips")
        << int(forms::vbTwips) << QRectF(150, 300, 1500, 750) << int(forms::vbFixedSingle) << int(forms::vbTwips)
        << QRect(10, 20, 100, 50) << QSize(96, 46) << QSizeF(1440, 690);
    QTest::newRow("pixel form, no border, pixels")
        << int(forms::vbPixels) << QRectF(10, 20, 100, 50) << int(forms::vbBSNone) << int(forms::vbPixels)
        << QRect(10, 20, 100, 50) << QSize(100, 50) << QSizeF(100, 50);
    QTest::newRow("pixel form, border, pixels")
        << int(forms::vbPixels) << QRectF(10, 20, 100, 50) << int(forms::vbFixedSingle) << int(forms::vbPixels)
        << QRect(10, 20, 100, 50) << QSize(96, 46) << QSizeF(96, 46);
    QTest::newRow("twips form, no border, pixels")
        << int(forms::vbTwips) << QRectF(157.5, 0, 3840, 3855) << int(forms::vbBSNone) << int(forms::vbPixels)
        << QRect(10, 0, 256, 257) << QSize(256, 257) << QSizeF(256, 257);
}

void TestForm::pictureBoxGeometry()
{
    QFETCH(int, containerScale);
    QFETCH(QRectF, move);
    QFETCH(int, borderStyle);
    QFETCH(int, ownScale);
    QFETCH(QRect, geometry);
    QFETCH(QSize, client);
    QFETCH(QSizeF, scaleSize);
    forms::Form form;
    form.SetScaleMode(containerScale);
    forms::PictureBox box(&form);
    box.SetBorderStyle(borderStyle);
    box.SetScaleMode(ownScale);
    // Move is given in the container's scale units, not the box's own.
    box.Move(move.x(), move.y(), move.width(), move.height());

    QCOMPARE(box.geometry(), geometry);
    QCOMPARE(box.Image().size(), client);
    QCOMPARE(box.ScaleWidth(), scaleSize.width());
    QCOMPARE(box.ScaleHeight(), scaleSize.height());
    QVERIFY(box.Visible());
    box.SetVisible(false);
    QVERIFY(!box.Visible());
}

// A 600 twips box is 40 pixels square, with 2 pixels of border each side. Client coordinates 0 to
// 35 appear at 2 to 37 in the widget, and no border pixel may be red. Drawing done before the form
// is shown still appears.
void TestForm::pictureBoxDrawsInsideItsBorder()
{
    forms::Form form;
    forms::PictureBox box(&form);
    box.Move(150, 150, 600, 600);
    box.SetScaleMode(forms::vbPixels);
    box.LineBox(0, 0, 35, 35, Red, true);
    ShowAndWait(form);

    const QImage shown = box.grab().toImage();
    QCOMPARE(shown.size(), QSize(40, 40));
    QCOMPARE(shown.pixel(2, 2), win32::ToQRgb(Red));
    QCOMPARE(shown.pixel(37, 37), win32::ToQRgb(Red));
    for (const QPoint& border : {QPoint(0, 0), QPoint(1, 1), QPoint(38, 38), QPoint(39, 20), QPoint(20, 0)})
        QVERIFY2(shown.pixel(border) != win32::ToQRgb(Red),
                 qPrintable(QStringLiteral("border at (%1, %2)").arg(border.x()).arg(border.y())));
}

// The Screen object reports the primary screen's pixel size in twips, at 15 twips a pixel on both
// axes.
void TestForm::screenObject()
{
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(forms::Screen.Width(), pixels.width() * 15.0);
    QCOMPARE(forms::Screen.Height(), pixels.height() * 15.0);
    QCOMPARE(forms::Screen.TwipsPerPixelX(), 15.0);
    QCOMPARE(forms::Screen.TwipsPerPixelY(), 15.0);
}

// With a window shown, SetMousePointer applies the override cursor at once. Setting the same value
// twice, or a new value, replaces the override rather than stacking it, since a single vbDefault
// removes it. The pointer value is reported back as set.
void TestForm::mousePointer()
{
    QCOMPARE(forms::Screen.MousePointer(), int(forms::vbDefault));
    {
        // Over a shown window, at once.
        RecordingForm form;
        form.Show();
        forms::Screen.SetMousePointer(forms::vbHourglass);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        forms::Screen.SetMousePointer(forms::vbHourglass);
        forms::Screen.SetMousePointer(forms::vbCrosshair);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QCOMPARE(forms::Screen.MousePointer(), int(forms::vbCrosshair));
        forms::Screen.SetMousePointer(forms::vbDefault);
        QVERIFY(!QGuiApplication::overrideCursor());
        form.Unload();
    }
    // With no window shown, at the event loop's next turn: a window shown
    // before then and the pointer put back leave nothing to apply.
    forms::Screen.SetMousePointer(forms::vbHourglass);
    QCOMPARE(forms::Screen.MousePointer(), int(forms::vbHourglass));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCoreApplication::processEvents();
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::Screen.SetMousePointer(forms::vbDefault);
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());

    forms::Screen.SetMousePointer(forms::vbHourglass);
    RecordingForm shown;
    shown.Show();
    forms::Screen.SetMousePointer(forms::vbDefault);
    QCoreApplication::processEvents();
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(forms::Screen.MousePointer(), int(forms::vbDefault));
    shown.Unload();
}

void TestForm::quitWhenTheLastFormUnloads()
{
    // Quit requests left over from earlier tests go nowhere outside the event loop.
    QCoreApplication::sendPostedEvents();
    // Installed before any form unloads, so every quit posted during the loop is counted.
    QuitCounter counter;
    qApp->installEventFilter(&counter);
    QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);
    RecordingForm first;
    RecordingForm last;
    first.Show();
    last.Show();

    // Posted events arrive in order, so a quit that one step asks for arrives
    // before the step posted after it runs.
    int quitsAfterFirst = -1;
    // Each step is queued from the one before it, so exec runs them in turn: unload the first
    // form, record the quit count, unload the last form, then leave with code 1 only if no quit
    // arrived.
    QMetaObject::invokeMethod(
        &counter,
        [&] {
            first.Unload();
            QMetaObject::invokeMethod(
                &counter,
                [&] {
                    quitsAfterFirst = counter.quits;
                    last.Unload();
                    QMetaObject::invokeMethod(
                        &counter,
                        [&] {
                            if (counter.quits == 0)
                                QCoreApplication::exit(1); // no quit came: leave the loop all the same
                        },
                        Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Returns 0 when the quit from the last unload ends the loop, and 1 from the fallback step.
    const int exitCode = QCoreApplication::exec();
    qApp->removeEventFilter(&counter);

    // Unloading only the first form must not ask the application to quit.
    QCOMPARE(quitsAfterFirst, 0);
    QCOMPARE(counter.quits, 1);
    QCOMPARE(exitCode, 0);
    QCOMPARE(aboutToQuit.count(), 1);
    QVERIFY(!first.Loaded() && !last.Loaded());
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
