// The viewer's Open File, Save File, Copy and Print buttons on the real main
// window: the dialogs driven as a user would, the saved file read back, the
// clipboard read from another process and the printed page from its PDF.

#include "frmChartProbe.h"

#include "Listed.h"
#include "MessageBoxes.h"
#include "Metafile.h"
#include "ProgramFolder.h"
#include "XInput.h"
#include "app/Database.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "viewer/frmPrint.h"
#include "winmm/Sound.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs forms::InitApplication during static initialisation of this file, before QTEST_MAIN's main
// starts; the bool exists only so the call has somewhere to happen.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Every test works on the one main window that frmChart::Get hands back, so what one test leaves
// behind (last file, zoom, dialog name) is what the next one starts from.
frmChart& Chart() { return frmChart::Get(); }
// A fresh frmChartProbe is built over the same window on each call; callers that need one object
// for several calls keep their own.
frmChartProbe Probe() { return frmChartProbe(Chart()); }

// Pixel (x, y) tells its place, so a written pixel says which one it is.
QImage Numbered(int width, int height)
{
    // RGB32 keeps alpha out of the picture, so saved and copied pixels compare exactly. For
    // example, pixel (37, 23) is rgb(37, 23, 77), and past 255 the mask wraps, so (300, 0) reads
    // as (44, 0).
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 77));
    return image;
}

// Runs `show`; once its file dialog is up, lets `act` fill it, then accepts
// it as its button does (or cancels it). Returns the filters it offered.
QStringList DriveDialog(const std::function<void()>& show, bool accept,
                        const std::function<void(QFileDialog&)>& act = {})
{
    // Filled by the timer lambda while show() sits in the dialog's modal loop, so it is captured
    // by reference and is only complete once show() returns; it stays empty if no dialog ever
    // appears.
    QStringList offered;
    // A zero-delay timer fires inside the event loop that the modal dialog starts; code placed
    // after show() would only run once the dialog had already closed.
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        // qWaitFor keeps events flowing while it polls, for its default five seconds; if no file
        // dialog becomes the active modal widget, the lambda gives up and nothing is accepted or
        // cancelled.
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }))
            return;
        // The selected filter is appended after the full list, so the last entry is the filter the
        // dialog started on; the tests index into this layout.
        offered = dialog->nameFilters();
        offered << dialog->selectedNameFilter();
        if (act)
            act(*dialog);
        // QFileDialog's accept override is protected; calling through QDialog& compiles, and
        // virtual dispatch still runs the file dialog's own accept, as its button would.
        QDialog& shown = *dialog;
        accept ? shown.accept() : shown.reject();
    });
    show();
    return offered;
}

// Real pointer input through the X server.
bool SendXInput(const QStringList& arguments)
{
    // The 50 ms pause gives the X server time to deliver the events before the next command or
    // check.
    const bool ran = XdotoolSucceeded(arguments);
    QTest::qWait(50);
    return ran;
}

bool ClickOn(QWidget* widget)
{
    // xdotool takes screen positions, so the widget's centre is mapped to global coordinates.
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // The second move, one pixel over, makes sure a pointer motion is seen even when the pointer
    // already sat on the first spot. The && chain stops at the first command that fails.
    return SendXInput({"mousemove", QString::number(at.x()), QString::number(at.y())})
        && SendXInput({"mousemove", QString::number(at.x() + 1), QString::number(at.y())})
        && SendXInput({"click", "1"});
}

// Runs a program to its end while this process keeps serving the clipboard.
QByteArray Output(const QString& program, const QStringList& arguments, int& exitCode)
{
    QProcess process;
    process.start(program, arguments);
    // qWaitFor spins this process's event loop, unlike the blocking waitForFinished, so a child
    // such as xclip can fetch the clipboard from us meanwhile. The limit is 15 seconds.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 15000)) {
        // On timeout the child is killed and reaped, and the caller gets exit code -1 with no
        // output.
        process.kill();
        process.waitForFinished();
        exitCode = -1;
        return {};
    }
    // A crash also reports -1, so callers only need to check for 0.
    exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

// The bounding box of the page's pixels that are not white.
QRect Inked(const QImage& page)
{
    // An empty QRect united with each dark pixel grows to their bounds; a page that is all white
    // returns a null rectangle.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 235)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool Near(QRgb a, QRgb b)
{
    // Each channel must be within 23 of the other; this absorbs rounding in alpha blending and
    // colour drift through print and rasterising.
    return std::abs(qRed(a) - qRed(b)) < 24 && std::abs(qGreen(a) - qGreen(b)) < 24
        && std::abs(qBlue(a) - qBlue(b)) < 24;
}

} // namespace

// QtTest runs the private slots in the order declared here. openThenCancelReloadsTheLastFile must
// come first, because it expects that no file has been opened yet.
class TestViewerFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openThenCancelReloadsTheLastFile();
    void openListsAndOpensANameWithoutADot();
    void withoutAPictureEachAnswersWithItsBox_data();
    void withoutAPictureEachAnswersWithItsBox();
    void saveWritesTheBoxsImageAsABitmap_data();
    void saveWritesTheBoxsImageAsABitmap();
    void aFailedSaveIsReportedAndLeavesNoFile();
    void aBoxWithNoInnerAreaHasNothingToSave();
    void aTransparentPictureShowsOverTheBackColour_data();
    void aTransparentPictureShowsOverTheBackColour();
    void aMetafileOpens();
    void copyIsReadFromAnotherProgram();
    void printedPageShowsThePicture();

private:
    // Fixtures live in a temporary folder that initTestCase also makes the current folder.
    QString Fixture(const QString& name) const { return mFixtures.filePath(name); }
    // Open File with `path` typed in its dialog; an empty path cancels it.
    void Open(const QString& path);
    // Holds a copy of the program folder, which becomes vb::App's path, so the run works on a
    // throwaway copy.
    QTemporaryDir mProgram;
    QTemporaryDir mFixtures;
};

void TestViewerFiles::initTestCase()
{
    // Both folders must exist before anything is copied or written into them.
    QVERIFY(mProgram.isValid() && mFixtures.isValid());
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mProgram.path()));
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    // The program folder is copied and set as the app path before the database is connected and
    // the window shown.
    vb::App::SetPath(mProgram.path());
    // The shared 200 x 100 numbered fixture that most tests open.
    QVERIFY(Numbered(200, 100).save(Fixture("p200x100.bmp")));
    QVERIFY(QDir::setCurrent(mFixtures.path()));
    ConnectDatabase();
    Chart().Show();
    // ClickOn sends real pointer input, which needs the window on screen and active first.
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
}

// Each test starts with no recorded sound requests, so the cuesBefore checks only see sounds from
// that test.
void TestViewerFiles::init() { win32::ClearSoundRequests(); }

void TestViewerFiles::Open(const QString& path)
{
    // With a non-empty path, the path is typed and the dialog accepted. With an empty path, the
    // empty name is selected and the dialog rejected, which is a cancel.
    DriveDialog([] { Probe().cmdLoad_Click(); }, !path.isEmpty(),
                [&](QFileDialog& dialog) { dialog.selectFile(path); });
}

void TestViewerFiles::openThenCancelReloadsTheLastFile()
{
    // Cancelled the first time: the dialog's name is empty, so is the picture.
    BoxCloser boxes;
    // A repeating timer is used here instead of DriveDialog, because the dialog opens from a real
    // click whose timing is not known; it rejects any file dialog whenever one is up.
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            static_cast<QDialog*>(dialog)->reject();
    });
    canceller.start(20);
    QVERIFY(ClickOn(Chart().imageLoad));
    // QTRY waits up to five seconds for the viewer to appear after the cancel.
    QTRY_VERIFY(Chart().Picture2->isVisible());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    canceller.stop();
    // With no earlier file, the cancel leaves the window in ModeSafe, with no file name and no
    // picture.
    QCOMPARE(Chart().Mode, int(ModeSafe));
    QCOMPARE(Probe().ImageFile(), QString());
    QVERIFY(Chart().NewImage->Picture().isNull());

    const QString file = Fixture("reloaded.bmp");
    QVERIFY(Numbered(200, 100).save(file));
    Open(file);
    QCOMPARE(Probe().ImageFile(), file);
    QCOMPARE(Chart().NewImage->Picture().size(), QSize(200, 100));

    // A cancel reads the last file again, as it is now.
    QVERIFY(Numbered(120, 80).save(file));
    Open(QString());
    QCOMPARE(Probe().ImageFile(), file);
    QCOMPARE(Chart().NewImage->Picture().size(), QSize(120, 80));
    QCOMPARE(Chart().Sample->Picture().size(), QSize(120, 80));
    // Reloading also puts the zoom back at 100.
    QCOMPARE(Chart().ScaleBar->Value(), 100);
    // No message box appeared at any point in the test.
    QVERIFY(boxes.seen.isEmpty());
}

void TestViewerFiles::openListsAndOpensANameWithoutADot()
{
    const QString path = Fixture("nodot");
    // The format is named explicitly, because Qt cannot infer it from a name without a suffix.
    QVERIFY(Numbered(64, 32).save(path, "BMP"));
    QString typeShown;
    QStringList listed;
    // The loader offers a single filter, so the list plus the appended selection holds it twice.
    const QStringList offered = DriveDialog(
        [] { Probe().cmdLoad_Click(); }, true,
        [&](QFileDialog& dialog) {
            dialog.selectFile(path);
            // Looks up widgets by the object names of Qt's own, non-native dialog. If they are
            // missing, typeShown or listed stay empty and the checks below fail.
            if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                typeShown = types->currentText();
            const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
            if (!view)
                return;
            const auto names = [&] { return NamesListed(*view); };
            // The folder is read in the background.
            if (QTest::qWaitFor([&] { return names().contains(QStringLiteral("p200x100.bmp")); }))
                listed = names();
        });

    QCOMPARE(offered, (QStringList{"Image Files (*.*)", "Image Files (*.*)"}));
    QCOMPARE(typeShown, QStringLiteral("Image Files (*.*)"));
    // On failure, the message shows every name that was listed.
    QVERIFY2(listed.contains(QStringLiteral("nodot")), qPrintable(listed.join(QLatin1Char(','))));
    QCOMPARE(Probe().ImageFile(), path);
    QCOMPARE(Chart().NewImage->Picture().size(), QSize(64, 32));
}

void TestViewerFiles::withoutAPictureEachAnswersWithItsBox_data()
{
    QTest::addColumn<bool>("picture"); // the viewer holds one
    QTest::addColumn<bool>("viewerShown");
    QTest::addColumn<int>("button"); // 0 Save, 1 Copy, 2 Print
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString save = "Please capture or load an image before saving.";
    const QString copy = "Please capture or load an image before copying to clipboard.";
    const QString print = "Please capture or load an image before printing.";
    // Empty viewer: each button refuses with its own box. Viewer hidden but holding a picture:
    // save and print still refuse, while copy goes ahead and shows its success box.
    QTest::newRow("save, empty viewer") << false << true << 0 << "Nothing To Save" << save;
    QTest::newRow("copy, empty viewer") << false << true << 1 << "Nothing To Copy" << copy;
    QTest::newRow("print, empty viewer") << false << true << 2 << "Nothing To Print" << print;
    QTest::newRow("save, viewer hidden") << true << false << 0 << "Nothing To Save" << save;
    QTest::newRow("print, viewer hidden") << true << false << 2 << "Nothing To Print" << print;
    QTest::newRow("copy, viewer hidden: copies")
        << true << false << 1 << "Copy Image to Clipboard"
        << "Image saved to Windows clipboard.  Use Paste or CTL+V in another application, such as Word, to paste "
           "image from clipboard.";
}

void TestViewerFiles::withoutAPictureEachAnswersWithItsBox()
{
    QFETCH(bool, picture);
    QFETCH(bool, viewerShown);
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Without a picture, a cancel is used to empty the viewer. Because a cancel reloads the last
    // file, the dialog's name is cleared first.
    Open(picture ? Fixture("p200x100.bmp") : QString());
    if (!picture) {
        // The dialog's name from the last open is cleared by an empty one.
        Chart().cd2->SetFileName(QString());
        Open(QString());
    }
    if (!viewerShown)
        frmChartProbe(Chart()).LeaveImageViewer();
    QCOMPARE(Chart().Picture2->isVisible(), viewerShown);
    QCOMPARE(Chart().NewImage->Picture().isNull(), !picture);
    // Cleared again after opening, so only the sounds around the box are recorded.
    win32::ClearSoundRequests();
    // The fixture's modification time, kept to show that no handler wrote over it.
    const QString before = QFileInfo(Fixture("p200x100.bmp")).lastModified().toString();

    BoxCloser boxes;
    // Member-function pointers indexed by the button column; they need a probe object, hence the
    // local one.
    const std::array<void (frmChartProbe::*)(), 3> handlers{
        &frmChartProbe::cmdSave_Click, &frmChartProbe::cmdCopy_Click, &frmChartProbe::cmdPrint_Click};
    frmChartProbe probe = Probe();
    (probe.*handlers[button])();

    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, title);
    QCOMPARE(boxes.seen[0].text, text);
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Information);
    const bool copied = title.startsWith("Copy");
    // A BOING sound is requested before each refusal box. The copy success box has none before it.
    QCOMPARE(boxes.seen[0].cuesBefore, copied ? QStringList() : QStringList{"BOING"});
    // None of these paths loads the print form.
    QVERIFY(!frmPrint::Instance().Loaded());
    QCOMPARE(QFileInfo(Fixture("p200x100.bmp")).lastModified().toString(), before);
}

void TestViewerFiles::saveWritesTheBoxsImageAsABitmap_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("filter"); // chosen in the dialog; empty keeps the first one
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("written");
    QTest::addColumn<bool>("existing");
    // An empty filter keeps the first filter offered, Gif, yet the file is still written as a
    // bitmap, as the BM check shows.
    QTest::newRow("100 %, GIF offered first") << 100 << ""
                                              << "out.gif" << QSize(200, 100) << false;
    // The box with its border, 204 x 104, halves to 102 x 52: 98 x 48 inside.
    QTest::newRow("50 %: the box's inner area") << 50 << ""
                                                << "half.bmp" << QSize(98, 48) << false;
    QTest::newRow("PNG chosen, .png name") << 100 << "Png (*.png)"
                                           << "out.png" << QSize(200, 100) << false;
    // The file already exists, so one confirmation box is expected before it is replaced.
    QTest::newRow("replaces a confirmed file") << 100 << "Bmp (*.bmp)"
                                               << "old.bmp" << QSize(200, 100) << true;
}

void TestViewerFiles::saveWritesTheBoxsImageAsABitmap()
{
    QFETCH(int, zoom);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QFETCH(QSize, written);
    QFETCH(bool, existing);
    Open(Fixture("p200x100.bmp"));
    // The zoom is set after opening, because opening puts it back to 100.
    Chart().ScaleBar->SetValue(zoom);
    const QString path = Fixture(name);
    // Removes any leftover from an earlier row, which would otherwise bring up a confirmation box.
    QFile::remove(path);
    if (existing)
        QVERIFY(Numbered(10, 10).save(path));

    BoxCloser boxes;
    const QStringList offered = DriveDialog([] { Probe().cmdSave_Click(); }, true,
                                            [&](QFileDialog& dialog) {
                                                if (!filter.isEmpty())
                                                    dialog.selectNameFilter(filter);
                                                dialog.selectFile(path);
                                            });

    // value() returns an empty string for a short list, so a missing filter fails the compare
    // instead of crashing.
    QCOMPARE(offered.value(1), QStringLiteral("Gif (*.gif)"));
    QCOMPARE(offered.value(2), QStringLiteral("Jpeg (*.jpeg *.jpg *.jpe *.jfif)"));
    QCOMPARE(offered.last(), QStringLiteral("Gif (*.gif)"));
    // Only an existing file is confirmed.
    QCOMPARE(boxes.seen.size(), existing ? 1 : 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "BM" is the bitmap signature, checked whatever name or filter was used.
    QCOMPARE(file.read(2), QByteArray("BM"));
    file.close();
    // The format is forced, since names like out.gif would otherwise be read as GIF.
    const QImage saved(path, "BMP");
    QCOMPARE(saved.size(), written);
    const QImage source = Numbered(200, 100);
    // The saved pixels match the source at the same coordinates, so the save is a crop from the
    // top-left, not a scaled copy. At 50 %, (97, 47) must read rgb(97, 47, 77).
    for (const QPoint p : {QPoint(0, 0), QPoint(written.width() - 1, written.height() - 1), QPoint(37, 23)})
        QCOMPARE(saved.pixel(p), source.pixel(p));
    // No hidden file, such as a temporary written before a rename, is left in the folder.
    QVERIFY(QDir(mFixtures.path()).entryList({".*.XXXXXX", ".*"}, QDir::Files | QDir::Hidden).isEmpty());
}

void TestViewerFiles::aFailedSaveIsReportedAndLeavesNoFile()
{
    Open(Fixture("p200x100.bmp"));
    // A folder in the way: the rename over it fails.
    const QString path = Fixture("taken.bmp");
    // The folder gets a child, which is checked afterwards to show the save left the folder as it
    // was.
    QVERIFY(QDir(mFixtures.path()).mkpath("taken.bmp/inside"));
    win32::ClearSoundRequests();

    BoxCloser boxes;
    // DriveDialog's accept would navigate into the folder, so the selection is handed over by
    // emitting fileSelected and closing with done().
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        if (!QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); }))
            return;
        // As the dialog hands over a typed name; its own accept opens folders.
        dialog->selectFile(path);
        emit dialog->fileSelected(path);
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    Probe().cmdSave_Click();

    QTRY_COMPARE(boxes.seen.size(), 1);
    // The error box names the path it failed on.
    QVERIFY2(boxes.seen[0].text.contains(path), qPrintable(boxes.seen[0].text));
    QCOMPARE(boxes.seen[0].cuesBefore, QStringList{"BOING"});
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(QDir(Fixture("taken.bmp/inside")).exists());
    // No hidden leftover whose name contains ".taken" remains.
    QVERIFY(QDir(mFixtures.path()).entryList(QDir::Files | QDir::Hidden).filter(".taken").isEmpty());
}

void TestViewerFiles::aBoxWithNoInnerAreaHasNothingToSave()
{
    // 34 x 24 pixels with the border; at 5 % under 2 pixels: all border.
    QVERIFY(Numbered(30, 20).save(Fixture("p30x20.bmp")));
    Open(Fixture("p30x20.bmp"));
    // At 5 %, 34 x 24 becomes about 1.7 x 1.2 pixels, less than the border itself.
    Chart().ScaleBar->SetValue(5);
    // Confirms the test's precondition: the box has no inner area.
    QVERIFY(Chart().NewImage->contentsRect().isEmpty());
    const QString path = Fixture("tiny.bmp");
    QFile::remove(path);
    win32::ClearSoundRequests();

    BoxCloser boxes;
    DriveDialog([] { Probe().cmdSave_Click(); }, true, [&](QFileDialog& dialog) { dialog.selectFile(path); });

    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].text,
             "Cannot save '" + path + "': The image shown at 5% has no pixels; zoom in to save it.");
    QCOMPARE(boxes.seen[0].cuesBefore, QStringList{"BOING"});
    // The refusal happens before anything is written.
    QVERIFY(!QFile::exists(path));
}

void TestViewerFiles::aTransparentPictureShowsOverTheBackColour_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("clear");
    QTest::addColumn<QPoint>("half"); // (-1, -1): none
    // Clear on the left, red at half opacity on the right.
    QImage halves(20, 10, QImage::Format_ARGB32);
    // The left half is fully clear; the right half is red at alpha 128.
    halves.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            halves.setPixel(x, y, qRgba(255, 0, 0, 128));
    // The PNG is encoded in memory so it can be passed as row data.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    halves.save(&buffer, "PNG");
    QTest::newRow("PNG") << png << "halves.png" << QPoint(3, 3) << QPoint(15, 5);
    // One pixel of colour 0, which the graphic control extension makes clear.
    QTest::newRow("GIF") << QByteArray::fromHex("47494638396101000100800000ff000000000021f90401000000002c000000000100"
                                                "01000002024401003b")
                         << "clear.gif" << QPoint(0, 0) << QPoint(-1, -1);
}

void TestViewerFiles::aTransparentPictureShowsOverTheBackColour()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(QPoint, clear);
    QFETCH(QPoint, half);
    QFile file(Fixture(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The raw bytes are written unchanged, so the viewer decodes exactly this content.
    file.write(content);
    file.close();
    Open(Fixture(name));
    // Gives the viewer time to repaint before it is grabbed.
    QTest::qWait(50);

    const QImage grabbed = Chart().NewImage->grab().toImage();
    // The grab includes the border, so offsets are measured from the contents rectangle.
    const QPoint client = Chart().NewImage->contentsRect().topLeft();
    const QRgb back = qRgb(0x56, 0x78, 0xA8);
    // Forcing alpha to opaque makes the compare ignore whatever alpha the grab holds.
    QCOMPARE(grabbed.pixel(client + clear) | 0xFF000000, back);
    if (half.x() >= 0) {
        const QRgb blended = grabbed.pixel(client + half);
        // Red at alpha 128 over the back colour comes to about ((255 + 86) / 2, 120 / 2, 168 / 2)
        // = (170, 60, 84); Near absorbs the fact that 128/255 is not exactly one half.
        QVERIFY2(Near(blended, qRgb((255 + 0x56) / 2, 0x78 / 2, 0xA8 / 2)), qPrintable(QString::number(blended, 16)));
    }
    // What Save and Copy take is the picture as shown.
    QCOMPARE(Chart().NewImage->Picture().pixel(clear), back);
}

void TestViewerFiles::aMetafileOpens()
{
    const QString path = Fixture("halves.wmf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Left rectangle 0x0000FF, right 0xFF0000; the checks below read the left as red and the right
    // as blue.
    file.write(FilledRectangles(QSize(80, 40), {{QRect(0, 0, 40, 40), 0x0000FF}, {QRect(40, 0, 40, 40), 0xFF0000}}));
    file.close();
    Open(path);
    QCOMPARE(Probe().ImageFile(), path);
    QCOMPARE(Chart().NewImage->Picture().size(), QSize(80, 40));
    // 80 pixels plus the same 4-pixel border seen in the 204 x 104 box, times 15 units per pixel:
    // 84 × 15 = 1260.
    QCOMPARE(Probe().OrigW(), 84.0 * 15);
    // Image() is the drawing surface, checked here alongside Picture().
    const QImage& surface = Chart().NewImage->Image();
    QCOMPARE(surface.pixel(10, 20) | 0xFF000000, qRgb(255, 0, 0));
    QCOMPARE(surface.pixel(70, 20) | 0xFF000000, qRgb(0, 0, 255));
}

void TestViewerFiles::copyIsReadFromAnotherProgram()
{
    Open(Fixture("p200x100.bmp"));
    // Zoomed, to show the whole unzoomed picture is copied.
    Chart().ScaleBar->SetValue(50);
    BoxCloser boxes;
    Probe().cmdCopy_Click();
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Copy Image to Clipboard"));

    int exitCode = 0;
    // xclip asks this process for the clipboard data, which is why Output keeps serving events
    // while it waits.
    const QByteArray png = Output("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}, exitCode);
    QCOMPARE(exitCode, 0);
    // Converted to RGB32 so it compares exactly with Numbered.
    const QImage copied = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(200, 100));
    QCOMPARE(copied, Numbered(200, 100));
}

void TestViewerFiles::printedPageShowsThePicture()
{
    // Folder into which the PDF printer writes its output.
    const QString pdfDir = qEnvironmentVariable("TINTOVANE_PDF_DIR");
    QVERIFY2(!pdfDir.isEmpty() && QDir(pdfDir).exists(),
             "no PDF printer: run scripts/test.sh, which starts one and sets TINTOVANE_PDF_DIR");
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(220, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 220));
    QVERIFY(picture.save(Fixture("halves.bmp")));
    Open(Fixture("halves.bmp"));
    // The PDFs already there, so the new one can be told apart.
    const QStringList before = QDir(pdfDir).entryList({"*.pdf"}, QDir::Files);

    Probe().cmdPrint_Click();
    // Printing goes straight to the printer without loading the print form.
    QVERIFY(!frmPrint::Instance().Loaded());

    QStringList added;
    // Done once exactly one new PDF exists and it has content.
    const auto printed = [&] {
        added = QDir(pdfDir).entryList({"*.pdf"}, QDir::Files);
        for (const QString& old : before)
            added.removeAll(old);
        // cups-pdf writes the file, then gives it its mode.
        return added.size() == 1 && QFileInfo(QDir(pdfDir).filePath(added[0])).size() > 0;
    };
    QVERIFY2(QTest::qWaitFor(printed, 60000), "no page reached the PDF printer");
    // A further pause after content first appears, so the file is complete before it is read.
    QTest::qWait(500);
    QTemporaryDir pages;
    int exitCode = 0;
    // -singlefile writes page.png at 96 dots to the inch.
    Output("pdftoppm", {"-r", "96", "-png", "-singlefile", QDir(pdfDir).filePath(added[0]), pages.filePath("page")},
           exitCode);
    QCOMPARE(exitCode, 0);
    const QImage page(pages.filePath("page.png"));
    QVERIFY(!page.isNull());
    // At 96 dots to the inch a pixel of the picture is one dot of the page.
    const QRect inked = Inked(page);
    // Two dots of slack allow for edges softened by rasterising.
    QVERIFY2(std::abs(inked.width() - 200) <= 2 && std::abs(inked.height() - 100) <= 2,
             qPrintable(QStringLiteral("inked %1x%2").arg(inked.width()).arg(inked.height())));
    // 50 dots in from each side, at mid-height, lands inside the red left half and the blue right
    // half.
    QVERIFY(Near(page.pixel(inked.left() + 50, inked.center().y()), qRgb(220, 0, 0)));
    QVERIFY(Near(page.pixel(inked.right() - 50, inked.center().y()), qRgb(0, 0, 220)));
}

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestViewerFiles)
#include "tst_viewerfiles.moc"
