// Full-screen and rectangle captures of the real main window, over a screen
// whose every pixel is known: a pattern window beneath everything.

#include "FileSizeLimit.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "ScreenPattern.h"
#include "frmChartProbe.h"

#include "app/Database.h"
#include "capture/frmRectangle.h"
#include "forms/Application.h"
#include "forms/Menu.h"
#include "forms/Picture.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

QSize ScreenSize() { return QGuiApplication::primaryScreen()->geometry().size(); }

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Real pointer input through the X server.
void Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(xdotool.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000));
    QCOMPARE(xdotool.exitCode(), 0);
}

QStringList Drag(QPoint from, QPoint to, int button)
{
    const QString b = QString::number(button);
    return {QStringLiteral("mousemove"),
            QString::number(from.x()),
            QString::number(from.y()),
            QStringLiteral("mousedown"),
            b,
            QStringLiteral("mousemove"),
            QString::number((from.x() + to.x()) / 2),
            QString::number((from.y() + to.y()) / 2),
            QStringLiteral("mousemove"),
            QString::number(to.x()),
            QString::number(to.y()),
            QStringLiteral("sleep"),
            QStringLiteral("0.1"),
            QStringLiteral("mouseup"),
            b};
}

// Where the screen shows the window's outer frame: its client area's place
// less the frame the window manager reports, if any.
QPoint FrameOnScreen()
{
    const QString id = QString::number(Chart().winId());
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    info.waitForFinished(5000);
    const QString geometry = QString::fromUtf8(info.readAllStandardOutput());
    const auto absolute = [&](const char* axis) {
        const QRegularExpression line(QStringLiteral("Absolute upper-left %1:\\s*(-?\\d+)").arg(QLatin1String(axis)));
        return line.match(geometry).captured(1).toInt();
    };
    QProcess property;
    property.start(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    property.waitForFinished(5000);
    // left, right, top, bottom
    const QRegularExpressionMatch extents = QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"))
                                                .match(QString::fromUtf8(property.readAllStandardOutput()));
    const QPoint frame = extents.hasMatch() ? QPoint(extents.captured(1).toInt(), extents.captured(3).toInt())
                                            : QPoint();
    return QPoint(absolute("X"), absolute("Y")) - frame;
}

} // namespace

class TestCapture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void fullScreenLeavesOutTheWindow();
    void theMenuThatStartsItIsNotInIt();
    void numbersPerRun_data();
    void numbersPerRun();
    void rectangles_data();
    void rectangles();
    void escapeLeavesTheOverlayUp();
    void aNewOverlayShowsTheFrozenScreenAlone();
    void leftAndTopAreTheFramesPlace();
    void aMissingFolderIsMade();
    void anUnwritableBitmapIsReported_data();
    void anUnwritableBitmapIsReported();
    void aFileSizeLimitIsAFullDisk();

private:
    QString CaptureFolder() const { return mFolder.path() + QStringLiteral("/Capture"); }
    void StartRectangle();

    QTemporaryDir mFolder;
    std::unique_ptr<PatternWindow> mBackdrop;
    QPoint mChartPlace;
};

void TestCapture::initTestCase()
{
    QVERIFY(mFolder.isValid());
    QVERIFY(CopyProgramFolder(QStringLiteral(PROGRAM_DIR), mFolder.path()));
    vb::App::SetPath(mFolder.path());
    mBackdrop = std::make_unique<PatternWindow>();
    mBackdrop->setFlags(Qt::Window | Qt::FramelessWindowHint);
    mBackdrop->setGeometry(QRect(QPoint(0, 0), ScreenSize()));
    mBackdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(mBackdrop.get()));
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    mChartPlace = Chart().pos();
}

void TestCapture::init()
{
    QDir(CaptureFolder()).removeRecursively();
    QFile::remove(CaptureFolder());
    QVERIFY(QDir().mkpath(CaptureFolder()));
    Chart().Move(mChartPlace.x() * 15, mChartPlace.y() * 15);
    Chart().Show();
    mBackdrop->requestUpdate();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    QTest::qWait(50);
}

void TestCapture::cleanupTestCase()
{
    frmRectangle::Instance().Unload();
    mBackdrop.reset();
}

// Every pixel of the capture is the backdrop's: the main window, which stood
// over part of it, is not in it.
void TestCapture::fullScreenLeavesOutTheWindow()
{
    const double left = Chart().Left();
    frmChartProbe(Chart()).cmdCapture_Click();
    const QImage expected = Pattern(ScreenSize());
    const QString file = frmChartProbe(Chart()).ImageFile();
    QCOMPARE(Difference(Opaque(forms::LoadPicture(file)), expected), QString());
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), expected), QString());
    QVERIFY(Chart().Visible());
    QCOMPARE(Chart().Top(), 2400.0);
    QCOMPARE(Chart().Left(), left);
    QCOMPARE(Chart().Mode, int(ModeCustom));
    QVERIFY(Chart().Picture2->Visible());
    QVERIFY(!Chart().fraQBColors->Visible());
    // The shown box is the screen and its border: wider than 32000 twips on
    // a 2400-pixel screen (36060), which lowers the zoom to 89 %.
    const QMap<int, QString> readOut{{1280, QStringLiteral("100%")}, {2400, QStringLiteral("89%")}};
    QVERIFY2(readOut.contains(ScreenSize().width()), "a screen size this test knows");
    QCOMPARE(Chart().ScaleMeter->Caption(), readOut[ScreenSize().width()]);
}

// A capture chosen from a pop-up menu: the menu has closed on the screen
// before the grab.
void TestCapture::theMenuThatStartsItIsNotInIt()
{
    const QString before = frmChartProbe(Chart()).ImageFile();
    // The pop-up waits in its own loop: the click is sent from a timer.
    QProcess xdotool;
    QTimer::singleShot(300, [&xdotool] {
        forms::Menu& menu = *Chart().mnuCapture;
        const QPoint at = menu.mapToGlobal(menu.actionGeometry(Chart().mnuScreen).center());
        xdotool.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                       QStringLiteral("click"), QStringLiteral("1")});
    });
    QTimer::singleShot(0, [] { forms::PopupMenu(*Chart().mnuCapture); });
    QVERIFY(QTest::qWaitFor([&] { return frmChartProbe(Chart()).ImageFile() != before && Chart().Visible(); }, 10000));
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), Pattern(ScreenSize())), QString());
}

// Each run numbers its bitmaps from 1; a rectangle capture takes a number too.
void TestCapture::numbersPerRun_data()
{
    QTest::addColumn<QStringList>("runs"); // one run each, its captures joined by commas
    QTest::addColumn<QStringList>("files");
    QTest::newRow("two full") << QStringList{QStringLiteral("full,full")}
                              << QStringList{QStringLiteral("TempImg1.bmp"), QStringLiteral("TempImg2.bmp")};
    QTest::newRow("rectangle, then full")
        << QStringList{QStringLiteral("rect,full")}
        << QStringList{QStringLiteral("TempImg1.bmp"), QStringLiteral("TempImg2.bmp"), QStringLiteral("TempRect.bmp")};
    QTest::newRow("a restart begins at 1")
        << QStringList{QStringLiteral("full"), QStringLiteral("full")} << QStringList{QStringLiteral("TempImg1.bmp")};
}

void TestCapture::numbersPerRun()
{
    QFETCH(QStringList, runs);
    QFETCH(QStringList, files);
    QTemporaryDir folder;
    QVERIFY(CopyProgramFolder(QStringLiteral(PROGRAM_DIR), folder.path()));
    QStringList written;
    for (const QString& run : runs) {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel); // a sanitizer's report shows in the log
        probe.start(QStringLiteral(CAPTURE_PROBE), {folder.path(), run});
        QVERIFY(probe.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(probe.exitCode(), 0);
        written += QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QStringList expectedWritten;
    for (const QString& run : runs) {
        int n = 0;
        for (const QString& kind : run.split(QLatin1Char(',')))
            expectedWritten << QStringLiteral("TempImg%1.bmp").arg(++n)
                    + (kind == QLatin1String("rect") ? QStringLiteral(" TempRect.bmp") : QString());
    }
    QCOMPARE(written, expectedWritten);
    QDir capture(folder.path() + QStringLiteral("/Capture"));
    QCOMPARE(capture.entryList(QDir::Files, QDir::Name), files);
}

void TestCapture::StartRectangle()
{
    QTimer::singleShot(0, [] { frmChartProbe(Chart()).cmdRect_Click(); });
    QVERIFY(QTest::qWaitFor(
        [] { return frmRectangle::Get().isVisible() && frmRectangle::Get().windowHandle()->isExposed(); }, 10000));
    QTest::qWait(100);
}

// A drag either way, a click and a one-column drag: the crop, its bitmap and
// the viewer's picture are the screen's pixels in the rectangle.
void TestCapture::rectangles_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("button");
    QTest::addColumn<QRect>("crop");
    QTest::newRow("top-left to bottom-right") << QPoint(10, 20) << QPoint(110, 70) << 1 << QRect(10, 20, 100, 50);
    QTest::newRow("bottom-right to top-left") << QPoint(110, 70) << QPoint(10, 20) << 1 << QRect(10, 20, 100, 50);
    QTest::newRow("a click") << QPoint(51, 63) << QPoint(51, 63) << 1 << QRect(51, 63, 1, 1);
    QTest::newRow("one column") << QPoint(300, 90) << QPoint(300, 10) << 1 << QRect(300, 10, 1, 80);
    QTest::newRow("right button: the press point")
        << QPoint(200, 150) << QPoint(260, 190) << 3 << QRect(200, 150, 1, 1);
}

void TestCapture::rectangles()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, button);
    QFETCH(QRect, crop);
    const bool label13 = Chart().Label13->Visible();
    StartRectangle();
    QVERIFY(!Chart().Visible());
    const QString full = frmChartProbe(Chart()).ImageFile();
    Xdotool(Drag(from, to, button));
    QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
    const QImage expected = Pattern(ScreenSize()).copy(crop);
    const QImage rect = Opaque(forms::LoadPicture(CaptureFolder() + QStringLiteral("/TempRect.bmp")));
    QCOMPARE(Difference(rect, expected), QString());
    QCOMPARE(Difference(rect, Opaque(forms::LoadPicture(full)).copy(crop)), QString());
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), expected), QString());
    // Shown at 100 % from its top-left corner.
    QCOMPARE(Chart().ScaleMeter->Caption(), QStringLiteral("100%"));
    QCOMPARE(Chart().HMove->Value(), 0);
    QCOMPARE(Chart().VMove->Value(), 0);
    QCOMPARE(Difference(Chart().NewImage->Image().copy(QRect(QPoint(0, 0), crop.size())), expected), QString());
    QCOMPARE(Chart().Mode, int(ModeCustom));
    QCOMPARE(Chart().Top(), 2400.0);
    QCOMPARE(Chart().Label13->Visible(), label13);
    QVERIFY(Chart().Picture2->Visible());
}

// The overlay has no cancel key: Esc leaves it up, the main window hidden,
// and the release that follows completes the capture.
void TestCapture::escapeLeavesTheOverlayUp()
{
    StartRectangle();
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("key"),
             QStringLiteral("Escape")});
    QTest::qWait(300);
    QVERIFY(frmRectangle::Get().isVisible());
    QVERIFY(!Chart().Visible());
    const QRect crop(40, 40, 30, 20);
    Xdotool(Drag(crop.topLeft(), crop.bottomRight() + QPoint(1, 1), 1));
    QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), Pattern(ScreenSize()).copy(crop)), QString());
}

// The overlay of the second rectangle capture in a run starts as designed,
// its lines hidden: before any press the screen shows the frozen screen and
// nothing of the rectangle dragged before.
void TestCapture::aNewOverlayShowsTheFrozenScreenAlone()
{
    StartRectangle();
    Xdotool(Drag(QPoint(100, 100), QPoint(300, 200), 1));
    QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
    StartRectangle();
    for (const forms::LineControl* line : frmRectangle::Get().Line)
        QVERIFY(!line->Visible());
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    QCOMPARE(Difference(Opaque(shown), Pattern(ScreenSize())), QString());
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("click"),
             QStringLiteral("1")});
    QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
}

// Left and Top are the outer frame's place, read and written alike, under a
// window manager too: captures one after another put the frame at Top 2400
// twips and leave its left, and a Move to the place just read moves nothing.
void TestCapture::leftAndTopAreTheFramesPlace()
{
    const QPoint place(600, 300);
    Chart().Move(place.x() * 15, place.y() * 15);
    QTRY_COMPARE(FrameOnScreen(), place);
    QCOMPARE(Chart().Left(), place.x() * 15.0);
    QCOMPARE(Chart().Top(), place.y() * 15.0);
    const QPoint captured(place.x(), 160);
    for (int capture = 0; capture < 3; ++capture) {
        frmChartProbe(Chart()).cmdCapture_Click();
        QTRY_COMPARE(FrameOnScreen(), captured);
        QTest::qWait(300);
        QCOMPARE(FrameOnScreen(), captured);
        QCOMPARE(Chart().Left(), captured.x() * 15.0);
        QCOMPARE(Chart().Top(), captured.y() * 15.0);
    }
    Chart().Move(Chart().Left(), Chart().Top());
    QTest::qWait(300);
    QCOMPARE(FrameOnScreen(), captured);
    QCOMPARE(Chart().Left(), captured.x() * 15.0);
}

void TestCapture::aMissingFolderIsMade()
{
    QVERIFY(QDir(CaptureFolder()).removeRecursively());
    frmChartProbe(Chart()).cmdCapture_Click();
    const QString file = frmChartProbe(Chart()).ImageFile();
    QVERIFY(file.startsWith(CaptureFolder()));
    QCOMPARE(Difference(Opaque(forms::LoadPicture(file)), Pattern(ScreenSize())), QString());
}

// A file where the folder should be: the box says so, and the capture still
// reaches the viewer.
void TestCapture::anUnwritableBitmapIsReported_data()
{
    QTest::addColumn<bool>("rectangle");
    QTest::newRow("full screen") << false;
    QTest::newRow("rectangle") << true;
}

void TestCapture::anUnwritableBitmapIsReported()
{
    QFETCH(bool, rectangle);
    QVERIFY(QDir(CaptureFolder()).removeRecursively());
    QFile blocker(CaptureFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    BoxCloser boxes;
    QRect crop(QPoint(0, 0), ScreenSize());
    if (rectangle) {
        StartRectangle();
        QCOMPARE(boxes.seen.size(), 1);
        crop = QRect(40, 30, 20, 10);
        Xdotool(Drag(crop.topLeft(), crop.topLeft() + QPoint(20, 10), 1));
        QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
    } else {
        frmChartProbe(Chart()).cmdCapture_Click();
    }
    // The release tells nothing more: one box for the one failed capture.
    QTest::qWait(500);
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY(boxes.seen[0].text.contains(QStringLiteral("TempImg")));
    QCOMPARE(boxes.seen[0].cuesBefore.value(boxes.seen[0].cuesBefore.size() - 1), QStringLiteral("BOING"));
    QVERIFY(Chart().Visible());
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), Pattern(ScreenSize()).copy(crop)), QString());
}

// Past the process's file-size limit a write fails as on a full disk: the
// signal that would end the program is ignored (forms::InitApplication).
void TestCapture::aFileSizeLimitIsAFullDisk()
{
    BoxCloser boxes;
    {
        const FileSizeLimit limit{1000000, FileSizeLimit::kAsTheProgramLeftIt};
        frmChartProbe(Chart()).cmdCapture_Click();
    }
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.seen[0].text.contains(QStringLiteral("TempImg")), qPrintable(boxes.seen[0].text));
    QVERIFY(Chart().Visible());
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), Pattern(ScreenSize())), QString());
    // Nothing written: no bitmap, nothing aside.
    QCOMPARE(QDir(CaptureFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

QTEST_MAIN(TestCapture)
#include "tst_capture.moc"
