// The image viewer of the real main window: zoom, scroll and drag panning,
// the thumbnail strip and the browser lists, on folders of fixture pictures
// made here.

#include "frmChartProbe.h"

#include "BytesRead.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "WithoutReadOverride.h"
#include "XInput.h"
#include "app/Database.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "viewer/ScaledPicture.h"
#include "winmm/Sound.h"

#include <QApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The pixels are read back exactly, so no high-DPI scaling; as the program does.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Every test acts on the window frmChart::Get returns, so the folder, zoom and scroll values one
// test leaves are what the next one starts from. That is why most tests open a folder before they
// check anything.
frmChart& Chart() { return frmChart::Get(); }
// A new frmChartProbe is built over the window on each call. The tests read through it the state
// the window's controls do not show: the reckoned picture size, the drag flag, the strip's first
// file and the last place.
frmChartProbe Probe() { return frmChartProbe(Chart()); }

// A picture whose pixel (x, y) tells its place: red x, green y, blue the
// high bits of both, so a shown pixel says which picture pixel it is.
QImage Numbered(int width, int height)
{
    // Format_RGB32 stores each qRgb as given, with no palette, so a read-back pixel names its
    // place exactly. Blue keeps four bits of x over 255 and four of y, so places up to 4095 in
    // each direction round-trip. For example, (300, 5) is stored as red 44, green 5, blue 16.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
    return image;
}

// This undoes Numbered. For red 44, green 5, blue 16: x = 44 | (16 >> 4) << 8 = 300, and y = 5 |
// (16 & 0xF) << 8 = 5. It is meaningful only for pixels of a Numbered picture shown unblended.
QPoint PlaceShown(QRgb pixel)
{
    return {qRed(pixel) | ((qBlue(pixel) >> 4) << 8), qGreen(pixel) | ((qBlue(pixel) & 0xF) << 8)};
}

QImage Plain(int width, int height)
{
    // Plain pictures serve where only size, scroll limits or a solid colour matter. The cut-bitmap
    // test takes this same colour as the colour a held row shows.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 200));
    return image;
}

// A GIF of one pixel, as Qt writes none.
const QByteArray TinyGif = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");

// Real pointer input through the X server.
bool SendXInput(const QStringList& arguments)
{
    // The result says only that the input command ran, not that the window got the event. The 50
    // ms wait runs the event loop, so the X server's events reach Qt before the caller reads the
    // window's state.
    const bool ran = XdotoolSucceeded(arguments);
    QTest::qWait(50);
    return ran;
}

// Moves the pointer to `at` of `widget`, which may lie outside it.
bool PointerTo(QWidget* widget, QPoint at)
{
    // mapToGlobal works for points outside the widget, including negative ones. The drag test
    // moves the pointer that way, far past the viewport.
    const QPoint onScreen = widget->mapToGlobal(at);
    return SendXInput({QStringLiteral("mousemove"), QString::number(onScreen.x()), QString::number(onScreen.y())});
}

// The captions of the strip's shown slots, in slot order.
QStringList ShownCaptions()
{
    // Slots the folder does not fill are hidden. Skipping them makes the list as long as the shown
    // files, for example 7 when ten files are scrolled to 3.
    QStringList captions;
    for (forms::Label* caption : Chart().Label1) {
        if (caption->Visible())
            captions << caption->Caption();
    }
    return captions;
}

// The strip's decodes done and their pictures in their slots.
void SettleStrip()
{
    // waitForDone blocks until every task of the global pool has ended. Only then does the event
    // loop run, so what the finished decodes handed back reaches the slots. Running events first
    // could miss a decode that ended later.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// What slot `s` shows on the screen, as a one-by-one fill would show `path`.
QImage ShownInSlot(int s) { return Chart().picIcon[s]->pixmap().toImage(); }
// A strip slot is 705 x 615 twips, which is 47 x 41 pixels at 15 twips a pixel. The image goes
// through a QPixmap, as the slot's picture does, so the two can be compared pixel for pixel.
QImage ShownOneByOne(const QByteArray& path)
{
    return QPixmap::fromImage(viewer::LoadScaledPicture(path, QSize(47, 41)).picture).toImage();
}

int SlotOf(const QString& name)
{
    // Only visible slots count, so a name scrolled out of the strip gives -1. The callers that
    // need a slot check for it or pick files known to be shown.
    for (int i = 0; i < 8; ++i) {
        if (Chart().Label1[i]->Visible() && Chart().Label1[i]->Caption() == name)
            return i;
    }
    return -1;
}

} // namespace

// QtTest runs initTestCase once, then init before each private slot, in the order declared. Some
// tests lean on what earlier ones leave behind, such as tree/gone being made again or the lists
// being moved back to start.
class TestViewer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // This test must stay first. It checks the strip and the drag state just as initTestCase left
    // them, before any folder is opened.
    void theLoadFillsTheStripHidden();
    void zoomTable_data();
    void zoomTable();
    void zoomLimits_data();
    void zoomLimits();
    void aSmallPictureAfterALargeOne();
    void theViewportShowsOnlyThePicture_data();
    void theViewportShowsOnlyThePicture();
    void aVeryWidePictureScrollsToItsEnd();
    void zoomingAfterScrollingShowsTheTopLeft();
    void dragIsClampedAtBothEnds();
    void thumbnailFit_data();
    void thumbnailFit();
    void theListFiltersAndSorts();
    void iconScroll_data();
    void iconScroll();
    void aThumbnailClickLoadsAndRewindsTheStrip();
    void moreFilesThanTheStripsBarCounts();
    void anUnreadablePictureKeepsTheShownOne();
    void aPictureThatMayNotBeReadSaysSo();
    void aCutBitmapShowsOnlyWhatItHolds_data();
    void aCutBitmapShowsOnlyWhatItHolds();
    void aMissingBackgroundKeepsTheOneShown();
    void aVanishedFolderIsTheDriveError();
    void aVanishedLastPlaceFallsBackToTheProgramFolder_data();
    void aVanishedLastPlaceFallsBackToTheProgramFolder();
    void aFolderChosenThroughTheListsShowsItsPictures();
    void largePhotosOpenAndBombsAreRefused();
    void namesThatAreNotUtf8_data();
    void namesThatAreNotUtf8();
    void aFolderChangeDuringAFillShowsTheNewFolder_data();
    void aFolderChangeDuringAFillShowsTheNewFolder();
    void aHugeFileCostsNoMoreThanAPicture();

private:
    QString Fixture(const QString& name) const { return mFixtures.filePath(name); }
    void OpenFolder(const QString& name);
    void Choose(const QString& file);
    // mProgram holds a copy of the program folder that the application is pointed at. A test
    // renames Images/main.jpg inside it, and another expects the lists to fall back to it. Both
    // folders are removed when the object is destroyed.
    QTemporaryDir mProgram;
    QTemporaryDir mFixtures;
};

void TestViewer::initTestCase()
{
    QVERIFY(mProgram.isValid() && mFixtures.isValid());
    // The copy must succeed before the application's path is set to it. Later tests depend on its
    // Images folder and on its root being a real drive.
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mProgram.path()));
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    vb::App::SetPath(mProgram.path());

    // tree/gone exists only to be deleted by the vanished-folder tests, which make it again when
    // they end.
    QDir root(mFixtures.path());
    for (const char* folder :
         {"zoom", "fit", "ten", "twelve", "start", "tree/pictures", "tree/gone", "locked", "busy", "huge"})
        QVERIFY(root.mkpath(QLatin1String(folder)));
    // The zoom fixtures are 300 x 200 pixels. With the 4-pixel sunken border that is 304 x 204
    // pixels, or 4560 x 3060 twips, the size the zoom tests reckon from.
    QVERIFY(Numbered(300, 200).save(Fixture("zoom/p300x200.bmp")));
    // Red but for its lower right quarter, which is blue.
    QImage quarters(300, 200, QImage::Format_RGB32);
    quarters.fill(qRgb(255, 0, 0));
    for (int y = 100; y < 200; ++y)
        for (int x = 150; x < 300; ++x)
            quarters.setPixel(x, y, qRgb(0, 0, 255));
    // BMP keeps the colours exactly, so the viewport test can demand pure red and blue with no
    // tolerance.
    QVERIFY(quarters.save(Fixture("zoom/quarters.bmp")));
    // Grey, but for its last 400 columns, which are green.
    QImage wide = Plain(50000, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 49600; x < 50000; ++x)
            wide.setPixel(x, y, qRgb(0, 220, 0));
    // Quality 100 keeps the green end green after JPEG compression. The scroll test still checks
    // it with a tolerance.
    QVERIFY(wide.save(Fixture("zoom/w50000x200.jpg"), nullptr, 100));
    QVERIFY(Numbered(600, 500).save(Fixture("zoom/p600x500.bmp")));
    // Each size gives one row of zoomLimits, chosen so the width or the height sets the zoom's
    // maximum.
    for (const QSize size : {QSize(2400, 100), QSize(463, 100), QSize(2400, 1996), QSize(2400, 2600), QSize(50000, 1)})
        QVERIFY(Plain(size.width(), size.height())
                    .save(Fixture(QStringLiteral("zoom/p%1x%2.jpg").arg(size.width()).arg(size.height()))));

    // The names are in mixed case, and one ends in an upper-case .JPG, so the list's order and
    // filter can be seen not to depend on case.
    QVERIFY(Numbered(200, 100).save(Fixture("fit/a_wide.bmp")));
    QVERIFY(Plain(100, 200).save(Fixture("fit/B_TALL.JPG")));
    QVERIFY(Numbered(110, 100).save(Fixture("fit/c_near.bmp")));
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Plain(64, 64).save(&buffer, "JPEG"));
    }
    const auto write = [this](const QString& name, const QByteArray& content) {
        QFile file(Fixture(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    // The file holds only the first 120 bytes of a valid JPEG, so its header reads but the picture
    // cannot be decoded.
    QVERIFY(write("fit/d_cut.jpg", jpeg.left(120)));
    QVERIFY(write("fit/e_text.jpg", "not a picture\n"));
    QVERIFY(write("fit/f_tiny.gif", TinyGif));
    // This file is not a picture type, so it must not be listed. theListFiltersAndSorts expects
    // six files, not seven.
    QVERIFY(write("fit/g_notes.txt", "notes\n"));
    // The names are padded to two digits (7 becomes "07.bmp"), so name order is number order. ten
    // gets 00 to 09 and twelve gets 00 to 11.
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        if (i < 10)
            QVERIFY(Numbered(30, 20).save(Fixture("ten/" + name)));
        QVERIFY(Numbered(30, 20).save(Fixture("twelve/" + name)));
    }
    // Eight progressive JPEGs, 1600 to 1880 pixels wide, take long enough to decode that a folder
    // change can arrive while the strip is still filling.
    for (int i = 0; i < 8; ++i) {
        QImageWriter writer(Fixture(QStringLiteral("busy/%1.jpg").arg(i)), "jpeg");
        writer.setProgressiveScanWrite(true);
        QVERIFY(writer.write(Numbered(1600 + 40 * i, 1200)));
    }
    QVERIFY(Numbered(300, 200).save(Fixture("start/one.bmp")));
    QVERIFY(Numbered(200, 200).save(Fixture("start/two.jpg")));
    QVERIFY(Numbered(300, 200).save(Fixture("tree/pictures/shown.bmp")));

    // The lists start in the process's current folder.
    QVERIFY(QDir::setCurrent(Fixture("start")));
    ConnectDatabase();
    Chart().Show();
    // X input and message boxes need the window active. Otherwise the pointer events and key focus
    // could go elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
}

// Clearing the cues before each test means cuesBefore and CuesAskedFor see only the sounds this
// test asked for.
void TestViewer::init() { win32::ClearSoundRequests(); }

void TestViewer::OpenFolder(const QString& name)
{
    // Setting the folder list's path is what moves the file list. The comparison checks that it
    // followed, using the cleaned path form the list reports.
    Chart().Folder->SetPath(Fixture(name));
    QCOMPARE(Chart().FileList->Path(), QDir::cleanPath(Fixture(name)));
}

void TestViewer::Choose(const QString& file)
{
    // Setting the list index is what loads the file, as a click in the list would. A name that is
    // not listed fails the test instead of leaving the old picture shown.
    for (int i = 0; i < Chart().FileList->ListCount(); ++i) {
        if (Chart().FileList->List(i) == file) {
            Chart().FileList->SetListIndex(i);
            return;
        }
    }
    QFAIL(qPrintable("not listed: " + file));
}

void TestViewer::theLoadFillsTheStripHidden()
{
    // Filled from the starting folder, while the viewer stays hidden.
    QCOMPARE(ShownCaptions(), (QStringList{"one.bmp", "two.jpg"}));
    QVERIFY(!Chart().Picture1->isVisible());
    QVERIFY(!Chart().Picture2->isVisible());
    QCOMPARE(Chart().picIcon[0]->ToolTipText(), QStringLiteral("one.bmp"));
    QVERIFY(!Chart().picIcon[1]->Picture().isNull());
    // Before any loader or folder change, a press starts no drag.
    QVERIFY(!Chart().ScaleBar->Enabled());
    // The press comes while the scale bar is still disabled, so no picture has been loaded to
    // drag.
    Chart().NewImage->MouseDown(1, 0, 100, 100);
    QVERIFY(!Probe().Dragging());
}

void TestViewer::zoomTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSizeF>("shown"); // twips
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");
    // The picture's pixels under the centres of the first and the last
    // pixel of the client area.
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    // 300 x 200 pixels and the sunken border: 4560 x 3060 twips.
    QTest::newRow("100 %") << "p300x200.bmp" << 100 << QSizeF(4125, 3060) << QSize(275, 204) << 435 << 0 << QPoint(0, 0)
                           << QPoint(270, 199);
    // At 50 %, 4560 x 3060 twips become 2280 x 1530, which is 152 x 102 pixels. The client area is
    // 148 x 98. Centres are doubled: 0.5 maps to 1, and 147.5 maps to 295.
    QTest::newRow("50 %") << "p300x200.bmp" << 50 << QSizeF(2280, 1530) << QSize(152, 102) << 0 << 0 << QPoint(1, 1)
                          << QPoint(295, 195);
    // At 5 %, each shown pixel covers 20 picture pixels. The first centre, 0.5, maps to 10. The
    // client area is 11 x 6, so the last centres, 10.5 and 5.5, map to 210 and 110.
    QTest::newRow("5 %: 15.2 x 10.2 pixels")
        << "p300x200.bmp" << 5 << QSizeF(228, 153) << QSize(15, 10) << 0 << 0 << QPoint(10, 10) << QPoint(210, 110);
    // At 500 %, the picture is 22800 x 15300 twips and the viewport is capped at 4125 x 3490. That
    // gives hMax 22800 - 4125 = 18675 and vMax 15300 - 3490 = 11810. The last centres, 270.5 and
    // 228.5, divided by 5 give 54 and 45.
    QTest::newRow("500 %") << "p300x200.bmp" << 500 << QSizeF(4125, 3490) << QSize(275, 233) << 18675 << 11810
                           << QPoint(0, 0) << QPoint(54, 45);
}

void TestViewer::zoomTable()
{
    QFETCH(QString, file);
    QFETCH(int, zoom);
    QFETCH(QSizeF, shown);
    QFETCH(QSize, pixels);
    QFETCH(int, hMax);
    QFETCH(int, vMax);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    OpenFolder("zoom");
    Choose(file);
    // These check the bordered size in twips the zoom is reckoned from, before the scale bar is
    // moved.
    QCOMPARE(Probe().OrigW(), 4560.0);
    QCOMPARE(Probe().OrigH(), 3060.0);
    Chart().ScaleBar->SetValue(zoom);
    QCOMPARE(Chart().ScaleMeter->Caption(), QString::number(zoom) + "%");
    QCOMPARE(Chart().NewImage->Width(), shown.width());
    QCOMPARE(Chart().NewImage->Height(), shown.height());
    QCOMPARE(Chart().NewImage->size(), pixels);
    QCOMPARE(Chart().HMove->Max(), hMax);
    QCOMPARE(Chart().VMove->Max(), vMax);
    const QImage& surface = Chart().NewImage->Image();
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), first);
    QCOMPARE(PlaceShown(surface.pixel(surface.width() - 1, surface.height() - 1)), last);
}

void TestViewer::zoomLimits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The maximum is 32000 twips over the bordered size, as a rounded percentage. For example,
    // 2404 x 15 = 36060 twips gives 88.7, so 89. The value drops to the maximum when the maximum
    // is under 100.
    QTest::newRow("36060 twips wide: 89") << "p2400x100.jpg" << 89 << 89;
    // 467 x 15 = 7005 twips allows 456.8 %, rounded to 457. The value stays at its default of 100.
    QTest::newRow("7005 twips wide: 457") << "p463x100.jpg" << 457 << 100;
    QTest::newRow("the height within the width's 89") << "p2400x1996.jpg" << 89 << 89;
    // The height is 2604 x 15 = 39060 twips, more than the width's 36060, so it sets the limit:
    // 81.9 %, rounded to 82.
    QTest::newRow("the height lowers it to 82") << "p2400x2600.jpg" << 82 << 82;
    // 50004 x 15 = 750060 twips allows only 4.27 %, which is 4. This goes below the 5 % that
    // zoomTable uses.
    QTest::newRow("too wide for 5 %: 4") << "p50000x1.jpg" << 4 << 4;
}

void TestViewer::zoomLimits()
{
    QFETCH(QString, file);
    QFETCH(int, maximum);
    QFETCH(int, value);
    OpenFolder("zoom");
    Choose(file);
    QCOMPARE(Chart().ScaleBar->Max(), maximum);
    QCOMPARE(Chart().ScaleBar->Value(), value);
    QCOMPARE(Chart().ScaleMeter->Caption(), QString::number(value) + "%");
    // The zoomed picture ends a few twips past 32000 at most.
    QVERIFY(value / 100.0 * Probe().OrigW() < 32100);
}

void TestViewer::aSmallPictureAfterALargeOne()
{
    OpenFolder("zoom");
    Choose("p2400x100.jpg");
    // The wide picture lowers the maximum to 89. The next picture must raise it back to 500 and
    // reset the zoom to 100, not keep the old limit.
    QCOMPARE(Chart().ScaleBar->Max(), 89);
    Choose("p300x200.bmp");
    QCOMPARE(Chart().ScaleBar->Max(), 500);
    QCOMPARE(Chart().ScaleBar->Value(), 100);
    QCOMPARE(Chart().ScaleMeter->Caption(), QStringLiteral("100%"));
    QCOMPARE(Chart().HMove->Max(), 435);
}

void TestViewer::theViewportShowsOnlyThePicture_data()
{
    QTest::addColumn<int>("zoom");
    // The columns and rows past the picture's end: the source rectangle
    // reaches 4 pixels (the border) past it.
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    // The band of background at the right and bottom is this many screen pixels wide at each zoom.
    // Every other client pixel must be blue.
    QTest::newRow("500 %") << 500 << 16 << 16;
    QTest::newRow("353 %") << 353 << 10 << 10;
}

void TestViewer::theViewportShowsOnlyThePicture()
{
    QFETCH(int, zoom);
    QFETCH(int, columns);
    QFETCH(int, rows);
    OpenFolder("zoom");
    Choose("quarters.bmp");
    // Scrolling to the top-left and then zooming makes the first paint show the red corner. Only
    // the later scroll to the maxima brings the blue quarter and the picture's end into view.
    Chart().HMove->SetValue(0);
    Chart().VMove->SetValue(0);
    // Painted from the top-left corner first: red all over.
    Chart().ScaleBar->SetValue(zoom);
    Chart().HMove->SetValue(Chart().HMove->Max());
    Chart().VMove->SetValue(Chart().VMove->Max());
    // The wait lets the scrolled paint reach the widget before grab reads it.
    QTest::qWait(50);
    const QImage grabbed = Chart().NewImage->grab().toImage();
    const QRect client = Chart().NewImage->contentsRect();
    const QRgb back = qRgb(0x56, 0x78, 0xA8);
    const QRgb blue = qRgb(0, 0, 255);
    int wrong = 0;
    for (int y = client.top(); y <= client.bottom(); ++y) {
        for (int x = client.left(); x <= client.right(); ++x) {
            const bool past = x > client.right() - columns || y > client.bottom() - rows;
            // Grabbed pixels may carry any alpha, so the alpha byte is forced to opaque before the
            // colour is compared.
            wrong += (grabbed.pixel(x, y) | 0xFF000000) != (past ? back : blue);
        }
    }
    QCOMPARE(wrong, 0);
    // These two probes check that the band begins exactly at the given column and row, not one
    // pixel early.
    QCOMPARE(grabbed.pixel(client.right() - columns, client.top()) | 0xFF000000, blue);
    QCOMPARE(grabbed.pixel(client.left(), client.bottom() - rows) | 0xFF000000, blue);
}

void TestViewer::aVeryWidePictureScrollsToItsEnd()
{
    OpenFolder("zoom");
    Choose("w50000x200.jpg"); // 750060 twips wide: 32000 twips at 4.27 %
    QCOMPARE(Chart().ScaleBar->Max(), 4);
    QCOMPARE(Chart().ScaleBar->Value(), 4);
    QCOMPARE(Chart().ScaleMeter->Caption(), QStringLiteral("4%"));
    // 30002.4 twips zoomed, 4125 shown.
    QCOMPARE(Chart().HMove->Max(), 25877);
    // 8.16 pixels high with the border: 4 inside.
    const QImage& surface = Chart().NewImage->Image();
    QCOMPARE(surface.size(), QSize(271, 4));
    const auto green = [](QRgb pixel) { return qGreen(pixel) > 180 && qRed(pixel) < 60 && qBlue(pixel) < 60; };
    QVERIFY(!green(surface.pixel(270, 2)));
    // Going back to 0 and then to the maximum makes the second move a real change that repaints
    // the surface from the new offset.
    Chart().HMove->SetValue(0);
    Chart().HMove->SetValue(Chart().HMove->Max());
    // 25 picture pixels a pixel: the last column shows the green end, 20 before it do not.
    QVERIFY(green(surface.pixel(270, 2)));
    QVERIFY(!green(surface.pixel(250, 2)));
}

void TestViewer::zoomingAfterScrollingShowsTheTopLeft()
{
    OpenFolder("zoom");
    Choose("p600x500.bmp");
    Chart().HMove->SetValue(300);
    Chart().VMove->SetValue(150);
    const QImage& surface = Chart().NewImage->Image();
    // 300 twips across and 150 down are 20 and 10 pixels at 100 %.
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), QPoint(20, 10));
    Chart().ScaleBar->SetValue(200);
    // Zooming repaints from the picture's top-left corner, even though the bars keep their values.
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), QPoint(0, 0));
    QCOMPARE(Chart().HMove->Value(), 300);
    // The next scroll step repaints from the bars: 301 twips at 200 %.
    Chart().HMove->SetValue(301);
    // 301 twips is 20.07 pixels, halved at 200 % to 10.03, so 10. Down, 150 twips is 10 pixels,
    // halved to 5. Surface pixel 3 has its centre at 3.5 / 2 + 10.03 = 11.78, so it shows picture
    // pixel 11.
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), QPoint(10, 5));
    QCOMPARE(PlaceShown(surface.pixel(3, 0)), QPoint(11, 5));
}

void TestViewer::dragIsClampedAtBothEnds()
{
    OpenFolder("zoom");
    Choose("p600x500.bmp"); // 9060 x 7560 twips: maxima 4935 and 4070
    // 9060 - 4125 = 4935 and 7560 - 3490 = 4070, using the viewport sizes found in zoomTable.
    QCOMPARE(Chart().HMove->Max(), 4935);
    QCOMPARE(Chart().VMove->Max(), 4070);
    Chart().HMove->SetValue(600);
    Chart().VMove->SetValue(450);
    const QString window = QString::number(Chart().winId());
    QVERIFY(PointerTo(Chart().NewImage, QPoint(100, 100)));
    // The press must be real X input so the window takes a pointer grab. The moves far outside the
    // viewport then still reach it.
    QVERIFY(SendXInput({"mousedown", "1"}));
    QVERIFY(Probe().Dragging());
    // 300 twips right and 150 down lower the offsets by as much.
    QVERIFY(PointerTo(Chart().NewImage, QPoint(120, 110)));
    // 20 pixels right is 300 twips off 600, and 10 pixels down is 150 twips off 450.
    QCOMPARE(Chart().HMove->Value(), 300);
    QCOMPARE(Chart().VMove->Value(), 300);
    // Beyond the picture's left and top edges: offset 0.
    QVERIFY(PointerTo(Chart().NewImage, QPoint(250, 200)));
    QCOMPARE(Chart().HMove->Value(), 0);
    QCOMPARE(Chart().VMove->Value(), 0);
    const QImage& surface = Chart().NewImage->Image();
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), QPoint(0, 0));
    // Far outside the shown image, the moves still come: the maxima.
    QVERIFY(PointerTo(Chart().NewImage, QPoint(-300, -300)));
    QCOMPARE(Chart().HMove->Value(), 4935);
    QCOMPARE(Chart().VMove->Value(), 4070);
    QCOMPARE(PlaceShown(surface.pixel(0, 0)), QPoint(329, 271));
    QVERIFY(SendXInput({"mouseup", "1"}));
    QVERIFY(!Probe().Dragging());
    // After the release, moving the pointer must not scroll any more.
    QVERIFY(PointerTo(Chart().NewImage, QPoint(100, 100)));
    QCOMPARE(Chart().HMove->Value(), 4935);
}

void TestViewer::thumbnailFit_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("slot");
    QTest::addColumn<bool>("hasPicture");
    // The slot is fit inside a 705 x 615 twip box and keeps the picture's shape. A 2:1 picture
    // spans the width: 705 x 352.5.
    QTest::newRow("2:1") << "a_wide.bmp" << QSizeF(705, 352.5) << true;
    // A 1:2 picture spans the height: 615 high, 307.5 wide.
    QTest::newRow("1:2, an upper-case .JPG") << "B_TALL.JPG" << QSizeF(307.5, 615) << true;
    // Any picture wider than tall is fit by its width. At 1.1:1 that gives 705 / 1.1 = 640.9
    // twips, more than the box's 615.
    QTest::newRow("1.1:1, taller than the box") << "c_near.bmp" << QSizeF(705, 705 / 1.1) << true;
    // An unreadable file keeps a slot of the whole box, with no picture in it.
    QTest::newRow("a truncated JPEG: empty box") << "d_cut.jpg" << QSizeF(705, 615) << false;
    QTest::newRow("text named .jpg: empty box") << "e_text.jpg" << QSizeF(705, 615) << false;
    // A square picture is fit by its height, so the slot is 615 x 615.
    QTest::newRow("GIF of one pixel: square") << "f_tiny.gif" << QSizeF(615, 615) << true;
}

void TestViewer::thumbnailFit()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, slot);
    QFETCH(bool, hasPicture);
    OpenFolder("fit");
    const int s = SlotOf(file);
    QVERIFY(s >= 0);
    QVERIFY(Chart().picIcon[s]->Visible());
    QCOMPARE(Chart().picIcon[s]->Width(), slot.width());
    QCOMPARE(Chart().picIcon[s]->Height(), slot.height());
    QCOMPARE(!Chart().picIcon[s]->Picture().isNull(), hasPicture);
    // Each caption stands 20 twips under its slot, each slot under the
    // caption above.
    QCOMPARE(Chart().Label1[s]->Top(), Chart().picIcon[s]->Top() + slot.height() + 20);
    if (s > 1)
        QCOMPARE(Chart().picIcon[s]->Top(), Chart().Label1[s - 1]->Top() + 195 + 20);
}

void TestViewer::theListFiltersAndSorts()
{
    OpenFolder("fit");
    QStringList listed;
    for (int i = 0; i < Chart().FileList->ListCount(); ++i)
        listed << Chart().FileList->List(i);
    // g_notes.txt is filtered out. B_TALL.JPG sorts between a_wide and c_near, so the order
    // ignores case.
    QCOMPARE(listed, (QStringList{"a_wide.bmp", "B_TALL.JPG", "c_near.bmp", "d_cut.jpg", "e_text.jpg", "f_tiny.gif"}));
    QCOMPARE(Chart().lblInfo->Caption(), QStringLiteral("6 Files"));
    // Six files fit in the eight slots, so the strip shows the whole list in the same order.
    QCOMPARE(ShownCaptions(), listed);
}

void TestViewer::iconScroll_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("captions");
    // The maximum is the file count less 7, never below 0: 10 files give 3, 12 give 5, and 6 give
    // 0. At 0, all eight slots are filled.
    QTest::newRow("10 files at 0") << "ten" << 3 << 0 << QStringList{"00.bmp", "01.bmp", "02.bmp", "03.bmp",
                                                                     "04.bmp", "05.bmp", "06.bmp", "07.bmp"};
    // At 3, the files 03 to 09 fill only seven slots, so the eighth is hidden.
    QTest::newRow("10 files at 3: slot 7 hidden")
        << "ten" << 3 << 3 << QStringList{"03.bmp", "04.bmp", "05.bmp", "06.bmp", "07.bmp", "08.bmp", "09.bmp"};
    QTest::newRow("6 files: maximum 0") << "fit" << 0 << 0 << QStringList{"a_wide.bmp", "B_TALL.JPG", "c_near.bmp",
                                                                          "d_cut.jpg",  "e_text.jpg", "f_tiny.gif"};
    QTest::newRow("12 files at 5") << "twelve" << 5 << 5
                                   << QStringList{"05.bmp", "06.bmp", "07.bmp", "08.bmp", "09.bmp", "10.bmp", "11.bmp"};
}

void TestViewer::iconScroll()
{
    QFETCH(QString, folder);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(QStringList, captions);
    OpenFolder(folder);
    QCOMPARE(Chart().IconScroll->Max(), maximum);
    QCOMPARE(Chart().IconScroll->Value(), 0);
    Chart().IconScroll->SetValue(value);
    // The strip's first shown file follows the bar. The probe reports it as a 16-bit value.
    QCOMPARE(Probe().ThumbTop(), int16_t(value));
    QCOMPARE(ShownCaptions(), captions);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(Chart().picIcon[i]->Visible(), i < captions.size());
}

void TestViewer::aThumbnailClickLoadsAndRewindsTheStrip()
{
    OpenFolder("twelve");
    Chart().IconScroll->SetValue(4);
    // With the strip scrolled to 4, slot 2 holds file 4 + 2, which is 06.bmp.
    QTest::mouseClick(Chart().picIcon[2], Qt::LeftButton);
    QCOMPARE(Probe().FilePath(), Fixture("twelve/06.bmp"));
    QCOMPARE(Chart().FileList->ListIndex(), 6);
    // Loading the file rewinds the strip to its first file, while the scroll bar keeps its value.
    QCOMPARE(Probe().ThumbTop(), int16_t(0));
    QCOMPARE(Chart().Label1[0]->Caption(), QStringLiteral("00.bmp"));
    QCOMPARE(Chart().IconScroll->Value(), 4);
    // A 30 x 20 picture plus the border is 34 pixels, or 510 twips, wide.
    QCOMPARE(Probe().OrigW(), 34.0 * 15);
}

void TestViewer::moreFilesThanTheStripsBarCounts()
{
    // 32775 files (empty, so unreadable): the bar's maximum stops at 32767.
    QVERIFY(QDir(mFixtures.path()).mkpath("many"));
    // Empty files cannot be decoded but are still listed. Padding to five digits keeps name order
    // equal to number order.
    for (int i = 0; i < 32775; ++i) {
        QFile file(Fixture(QStringLiteral("many/%1.bmp").arg(i, 5, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    OpenFolder("many");
    QCOMPARE(Chart().lblInfo->Caption(), QStringLiteral("32775 Files"));
    // 32775 - 7 would be 32768, one past the 16-bit limit, so the maximum stops at 32767. That
    // value still shows the last eight files.
    QCOMPARE(Chart().IconScroll->Max(), 32767);
    Chart().IconScroll->SetValue(32767);
    QCOMPARE(ShownCaptions(),
             (QStringList{"32767.bmp", "32768.bmp", "32769.bmp", "32770.bmp", "32771.bmp", "32772.bmp", "32773.bmp",
                          "32774.bmp"}));
    // The folder is removed so later folder listings do not pay for 32775 entries.
    QVERIFY(QDir(Fixture("many")).removeRecursively());
}

void TestViewer::anUnreadablePictureKeepsTheShownOne()
{
    OpenFolder("fit");
    QTest::mouseClick(Chart().picIcon[SlotOf("a_wide.bmp")], Qt::LeftButton);
    // Zooming to 50 % first shows that the failed load puts the zoom back to 100 while keeping the
    // shown picture.
    Chart().ScaleBar->SetValue(50);
    const QImage shown = Chart().Sample->Picture();
    for (const char* bad : {"d_cut.jpg", "e_text.jpg"}) {
        // BoxCloser collects each box shown while it lives into seen. The lambda hands activation
        // back to the window, so the next click lands on it.
        BoxCloser boxes([] { Chart().activateWindow(); });
        QTest::mouseClick(Chart().picIcon[SlotOf(QLatin1String(bad))], Qt::LeftButton);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.contains(QLatin1String(bad)));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
        QVERIFY(boxes.seen[0].cuesBefore.endsWith(QStringLiteral("BOING")));
        // The picture stays, and so does the size the zoom is reckoned from.
        QCOMPARE(Chart().Sample->Picture(), shown);
        // The size stays a_wide's: 200 x 100 pixels plus the border, times 15.
        QCOMPARE(Probe().OrigW(), 204.0 * 15);
        QCOMPARE(Probe().OrigH(), 104.0 * 15);
        QCOMPARE(Chart().ScaleBar->Value(), 100);
        // At 100 % from the top-left, client pixel (150, 50) shows picture pixel (150, 50).
        QCOMPARE(PlaceShown(Chart().NewImage->Image().pixel(150, 50)), QPoint(150, 50));
    }
}

void TestViewer::aPictureThatMayNotBeReadSaysSo()
{
    const QString locked = Fixture("locked/locked.jpg");
    QVERIFY(Plain(40, 30).save(locked));
    // The folder is opened while the file is still readable. Its permissions are removed only
    // afterwards.
    OpenFolder("locked");
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    const WithoutReadOverride unprivileged;
    QFile file(locked);
    // The open must fail for the test process itself. If it could read the file, the load would
    // succeed and no box would come.
    QVERIFY2(!file.open(QIODevice::ReadOnly), "the test can still read the file");
    // The cues are cleared after the setup, so cuesBefore holds only the sound the failed load
    // asks for.
    win32::ClearSoundRequests();

    BoxCloser boxes([] { Chart().activateWindow(); });
    Choose("locked.jpg");
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Cannot show 'locked.jpg': Permission denied."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen[0].cuesBefore, QStringList{"BOING"});
}

void TestViewer::aCutBitmapShowsOnlyWhatItHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rowsHeld"); // whole rows in the file, from the bottom
    QTest::addColumn<int>("pixelsHeld"); // of the row the file ends in
    QTest::addColumn<QRgb>("missing"); // what the rows past the cut show
    // 400 x 300 at 3 bytes a pixel: 16 rows in 20,000 bytes after the
    // header; a row read in part is not shown.
    QTest::newRow("24 bits a pixel") << "rgb.bmp" << (20000 - 54) / 1200 << 0 << qRgb(0, 0, 0);
    // 1 byte a pixel after a table of 256 colours: past the cut, its first
    // colour; the row read in part shows what was read.
    QTest::newRow("8 bits a pixel") << "indexed.bmp" << (20000 - 1078) / 400 << (20000 - 1078) % 400
                                    << qRgb(10, 20, 30);
}

// A bitmap cut short shows the rows it holds and the same colour in place of
// the others, however often it is loaded and whatever was shown before it:
// never what the memory held, which Save, Copy and Print would write out.
void TestViewer::aCutBitmapShowsOnlyWhatItHolds()
{
    QFETCH(QString, name);
    QFETCH(int, rowsHeld);
    QFETCH(int, pixelsHeld);
    QFETCH(QRgb, missing);
    const QRgb held = qRgb(90, 140, 200);
    QImage whole = Plain(400, 300);
    if (name == "indexed.bmp") {
        // Every pixel is index 1, the held colour, and index 0 is the missing colour. Rows past
        // the cut, read as zero bytes, show the missing colour.
        whole = QImage(400, 300, QImage::Format_Indexed8);
        QList<QRgb> table(256, held);
        table[0] = missing;
        whole.setColorTable(table);
        whole.fill(1);
    }
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(whole.save(&buffer, "BMP"));
    }
    // A folder of its own, listed afresh.
    const QString folder = "cut-" + QFileInfo(name).completeBaseName();
    QVERIFY(QDir(mFixtures.path()).mkpath(folder));
    QFile cut(Fixture(folder + "/" + name));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    // Only the first 20000 bytes of the encoded bitmap are written.
    QCOMPARE(cut.write(bytes.left(20000)), qint64(20000));
    cut.close();
    // A picture of the same size first, whose memory the cut one may get.
    QVERIFY(Numbered(400, 300).save(Fixture(folder + "/before.bmp")));
    OpenFolder(folder);

    QImage first;
    for (int load = 0; load < 2; ++load) {
        Choose("before.bmp");
        QTRY_COMPARE(Probe().FilePath(), Fixture(folder + "/before.bmp"));
        Choose(name);
        QTRY_COMPARE(Probe().FilePath(), Fixture(folder + "/" + name));
        const QImage shown = Chart().Sample->Picture().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(400, 300));
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                // A bitmap's rows run from the bottom, so the held rows are the last ones. For 8
                // bits that means rows 253 to 299, plus the first 122 pixels of row 252.
                const bool read = y >= 300 - rowsHeld || (y == 300 - rowsHeld - 1 && x < pixelsHeld);
                const QRgb expected = read ? held : missing;
                if (shown.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(expected, 8, 16)));
            }
        }
        // The second load must match the first pixel for pixel, even though before.bmp was shown
        // between them.
        if (load == 0)
            first = shown;
        else
            QCOMPARE(shown, first);
    }
    // The strip's thumbnail is read the same way.
    SettleStrip();
    const QImage thumbnail = ShownInSlot(SlotOf(name));
    QVERIFY(!thumbnail.isNull());
    // The thumbnail's top rows come from the picture's rows past the cut, so they must show the
    // missing colour.
    QCOMPARE(QColor(thumbnail.pixel(thumbnail.width() / 2, 2)), QColor(missing));
    QCOMPARE(thumbnail, ShownOneByOne(QFile::encodeName(Fixture(folder + "/" + name))));
}

void TestViewer::aMissingBackgroundKeepsTheOneShown()
{
    OpenFolder("zoom");
    // Leaving the viewer shows the background, the image the test keeps to compare with later.
    Probe().LeaveImageViewer();
    const QImage shown = Chart().Picture();
    QVERIFY(!shown.isNull());
    QDir images(mProgram.filePath("Images"));
    // The background file is renamed inside the program copy and renamed back at the end, so later
    // tests find it.
    QVERIFY(images.rename("main.jpg", "main.jpg.away"));
    Choose("p300x200.bmp");
    QVERIFY(Chart().Picture2->isVisible());
    QCOMPARE(Chart().Picture(), shown);
    QVERIFY(images.rename("main.jpg.away", "main.jpg"));
}

void TestViewer::aVanishedFolderIsTheDriveError()
{
    const QString home = Fixture("tree");
    // The last good place is tree/pictures on the fixtures' drive. The lists are to come back
    // there when a folder vanishes.
    Probe().SetLastPlace(QStorageInfo(home).rootPath(), Fixture("tree/pictures"));
    Chart().Folder->SetPath(home);
    // The folder is removed after the list was filled, so the list still offers it.
    QVERIFY(QDir(Fixture("tree/gone")).removeRecursively());
    const QList<QListWidgetItem*> entries = Chart().Folder->findItems("gone", Qt::MatchEndsWith);
    QCOMPARE(entries.size(), 1);
    BoxCloser boxes([] { Chart().activateWindow(); });
    QTest::mouseDClick(Chart().Folder->viewport(), Qt::LeftButton, {},
                       Chart().Folder->visualItemRect(entries[0]).center());
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Error!!!"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("Drive Reading Error"));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::NoIcon);
    // The lists were back at the last good place before the box, the cue after it.
    QVERIFY(!boxes.seen[0].cuesBefore.contains(QStringLiteral("BOING")));
    QCOMPARE(CuesAskedFor().last(), QStringLiteral("BOING"));
    QCOMPARE(Chart().Folder->Path(), QDir::cleanPath(Fixture("tree/pictures")));
    QCOMPARE(Chart().FileList->Path(), QDir::cleanPath(Fixture("tree/pictures")));
    // The folder is made again for the next test that deletes it.
    QVERIFY(QDir().mkpath(Fixture("tree/gone")));
}

void TestViewer::aVanishedLastPlaceFallsBackToTheProgramFolder_data()
{
    QTest::addColumn<bool>("driveGone");
    QTest::newRow("the folder gone") << false;
    QTest::newRow("the drive gone too") << true;
}

void TestViewer::aVanishedLastPlaceFallsBackToTheProgramFolder()
{
    QFETCH(bool, driveGone);
    // A drive path that does not exist stands for a last place whose drive is gone too.
    const QString drive = driveGone ? QStringLiteral("/no-such-drive") : QStorageInfo(Fixture("tree")).rootPath();
    Probe().SetLastPlace(drive, Fixture("tree/also-gone"));
    Chart().Folder->SetPath(Fixture("tree"));
    QVERIFY(QDir(Fixture("tree/gone")).removeRecursively());
    const QList<QListWidgetItem*> entries = Chart().Folder->findItems("gone", Qt::MatchEndsWith);
    QCOMPARE(entries.size(), 1);
    BoxCloser boxes([] { Chart().activateWindow(); });
    QTest::mouseDClick(Chart().Folder->viewport(), Qt::LeftButton, {},
                       Chart().Folder->visualItemRect(entries[0]).center());
    QTRY_COMPARE(boxes.seen.size(), 1);
    // With the last place gone as well, the lists fall back to the program folder. The last place
    // is reset to that folder and its root.
    QCOMPARE(Chart().Folder->Path(), QDir::cleanPath(mProgram.path()));
    QCOMPARE(Chart().FileList->Path(), QDir::cleanPath(mProgram.path()));
    QCOMPARE(Probe().LastPath(), QDir::cleanPath(mProgram.path()));
    QCOMPARE(Probe().LastDrive(), QStorageInfo(mProgram.path()).rootPath());
    QVERIFY(QDir().mkpath(Fixture("tree/gone")));
}

void TestViewer::aFolderChosenThroughTheListsShowsItsPictures()
{
    Chart().Folder->SetPath(Fixture("tree"));
    const QList<QListWidgetItem*> entries = Chart().Folder->findItems("pictures", Qt::MatchEndsWith);
    QCOMPARE(entries.size(), 1);
    // Scrolling the entry into view first keeps its rectangle on screen, where the X pointer can
    // reach it.
    Chart().Folder->scrollToItem(entries[0]);
    QVERIFY(PointerTo(Chart().Folder->viewport(), Chart().Folder->visualItemRect(entries[0]).center()));
    // Two clicks 80 ms apart make a real double-click, which is what opens a folder in the list.
    QVERIFY(SendXInput({"click", "--repeat", "2", "--delay", "80", "1"}));
    QTRY_COMPARE(Chart().FileList->Path(), QDir::cleanPath(Fixture("tree/pictures")));
    QTRY_VERIFY(Chart().Picture2->isVisible());
    QCOMPARE(Chart().Mode, ModeBrowse);
    QCOMPARE(Chart().lblInfo->Caption(), QStringLiteral("1 Files"));
    QVERIFY(
        PointerTo(Chart().FileList->viewport(), Chart().FileList->visualItemRect(Chart().FileList->item(0)).center()));
    QVERIFY(SendXInput({"click", "1"}));
    QTRY_COMPARE(Probe().FilePath(), Fixture("tree/pictures/shown.bmp"));
    // What the screen shows of the viewport: the picture from its top-left
    // corner, inside the sunken border.
    QTest::qWait(50);
    const QImage grabbed = Chart().NewImage->grab().toImage();
    const QPoint client = Chart().NewImage->contentsRect().topLeft();
    // The client area's top-left lies inside the sunken border. At 100 %, (270, 199) is its last
    // pixel.
    for (const QPoint at : {QPoint(0, 0), QPoint(123, 45), QPoint(270, 199)})
        QCOMPARE(PlaceShown(grabbed.pixel(client + at)), at);
}

// A 48-megapixel photo opens; a header claiming 65500 x 65500 pixels (17 GB
// decoded) is refused before anything is allocated, as a bad picture.
void TestViewer::largePhotosOpenAndBombsAreRefused()
{
    QVERIFY(QDir(mFixtures.path()).mkpath("large"));
    // 8000 x 6000 is 48 million pixels. Quality 50 keeps the file small on disk.
    QVERIFY(Plain(8000, 6000).save(Fixture("large/photo.jpg"), "JPEG", 50));
    QByteArray bomb;
    {
        QBuffer buffer(&bomb);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Plain(64, 64).save(&buffer, "JPEG"));
    }
    // The frame header: marker, length, precision, then height and width.
    const qsizetype frame = bomb.indexOf("\xff\xc0");
    QVERIFY(frame > 0);
    // The frame header holds a 2-byte marker, a 2-byte length and 1 byte of precision. The 4 bytes
    // after those are the height and width, each set to 0xFFDC, which is 65500.
    bomb.replace(frame + 5, 4, QByteArray::fromHex("ffdcffdc"));
    QFile file(Fixture("large/bomb.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bomb) == bomb.size());
    file.close();

    OpenFolder("large");
    Choose("photo.jpg");
    QCOMPARE(Chart().Sample->Picture().size(), QSize(8000, 6000));
    // The cache key tells which image the window holds. An unchanged key after the refused load
    // shows the photo was kept.
    const qint64 shown = Chart().Sample->Picture().cacheKey();
    {
        BoxCloser boxes([] { Chart().activateWindow(); });
        Choose("bomb.jpg");
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen[0].text.contains(QLatin1String("'bomb.jpg'"))
                     && boxes.seen[0].text.contains(QLatin1String("Invalid picture")),
                 qPrintable(boxes.seen[0].text));
    }
    QCOMPARE(Chart().Sample->Picture().cacheKey(), shown);
    // The lists leave the folder before it is deleted, so they do not stay in a folder that is
    // gone.
    OpenFolder("start");
    QVERIFY(QDir(Fixture("large")).removeRecursively());
}

// Folder and file names in Latin-1 or of stray bytes: listed with those bytes
// replaced, opened by their own bytes through the lists.
void TestViewer::namesThatAreNotUtf8_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << QByteArray("\xe9t\xe9.bmp");
    QTest::newRow("a cut sequence") << QByteArray("dossier\xc3") << QByteArray("\xff\xfeimage.bmp");
}

void TestViewer::namesThatAreNotUtf8()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, file);
    const QByteArray tree = QFile::encodeName(Fixture("tree"));
    const QByteArray made = tree + '/' + folder, picture = made + '/' + file;
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Numbered(300, 200).save(&buffer, "BMP"));
    }
    // Raw POSIX calls take the name's bytes as they are. Going through QString would have to
    // encode them as valid text.
    QCOMPARE(::mkdir(made.constData(), 0700), 0);
    // The guard runs when the test returns, even on a failed check. It unlinks the file before
    // rmdir, which needs an empty folder.
    const auto cleanUp = qScopeGuard([&] {
        ::unlink(picture.constData());
        ::rmdir(made.constData());
    });
    // O_EXCL makes the open fail if the file is already there, and the QVERIFY then fails the
    // test.
    const int fd = ::open(picture.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bitmap.constData(), size_t(bitmap.size())), ssize_t(bitmap.size()));
    ::close(fd);

    Chart().Folder->SetPath(Fixture("tree"));
    // fromUtf8 turns the stray bytes into replacement characters, the same text the folder list
    // shows for the entry.
    const QList<QListWidgetItem*> entries = Chart().Folder->findItems(QString::fromUtf8(folder), Qt::MatchEndsWith);
    QCOMPARE(entries.size(), 1);
    QVERIFY(entries[0]->text().contains(QChar::ReplacementCharacter));
    Chart().Folder->scrollToItem(entries[0]);
    QVERIFY(PointerTo(Chart().Folder->viewport(), Chart().Folder->visualItemRect(entries[0]).center()));
    QVERIFY(SendXInput({"click", "--repeat", "2", "--delay", "80", "1"}));
    // The file list's native path must be the original bytes, not the shown text.
    QTRY_COMPARE(Chart().FileList->NativePath(), made);
    QCOMPARE(Chart().FileList->ListCount(), 1);
    QCOMPARE(Chart().FileList->List(0), QString::fromUtf8(file));
    // Its thumbnail too is read by its bytes.
    SettleStrip();
    QVERIFY(!ShownInSlot(0).isNull());
    QCOMPARE(ShownInSlot(0), ShownOneByOne(picture));
    QVERIFY(
        PointerTo(Chart().FileList->viewport(), Chart().FileList->visualItemRect(Chart().FileList->item(0)).center()));
    QVERIFY(SendXInput({"click", "1"}));
    QTRY_COMPARE(Chart().Sample->Picture().size(), QSize(300, 200));
    QCOMPARE(PlaceShown(Chart().Sample->Picture().pixel(123, 45)), QPoint(123, 45));
    // The lists move back to start before the guard removes the folder they were in.
    OpenFolder("start");
}

void TestViewer::aFolderChangeDuringAFillShowsTheNewFolder_data()
{
    QTest::addColumn<bool>("afterAnArrival");
    QTest::newRow("before any picture arrived") << false;
    QTest::newRow("after the first picture arrived") << true;
}

void TestViewer::aFolderChangeDuringAFillShowsTheNewFolder()
{
    QFETCH(bool, afterAnArrival);
    OpenFolder("busy");
    // In the second row, the test waits until slot 0 holds a decoded picture from busy. In the
    // first row, it switches at once.
    if (afterAnArrival)
        QTRY_VERIFY(!Chart().picIcon[0]->pixmap().isNull());
    OpenFolder("fit");
    SettleStrip();
    QCOMPARE(ShownCaptions(),
             (QStringList{"a_wide.bmp", "B_TALL.JPG", "c_near.bmp", "d_cut.jpg", "e_text.jpg", "f_tiny.gif"}));
    // Every readable slot must hold fit's own picture, as decoded alone. No late decode from busy
    // may land in a slot.
    for (const char* file : {"a_wide.bmp", "B_TALL.JPG", "c_near.bmp", "f_tiny.gif"})
        QCOMPARE(ShownInSlot(SlotOf(QLatin1String(file))),
                 ShownOneByOne(QFile::encodeName(Fixture("fit/") + QLatin1String(file))));
    // The two unreadable files keep empty slots, even though a busy picture may have been in those
    // slots before.
    for (const char* unreadable : {"d_cut.jpg", "e_text.jpg"})
        QVERIFY(ShownInSlot(SlotOf(QLatin1String(unreadable))).isNull());
}

void TestViewer::aHugeFileCostsNoMoreThanAPicture()
{
    // A file of 10 GB that begins like a JPEG: half of one, then zeros
    // that take no room on the disk.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(Numbered(1000, 1000).save(&buffer, "JPEG"));
    }
    {
        // The file holds half of a 1000 x 1000 JPEG. The resize to 10 GiB adds zeros that take no
        // room on the disk.
        QFile huge(Fixture("huge/a_huge.jpg"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write(jpeg.left(jpeg.size() / 2)) > 0);
        QVERIFY(huge.resize(qint64(10) << 30));
    }
    for (const char* small : {"huge/b_small.bmp", "huge/c_small.bmp"})
        QVERIFY(Plain(30, 20).save(Fixture(QLatin1String(small))));
    const qint64 start = BytesRead();
    OpenFolder("huge");
    QVERIFY(!Chart().picIcon[0]->Picture().isNull());
    SettleStrip();
    // Filling the strip, including a_huge.jpg's thumbnail, must read under 64 MiB in all.
    QVERIFY2(BytesRead() - start < (qint64(64) << 20), qPrintable(QString::number(BytesRead() - start)));
    // A decode of it reads megabytes of its zeros; the clicks, which fill
    // the strip again, read none of them.
    for (const char* small : {"b_small.bmp", "c_small.bmp"}) {
        // Each click loads a small picture and refills the strip. Each must read under 4 MiB, so
        // nothing of the huge file's zeros is read again.
        const qint64 before = BytesRead();
        Choose(QLatin1String(small));
        SettleStrip();
        QCOMPARE(Probe().FilePath(), Fixture("huge/") + QLatin1String(small));
        QVERIFY2(BytesRead() - before < (qint64(4) << 20), qPrintable(QString::number(BytesRead() - before)));
    }
    // Opened itself, it reads no further than a picture of its size would.
    const qint64 before = BytesRead();
    Choose(QStringLiteral("a_huge.jpg"));
    QCOMPARE(Probe().FilePath(), Fixture("huge/a_huge.jpg"));
    QCOMPARE(Chart().Sample->Picture().size(), QSize(1000, 1000));
    // Opening the huge file itself must stay under 64 MiB. It is deleted afterwards so the 10 GiB
    // name is not left behind.
    QVERIFY2(BytesRead() - before < (qint64(64) << 20), qPrintable(QString::number(BytesRead() - before)));
    QVERIFY(QFile::remove(Fixture("huge/a_huge.jpg")));
}

// QTEST_MAIN creates the QApplication and runs the private slots in order.
QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
