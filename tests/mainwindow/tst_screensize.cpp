// A screen whose resolution changes while the program runs: the captures, the
// rectangle overlay, the magnifier and the pick follow its new size. Runs on
// the nested server of with-resizable-screen.sh, which grows the screen when
// its window on the outer display grows.

#include "ProgramFolder.h"
#include "ScreenPattern.h"
#include "XInput.h"
#include "frmChartProbe.h"

#include "app/Database.h"
#include "capture/frmMagnify.h"
#include "capture/frmRectangle.h"
#include "forms/Application.h"
#include "forms/Picture.h"
#include "forms/Screen.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "win32/Colours.h"
#include "win32/ScreenPixel.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

// The screen's size as the program reads it.
QSize ScreenSize() { return QSize(int(forms::Screen.Width() / 15), int(forms::Screen.Height() / 15)); }

QImage Opaque(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The nested server's window on the outer display takes `size`, and with it
// the nested screen.
bool ResizeScreen(QSize size)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), environment.value(QStringLiteral("TINTOVANE_OUTER_DISPLAY")));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("Xephyr"),
                   QStringLiteral("windowsize"), QStringLiteral("%@"), QString::number(size.width()),
                   QString::number(size.height())});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

} // namespace

class TestScreenSize : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theScreenGrows();
    void fullScreenCaptureCoversTheNewSize();
    void overlayOverTheGrownScreen();
    void pickAndMagnifierFollowTheNewSize();

private:
    void CoverScreen();

    QTemporaryDir mFolder;
    std::unique_ptr<PatternWindow> mBackdrop;
    QSize mFirstSize;
};

void TestScreenSize::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("TINTOVANE_OUTER_DISPLAY"), "run through with-resizable-screen.sh");
    QVERIFY(mFolder.isValid());
    QVERIFY(CopyProgramFolder(QStringLiteral(PROGRAM_DIR), mFolder.path()));
    vb::App::SetPath(mFolder.path());
    mFirstSize = ScreenSize();
    mBackdrop = std::make_unique<PatternWindow>();
    mBackdrop->setFlags(Qt::Window | Qt::FramelessWindowHint);
    CoverScreen();
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    // Everything the program reads of the screen is read once before it grows.
    frmChartProbe(Chart()).cmdCapture_Click();
    QCOMPARE(Chart().Sample->Picture().size(), mFirstSize);
    QCOMPARE(win32::GetScreenPixel(mFirstSize.width(), 10), win32::CLR_INVALID);
}

void TestScreenSize::cleanupTestCase()
{
    frmRectangle::Instance().Unload();
    frmMagnify::Instance().Unload();
    mBackdrop.reset();
}

void TestScreenSize::CoverScreen()
{
    mBackdrop->setGeometry(QRect(QPoint(0, 0), ScreenSize()));
    mBackdrop->show();
    QVERIFY(QTest::qWaitForWindowExposed(mBackdrop.get()));
    mBackdrop->requestUpdate();
    QTest::qWait(200);
}

void TestScreenSize::theScreenGrows()
{
    const QSize grown = mFirstSize + QSize(240, 160);
    QVERIFY(ResizeScreen(grown));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenSize(), grown, 10000);
    CoverScreen();
}

// The capture is the whole grown screen, the part beyond the old edges too.
void TestScreenSize::fullScreenCaptureCoversTheNewSize()
{
    frmChartProbe(Chart()).cmdCapture_Click();
    const QImage expected = Pattern(ScreenSize());
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), expected), QString());
    QCOMPARE(Difference(Opaque(forms::LoadPicture(frmChartProbe(Chart()).ImageFile())), expected), QString());
}

// The overlay covers the grown screen with the frozen picture of all of it,
// and a release crops from that picture.
void TestScreenSize::overlayOverTheGrownScreen()
{
    QTimer::singleShot(0, [] { frmChartProbe(Chart()).cmdRect_Click(); });
    QVERIFY(QTest::qWaitFor(
        [] { return frmRectangle::Get().isVisible() && frmRectangle::Get().windowHandle()->isExposed(); }, 10000));
    QTest::qWait(100);
    QVERIFY(frmRectangle::Get().geometry().contains(QRect(QPoint(0, 0), ScreenSize())));
    QCOMPARE(Difference(Opaque(frmRectangle::Get().Picture1->Picture()), Pattern(ScreenSize())), QString());
    const QRect crop(mFirstSize.width() - 30, mFirstSize.height() - 20, 20, 10);
    QVERIFY(XdotoolSucceeded({QStringLiteral("mousemove"), QString::number(crop.left()), QString::number(crop.top()),
                              QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                              QString::number(crop.right() + 1), QString::number(crop.bottom() + 1),
                              QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mouseup"),
                              QStringLiteral("1")}));
    QVERIFY(QTest::qWaitFor([] { return !frmRectangle::Get().isVisible() && Chart().Visible(); }, 10000));
    QCOMPARE(Difference(Opaque(Chart().Sample->Picture()), Pattern(ScreenSize()).copy(crop)), QString());
}

// A pixel beyond the old right and bottom edges is read. The magnifier flips
// at the grown screen's edges: near the old right edge it stays right of the
// pointer. (Xephyr keeps the pointer itself inside the old size.)
void TestScreenSize::pickAndMagnifierFollowTheNewSize()
{
    const QPoint beyond(mFirstSize.width() + 100, mFirstSize.height() + 20);
    QCOMPARE(win32::GetScreenPixel(beyond.x(), beyond.y()), win32::FromQRgb(PatternAt(beyond.x(), beyond.y())));
    const QPoint at(mFirstSize.width() - 50, mFirstSize.height() - 100);
    frmMagnify& magnify = frmMagnify::Get();
    magnify.Show();
    QVERIFY(XdotoolSucceeded({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    magnify.tmrUpdate_Timer();
    QTRY_COMPARE(magnify.pos(), at + QPoint(20, 20));
    // The pointer's pixel, fourth column and row of the enlarged block.
    const QPoint middle(int(3.5 * 688 / 48), int(3.5 * 784 / 48));
    QCOMPARE(magnify.Image().pixel(middle), PatternAt(at.x(), at.y()));
}

QTEST_MAIN(TestScreenSize)
#include "tst_screensize.moc"
