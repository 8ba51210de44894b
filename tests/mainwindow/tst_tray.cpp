// Hiding the real main window behind its tray icon, with a tray host
// (trayer) of the test's own under the test's X server, and real X input
// on the icon and its menu.

#include "Patch.h"
#include "ProgramFolder.h"
#include "XInput.h"
#include "app/Database.h"
#include "capture/frmMagnify.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "mainwindow/frmChart.h"
#include "shell/Mod_Tray.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

int32_t Colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }

QStringList Cues()
{
    QStringList cues;
    for (const win32::SoundRequest& request : win32::SoundRequests())
        cues << QFileInfo(request.soundName).completeBaseName();
    return cues;
}

// The screen as another program sees it, from a connection of its own.
QImage Screenshot()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    auto* reply = xcb_get_image_reply(connection,
                                      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                                    screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                      nullptr);
    QImage image;
    if (reply) {
        image = QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                       QImage::Format_RGB32)
                    .copy();
        std::free(reply);
    }
    xcb_disconnect(connection);
    return image;
}

// The icon's widget while it is in the tray.
QWidget* TrayIconWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("QSystemTrayIconSys") && widget->isVisible())
            return widget;
    return nullptr;
}

// Where the icon is on the screen, as the X server has it; null until the
// tray host has taken it in.
QPoint IconCentre()
{
    QWidget* icon = TrayIconWidget();
    if (!icon)
        return {};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(icon->winId())), nullptr);
    const bool embedded = tree && tree->parent != root;
    std::free(tree);
    if (!embedded) {
        xcb_disconnect(connection);
        return {};
    }
    auto* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xcb_window_t(icon->winId()), root, 0, 0), nullptr);
    QPoint centre;
    if (reply)
        centre = QPoint(reply->dst_x, reply->dst_y) + icon->rect().center();
    std::free(reply);
    xcb_disconnect(connection);
    return centre;
}

bool BalloonShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return true;
    return false;
}

void ClickToolButton(forms::Image* resting)
{
    const QPoint centre = resting->mapToGlobal(resting->rect().center());
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    Xdotool({"mousemove", QString::number(centre.x() + 1), QString::number(centre.y() + 1)});
    QTest::qWait(300);
    Xdotool({"click", "1"});
}

// Clicks an item of a menu that is up.
void ChooseItem(QMenu& menu, QAction* item)
{
    const QPoint at = menu.mapToGlobal(menu.actionGeometry(item).center());
    Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    QTest::qWait(200);
    Xdotool({"click", "1"});
}

// The tray menu runs its own event loop until it closes: what the user does
// in it is done from inside that loop, once `menu` is up. The timer goes only
// after: QTest::qWait deletes what was left for deletion, and this handler
// belongs to the timer.
void WhenUp(QMenu* menu, std::function<void()> then)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (QApplication::activePopupWidget() != menu)
            return;
        poll->stop();
        then();
        poll->deleteLater();
    });
    poll->start(50);
}

// Right button over the icon, pressed and released; then `inMenu` runs once the tray menu is up.
void RightClickIcon(std::function<void()> inMenu)
{
    WhenUp(Chart().mnuTray, std::move(inMenu));
    const QPoint at = IconCentre();
    ClickOnScreen(at.x(), at.y(), 3);
}

} // namespace

class TestTray : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void withoutATrayHostHideMeStaysInView();
    void hideMeShowsTheBalloonThenAPlainIcon();
    void onlyTheRightButtonsReleasePopsTheMenu();
    void showMeBringsTheWindowBackAndTakesTheIcon();
    void aPickFromTheTrayMenuWhileHidden();
    void minimisingHidesBehindAPlainIcon();
    void exitFromTheTrayMenuTakesTheIcon();

private:
    void HideMe();

    QTemporaryDir mDir;
    QProcess mTrayer;
};

void TestTray::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tintovane"));
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    QVERIFY2(!QSystemTrayIcon::isSystemTrayAvailable(), "another tray host runs on this X server");
}

void TestTray::cleanupTestCase()
{
    mTrayer.terminate();
    mTrayer.waitForFinished(5000);
}

void TestTray::withoutATrayHostHideMeStaysInView()
{
    win32::ClearSoundRequests();
    QStringList seen;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen << box->windowTitle() + "|" + box->text() + "|" + Cues().join(',');
        box->button(QMessageBox::Ok)->click();
    });
    closer.start(20);
    ClickToolButton(Chart().imgHide);
    QTRY_COMPARE(seen.size(), 1);
    QCOMPARE(seen[0], QStringLiteral("Tintovane|There is no notification area on this desktop to hide in.|BOING"));
    QVERIFY(Chart().Visible());
    QCOMPARE(gTrayOn, int16_t(0));

    // From here on there is a notification area.
    mTrayer.start("trayer",
                  {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24", "--SetDockType",
                   "false", "--transparent", "false"});
    QVERIFY(mTrayer.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
}

void TestTray::HideMe()
{
    ClickToolButton(Chart().imgHide);
    QTRY_VERIFY_WITH_TIMEOUT(gTrayOn && !Chart().Visible(), 10000);
    QTRY_VERIFY(TrayIconWidget() && !IconCentre().isNull());
}

void TestTray::hideMeShowsTheBalloonThenAPlainIcon()
{
    win32::ClearSoundRequests();
    // Another program's look at the screen a second into the balloon's two.
    const QPoint centre = Chart().imgHide->mapToGlobal(Chart().imgHide->rect().center());
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    Xdotool({"mousemove", QString::number(centre.x() + 1), QString::number(centre.y() + 1)});
    QTest::qWait(300);
    std::future<QImage> during = std::async(std::launch::async, [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        return Screenshot();
    });
    QElapsedTimer clock;
    clock.start();
    Xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(gTrayOn && !Chart().Visible(), 10000);
    QVERIFY(clock.elapsed() >= 2000); // the program stood still for the balloon
    const QImage balloon = during.get();
    QTRY_VERIFY(TrayIconWidget());
    QVERIFY(!BalloonShown());
    QTest::qWait(200);
    const QImage after = Screenshot();

    // What the balloon covered: a painted area, not an empty window.
    QRect changed;
    QSet<QRgb> inks;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (balloon.pixel(x, y) != after.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
                inks.insert(balloon.pixel(x, y));
            }
    QVERIFY2(changed.width() >= 100 && changed.height() >= 30,
             qPrintable(QStringLiteral("%1x%2").arg(changed.width()).arg(changed.height())));
    QVERIFY(inks.size() >= 3);
    QVERIFY(Cues().isEmpty()); // no sound
    // The icon shows no tool tip.
    QVERIFY(TrayIconWidget()->toolTip().isEmpty());
}

void TestTray::onlyTheRightButtonsReleasePopsTheMenu()
{
    QVERIFY(gTrayOn);
    const QPoint at = IconCentre();
    ClickOnScreen(at.x(), at.y(), 1);
    Xdotool({"click", "--repeat", "2", "1"});
    QTest::qWait(300);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    Xdotool({"mousedown", "3"});
    QTest::qWait(300);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QStringList items, captures;
    WhenUp(Chart().mnuTray, [&] {
        for (QAction* action : Chart().mnuTray->actions())
            items << action->text();
        for (QAction* action : Chart().mnuTrayCapture->actions())
            captures << action->text();
        // A click outside the menu closes it and changes nothing.
        ClickOnScreen(600, 900);
    });
    Xdotool({"mouseup", "3"});
    QTRY_COMPARE(items, (QStringList{"Show Me", "Capture", "Exit"}));
    QCOMPARE(captures, (QStringList{"Full Screen", "Rectangle", "Color"}));
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QTest::qWait(200);
    QVERIFY(gTrayOn && !Chart().Visible());
}

void TestTray::showMeBringsTheWindowBackAndTakesTheIcon()
{
    QVERIFY(gTrayOn);
    RightClickIcon([] { ChooseItem(*Chart().mnuTray, Chart().mnuTrayShow); });
    QTRY_VERIFY(Chart().Visible());
    QCOMPARE(gTrayOn, int16_t(0));
    QCOMPARE(gTrayForm, nullptr);
    QTRY_COMPARE(TrayIconWidget(), nullptr);
}

void TestTray::aPickFromTheTrayMenuWhileHidden()
{
    HideMe();
    const int32_t colour = Colour(77, 5, 130);
    Patch patch(QRect(100, 700, 40, 40), [=](int, int) { return colour; });
    patch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));

    RightClickIcon([] {
        const QPoint capture = Chart().mnuTray->mapToGlobal(
            Chart().mnuTray->actionGeometry(Chart().mnuTrayCapture->menuAction()).center());
        Xdotool({"mousemove", QString::number(capture.x()), QString::number(capture.y())});
        WhenUp(Chart().mnuTrayCapture, [] { ChooseItem(*Chart().mnuTrayCapture, Chart().mnuTrayColor); });
    });
    QTRY_VERIFY(frmChartProbe(Chart()).Capturing());
    QVERIFY(!Chart().Visible());
    QTRY_VERIFY(frmMagnify::Get().Visible());

    ClickOnScreen(120, 720);
    QTRY_VERIFY(!frmChartProbe(Chart()).Capturing());
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    QTRY_VERIFY(Chart().Visible());
    QVERIFY(gTrayOn); // the icon stays
    QVERIFY(TrayIconWidget());
    QVERIFY(!frmMagnify::Get().Visible());

    // Show Me leaves one window and no icon.
    RightClickIcon([] { ChooseItem(*Chart().mnuTray, Chart().mnuTrayShow); });
    QTRY_COMPARE(gTrayOn, int16_t(0));
}

void TestTray::minimisingHidesBehindAPlainIcon()
{
    QVERIFY(Chart().Visible() && !gTrayOn);
    Chart().SetWindowState(forms::vbMinimized);
    QTRY_VERIFY(!Chart().Visible());
    QVERIFY(gTrayOn);
    QCOMPARE(Chart().WindowState(), int(forms::vbNormal));
    QTRY_VERIFY(!IconCentre().isNull());
    QVERIFY(!BalloonShown());
}

void TestTray::exitFromTheTrayMenuTakesTheIcon()
{
    QVERIFY(gTrayOn);
    win32::ClearSoundRequests();
    RightClickIcon([] { ChooseItem(*Chart().mnuTray, Chart().mnuTrayExit); });
    QTRY_VERIFY2(!Chart().Loaded(), qPrintable(Cues().join(",") + QString::number(gTrayOn)));
    QCOMPARE(gTrayOn, int16_t(0));
    QTRY_COMPARE(TrayIconWidget(), nullptr);
    QCOMPARE(Cues(), (QStringList{"erase", "erase"}));
    QVERIFY(QFile::exists(mDir.filePath("lastcolor.cps")));
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
