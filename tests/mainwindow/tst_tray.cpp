// Hiding the real main window behind its tray icon, with a tray host
// (trayer) of the test's own under the test's X server, and real X input
// on the icon and its menu.

#include "MessageBoxes.h"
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

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

int32_t Colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }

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
QRect IconPlace()
{
    QWidget* icon = TrayIconWidget();
    if (!icon)
        return {};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, xcb_window_t(icon->winId())), nullptr);
    const bool embedded = tree && tree->parent != root;
    std::free(tree);
    QRect place;
    if (embedded) {
        auto* reply = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, xcb_window_t(icon->winId()), root, 0, 0), nullptr);
        if (reply)
            place = QRect(QPoint(reply->dst_x, reply->dst_y), icon->size());
        std::free(reply);
    }
    xcb_disconnect(connection);
    return place;
}

QPoint IconCentre()
{
    const QRect place = IconPlace();
    return place.isNull() ? QPoint() : place.center();
}

// The icon's centre once the tray host has placed it: after the icon is taken
// in, the host may still move it while it makes room.
QPoint PlacedIconCentre()
{
    QElapsedTimer waited;
    waited.start();
    QRect place = IconPlace();
    for (int steady = 0; steady < 4 && waited.elapsed() < 5000;) {
        QTest::qWait(50);
        const QRect now = IconPlace();
        steady = !now.isNull() && now == place ? steady + 1 : 0;
        place = now;
    }
    return place.isNull() ? QPoint() : place.center();
}

// What another client of the X server sees of the windows that the window
// manager does not handle (balloons, tool tips, menus) while it watches: when
// each was mapped and unmapped, where it lay, and the screen a second after
// its mapping, from a thread and a connection of its own.
class PopupWatch {
public:
    struct Popup {
        xcb_window_t window = 0;
        std::vector<QRect> places; // at its mapping, then after each move
        qint64 mapped = -1;
        qint64 unmapped = -1;
        QImage screenAfterASecond;
    };

    PopupWatch()
        : mThread([this] { Watch(); })
    {
        while (!mReady)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~PopupWatch() { Stop(); }

    std::vector<Popup> Seen() const
    {
        const std::lock_guard lock(mMutex);
        return mPopups;
    }

    std::vector<Popup> Stop()
    {
        mStop = true;
        if (mThread.joinable())
            mThread.join();
        return mPopups;
    }

private:
    void Watch()
    {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)); // selected
        QElapsedTimer clock;
        clock.start();
        mReady = true;
        while (!mStop) {
            pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&ready, 1, 10);
            const std::lock_guard lock(mMutex);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                Note(connection, event, clock.elapsed());
                std::free(event);
            }
            for (Popup& popup : mPopups) {
                if (popup.unmapped < 0 && popup.screenAfterASecond.isNull() && clock.elapsed() >= popup.mapped + 1000)
                    popup.screenAfterASecond = Screenshot();
            }
        }
        xcb_disconnect(connection);
    }

    void Note(xcb_connection_t* connection, const xcb_generic_event_t* event, qint64 now)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (!map->override_redirect)
                return;
            Popup popup{map->window, {}, now, -1, {}};
            if (auto* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window),
                                                        nullptr)) {
                popup.places.emplace_back(geometry->x, geometry->y, geometry->width, geometry->height);
                std::free(geometry);
            }
            mPopups.push_back(popup);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            if (Popup* popup = Shown(configure->window))
                popup->places.emplace_back(configure->x, configure->y, configure->width, configure->height);
            break;
        }
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY: {
            // Both events start with their window after the event window.
            const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
            if (Popup* popup = Shown(unmap->window))
                popup->unmapped = now;
            break;
        }
        default: break;
        }
    }

    Popup* Shown(xcb_window_t window)
    {
        for (Popup& popup : mPopups)
            if (popup.window == window && popup.unmapped < 0)
                return &popup;
        return nullptr;
    }

    std::atomic<bool> mReady = false;
    std::atomic<bool> mStop = false;
    mutable std::mutex mMutex;
    std::vector<Popup> mPopups;
    std::thread mThread;
};

// The balloons the program shows, as it shows them: their place, texts (the
// title is the bold one) and the icon's place at that moment. (Qt makes the
// balloon's X window anew as it maps it.)
class BalloonRecorder : public QObject {
public:
    struct Balloon {
        QRect place;
        QString title;
        QStringList texts;
        QRect iconPlace;
    };
    BalloonRecorder() { qApp->installEventFilter(this); }
    ~BalloonRecorder() override { qApp->removeEventFilter(this); }
    std::vector<Balloon> balloons;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !widget || !widget->inherits("QBalloonTip"))
            return false;
        Balloon balloon{widget->frameGeometry(), {}, {}, IconPlace()};
        for (const QLabel* label : widget->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            balloon.texts << label->text();
            if (label->font().bold())
                balloon.title = label->text();
        }
        balloons.push_back(balloon);
        return false;
    }
};

bool BalloonShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QBalloonTip") && widget->isVisible())
            return true;
    return false;
}

// The program's windows with the main window's title that the X server shows.
QString MainWindowsShown()
{
    return Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(QCoreApplication::applicationPid()),
                    "--name", "^ Tintovane 2\\.1$"});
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
    const QPoint at = PlacedIconCentre();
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
    BoxCloser boxes;
    ClickToolButton(Chart().imgHide);
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Tintovane"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("There is no notification area on this desktop to hide in."));
    QCOMPARE(boxes.seen[0].cuesBefore, QStringList{"BOING"});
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
    const QPoint centre = Chart().imgHide->mapToGlobal(Chart().imgHide->rect().center());
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    Xdotool({"mousemove", QString::number(centre.x() + 1), QString::number(centre.y() + 1)});
    QTest::qWait(300);
    BalloonRecorder recorder;
    PopupWatch watch;
    QElapsedTimer clock;
    clock.start();
    Xdotool({"click", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(gTrayOn && !Chart().Visible(), 10000);
    QVERIFY(clock.elapsed() >= 2000); // the program stood still for the balloon
    QTRY_VERIFY(TrayIconWidget());
    QVERIFY(!BalloonShown());

    // One balloon, with the texts it was given, on the icon the tray host had placed.
    QCOMPARE(recorder.balloons.size(), size_t(1));
    const BalloonRecorder::Balloon& balloon = recorder.balloons[0];
    const auto mapping = [&](const std::vector<PopupWatch::Popup>& popups) {
        return std::find_if(popups.begin(), popups.end(), [&](const PopupWatch::Popup& popup) {
            return !popup.places.empty() && popup.places.front() == balloon.place;
        });
    };
    // Gone from the screen as well, as the X server tells.
    const auto gone = [&] {
        const std::vector<PopupWatch::Popup> seen = watch.Seen();
        const auto found = mapping(seen);
        return found != seen.end() && found->unmapped >= 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(gone(), 5000);
    const std::vector<PopupWatch::Popup> popups = watch.Stop();
    const QImage after = Screenshot();
    QCOMPARE(balloon.title, QStringLiteral("Tintovane"));
    QStringList texts = balloon.texts;
    texts.sort();
    QCOMPARE(texts, (QStringList{"Right click me for a menu", "Tintovane"}));
    QVERIFY2(!balloon.iconPlace.isNull(), "the balloon came before the tray host had taken the icon in");
    const auto shown = mapping(popups);
    QVERIFY(!shown->places.empty());
    const auto text = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const QRect& place : shown->places)
        QVERIFY2(place.intersects(balloon.iconPlace),
                 qPrintable("balloon " + text(place) + ", icon " + text(balloon.iconPlace)));
    // Up for the two seconds, and no longer.
    const qint64 up = shown->unmapped - shown->mapped;
    QVERIFY2(up >= 1950 && up <= 3000, qPrintable(QString::number(up) + " ms"));

    // What the balloon covered: a painted area where it lay, not an empty
    // window. The tray host's panel round the icon is painted anew with the
    // plain icon.
    const QImage& during = shown->screenAfterASecond;
    QVERIFY(!during.isNull());
    const QRect panel = balloon.iconPlace.adjusted(-4, -4, 4, 4);
    QRect changed;
    QSet<QRgb> inks;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (during.pixel(x, y) != after.pixel(x, y) && !panel.contains(x, y)) {
                changed |= QRect(x, y, 1, 1);
                inks.insert(during.pixel(x, y));
            }
    QVERIFY2(changed.width() >= 100 && changed.height() >= 30,
             qPrintable(QStringLiteral("%1x%2").arg(changed.width()).arg(changed.height())));
    QVERIFY2(shown->places.back().contains(changed), qPrintable(text(changed)));
    QVERIFY(inks.size() >= 3);
    QVERIFY(CuesAskedFor().isEmpty()); // no sound
    // The icon shows no tool tip.
    QVERIFY(TrayIconWidget()->toolTip().isEmpty());
}

void TestTray::onlyTheRightButtonsReleasePopsTheMenu()
{
    QVERIFY(gTrayOn);
    const QPoint at = PlacedIconCentre();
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
    QVERIFY(!MainWindowsShown().isEmpty());
    Chart().SetWindowState(forms::vbMinimized);
    QTRY_VERIFY(!Chart().Visible());
    QVERIFY(gTrayOn);
    QCOMPARE(Chart().WindowState(), int(forms::vbNormal));
    QTRY_VERIFY(!IconCentre().isNull());
    QVERIFY(!BalloonShown());
    // Nothing of it on the screen, as the X server has it.
    QTest::qWait(300);
    QCOMPARE(MainWindowsShown(), QString());
}

void TestTray::exitFromTheTrayMenuTakesTheIcon()
{
    QVERIFY(gTrayOn);
    win32::ClearSoundRequests();
    RightClickIcon([] { ChooseItem(*Chart().mnuTray, Chart().mnuTrayExit); });
    QTRY_VERIFY2(!Chart().Loaded(), qPrintable(CuesAskedFor().join(",") + QString::number(gTrayOn)));
    QCOMPARE(gTrayOn, int16_t(0));
    QTRY_COMPARE(TrayIconWidget(), nullptr);
    QCOMPARE(CuesAskedFor(), (QStringList{"erase", "erase"}));
    QVERIFY(QFile::exists(mDir.filePath("lastcolor.cps")));
}

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
