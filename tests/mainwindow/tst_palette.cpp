// The palette view of the real main window: the safe and the custom palette,
// the box grid's hit test, the add button, the toggle and the colour files.

#include "FileSizeLimit.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "frmChartProbe.h"

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "mainwindow/Palette.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "win32/Colours.h"
#include "winmm/Sound.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

// The pixels are read back exactly, so no high-DPI scaling; as the program does.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// All helpers act on the window that frmChart::Get returns, the one initTestCase shows.
frmChart& Chart() { return frmChart::Get(); }

// Box i of the grid: 16 boxes a row, 15 pixels painted, 3 pixels apart.
QRect Box(int i)
{
    // Boxes are numbered from 1. Box 17 gives column 0, row 1, so its square starts at (138, 28);
    // the step of 18 is the 15 painted pixels plus the 3-pixel gap.
    const int column = (i - 1) % 16, row = (i - 1) / 16;
    return {138 + 18 * column, 10 + 18 * row, 15, 15};
}

// The click point is in frmChart coordinates and goes to the window itself, not to a child widget.
void PressAt(QPoint at) { QTest::mouseClick(&Chart(), Qt::LeftButton, {}, at); }

void PressBox(int i) { PressAt(Box(i).center()); }

// A tool button: the pointer over its resting image shows the hover image,
// which takes the click.
void PressToolButton(forms::Image* resting, forms::Image* hover)
{
    // Through the window, as the pointer comes from elsewhere on it.
    QWindow* window = Chart().windowHandle();
    QTest::mouseMove(window, QPoint(2, 2));
    // The resting image's centre is mapped into window coordinates, so the move passes through the
    // window as a real pointer would and can bring up the hover image.
    QTest::mouseMove(window, resting->mapTo(&Chart(), resting->rect().center()));
    // A QVERIFY failing inside this void helper returns only from the helper. The caller's later
    // checks then fail instead.
    QVERIFY(hover->Visible());
    QTest::mouseClick(hover, Qt::LeftButton, {}, hover->rect().center());
}

// Whether every pixel of `area` shows `colour`.
bool Shows(const QRect& area, int32_t colour)
{
    // QRect's right() and bottom() are inclusive, so every pixel of the area is read. The loop
    // stops at the first pixel that differs.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Chart().Point(x, y) != colour)
                return false;
        }
    }
    return true;
}

// The sunken frame 3 pixels outside a box: the outer ring dark on the left,
// light at the bottom.
bool FramedAt(int i)
{
    const QRect box = Box(i);
    // Only two pixels are sampled. For box 1 these are (135, 17), left of the box, and (145, 27),
    // below it, using QRect's centre (left + right) / 2.
    return Chart().Point(box.left() - 3, box.center().y()) == win32::GetSysColor(win32::COLOR_3DDKSHADOW)
        && Chart().Point(box.center().x(), box.bottom() + 3) == win32::GetSysColor(win32::COLOR_BTNHIGHLIGHT);
}

// A negative colour is resolved by passing its low byte to GetSysColor; any other value is
// returned unchanged. This lets BackColor be compared with pixels read back.
int32_t Resolved(int32_t colour) { return colour < 0 ? win32::GetSysColor(colour & 0xFF) : colour; }

// The background picture's colour at a point of the surface.
int32_t Background(QPoint at)
{
    const QRgb pixel = Chart().Picture().pixel(at);
    // The pixel is repacked with RGB so it compares directly with what Chart().Point returns.
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The box of a colour file that was not replaced: "BOING" first, the file
// and the reason named, an error box with the program's title.
void ExpectUnsavedBox(const SeenBox& box, const char* what, const QString& path, const QString& reason)
{
    QCOMPARE(box.text, QStringLiteral("The %1 could not be saved in '%2': %3.").arg(QLatin1String(what), path, reason));
    QCOMPARE(box.title, QStringLiteral("Tintovane"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.cuesBefore, QStringList{QStringLiteral("BOING")});
}

// Colour file lines: the number after its sign blank, one blank, CR LF.
QByteArray FileLines(const QList<int64_t>& values)
{
    QByteArray text;
    for (int64_t v : values)
        text += (v < 0 ? "" : " ") + QByteArray::number(v) + " \r\n";
    return text;
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void safePaletteColours_data();
    void safePaletteColours();
    void hitTestIsStrict_data();
    void hitTestIsStrict();
    void pickingABlackSafeBox();
    void readingTheColourFile_data();
    void readingTheColourFile();
    void firstAddWritesAWholeFile();
    void theUnshownFirstLineSurvives();
    void anUnwritableFileIsReported();
    void theSwatchTakesNoClick();
    void toggle_data();
    void toggle();
    void lastColour_data();
    void lastColour();
    void aFullDiskKeepsTheCustomPalette_data();
    void aFullDiskKeepsTheCustomPalette();
    void withoutTheImagesFolder();
    void hugeColourFiles_data();
    void hugeColourFiles();
    void aKilledSaveLeavesAWholeFile();

private:
    void OpenSafePalette();
    void OpenCustomPalette(const QByteArray* fileText);
    void WriteProgramFile(const QString& name, const QByteArray& text);
    QString ProgramFile(const QString& name) const { return mDir.filePath(name); }
    QTemporaryDir mDir;
};

void TestPalette::initTestCase()
{
    QVERIFY(mDir.isValid());
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    // lastcolor.cps is written before the window is shown, so the kept colour is loaded from it at
    // start-up.
    WriteProgramFile(QStringLiteral("lastcolor.cps"), " 16711680 \r\n");
    vb::App::SetPath(mDir.path());
    // ExpectUnsavedBox expects this name as the message box title.
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    QCOMPARE(Chart().Label2->BackColor(), 0xFF0000); // the kept colour, blue
}

void TestPalette::init()
{
    // Each case starts in the picker view, hue mode, box 1 selected.
    if (Chart().Mode != ModePicker)
        Chart().cmdPreset_Click();
    Chart().optH->SetValue(true);
    gSafeIndex = 1;
    QFile::remove(ProgramFile(QStringLiteral("usercolors.cps")));
    // anUnwritableFileIsReported leaves a folder named usercolors.cps behind if it fails, so both
    // a file and a folder are removed. Either removal simply fails when nothing is there.
    QDir(mDir.path()).rmdir(QStringLiteral("usercolors.cps"));
}

void TestPalette::WriteProgramFile(const QString& name, const QByteArray& text)
{
    QFile file(ProgramFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

void TestPalette::OpenSafePalette()
{
    // This relies on init having restored the picker view, so this press opens the safe palette
    // rather than closing it.
    PressToolButton(Chart().imgPreset, Chart().cmdPreset);
    QCOMPARE(Chart().Mode, ModeSafe);
}

// nullptr: no colour file.
void TestPalette::OpenCustomPalette(const QByteArray* fileText)
{
    if (fileText)
        WriteProgramFile(QStringLiteral("usercolors.cps"), *fileText);
    OpenSafePalette();
    // List index 0 selects the custom palette, which loads usercolors.cps. Index 1 is the safe
    // palette, as toggle checks.
    Chart().cmbPreset->SetListIndex(0);
    QCOMPARE(Chart().Mode, ModeCustom);
}

void TestPalette::safePaletteColours_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("wholeSquare"); // else the black boxes' inside: their outline is the fore colour
    QTest::newRow("box 1 black") << 1 << int(RGB(0, 0, 0)) << true;
    QTest::newRow("box 6 blue") << 6 << int(RGB(0, 0, 255)) << true;
    QTest::newRow("box 7 green 51") << 7 << int(RGB(0, 51, 0)) << true;
    QTest::newRow("box 36 cyan") << 36 << int(RGB(0, 255, 255)) << true;
    QTest::newRow("box 37 red 51") << 37 << int(RGB(51, 0, 0)) << true;
    QTest::newRow("box 100") << 100 << int(RGB(102, 204, 153)) << true;
    QTest::newRow("box 216 white") << 216 << int(RGB(255, 255, 255)) << true;
    // Boxes 217 to 224 lie beyond the 216 safe colours and show black. Only their inside is
    // compared.
    QTest::newRow("box 217 black") << 217 << 0 << false;
    QTest::newRow("box 224 black") << 224 << 0 << false;
}

void TestPalette::safePaletteColours()
{
    QFETCH(int, box);
    QFETCH(int, colour);
    QFETCH(bool, wholeSquare);
    OpenSafePalette();
    const QRect square = Box(box);
    // adjusted(1, 1, -1, -1) trims the 15 x 15 square to its inner 13 x 13.
    QVERIFY(Shows(wholeSquare ? square : square.adjusted(1, 1, -1, -1), colour));
    if (wholeSquare) {
        // Nothing beyond the 15 x 15 square: the column right of it and the
        // row below show the background picture.
        for (const QPoint beside :
             {QPoint(square.right() + 1, square.center().y()), QPoint(square.center().x(), square.bottom() + 1)})
            QCOMPARE(Chart().Point(beside.x(), beside.y()), Background(beside));
    }
    // Box 1 stays framed because init set gSafeIndex to 1.
    QVERIFY(FramedAt(1));
}

void TestPalette::hitTestIsStrict_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("picksBox1");
    // Box 1 is painted from (138, 10) to (152, 24), but only (139..152, 11..24) selects it. Its
    // first column and first row miss, and so do the gap pixels at x 153 and y 25.
    QTest::newRow("top-left pixel (138, 10)") << QPoint(138, 10) << false;
    QTest::newRow("(139, 11)") << QPoint(139, 11) << true;
    QTest::newRow("last painted pixel (152, 24)") << QPoint(152, 24) << true;
    QTest::newRow("right edge (153, 24)") << QPoint(153, 24) << false;
    QTest::newRow("first column (138, 11)") << QPoint(138, 11) << false;
    QTest::newRow("first row (139, 10)") << QPoint(139, 10) << false;
    QTest::newRow("bottom edge (152, 25)") << QPoint(152, 25) << false;
}

void TestPalette::hitTestIsStrict()
{
    QFETCH(QPoint, at);
    QFETCH(bool, picksBox1);
    OpenSafePalette();
    // Box 6 is selected first, so a miss leaves 6 selected and a hit shows up as a change to box
    // 1.
    PressBox(6); // blue
    QCOMPARE(gSafeIndex, int16_t(6));
    QCOMPARE(Chart().lblSelColor->BackColor(), int32_t(RGB(0, 0, 255)));
    PressAt(at);
    QCOMPARE(gSafeIndex, int16_t(picksBox1 ? 1 : 6));
    QCOMPARE(Chart().lblSelColor->BackColor(), picksBox1 ? 0 : int32_t(RGB(0, 0, 255)));
    QCOMPARE(FramedAt(1), picksBox1);
    QCOMPARE(FramedAt(6), !picksBox1);
}

void TestPalette::pickingABlackSafeBox()
{
    OpenSafePalette();
    PressBox(216);
    QCOMPARE(Chart().lblSelColor->BackColor(), int32_t(RGB(255, 255, 255)));
    PressBox(220);
    QCOMPARE(gSafeIndex, int16_t(220));
    QCOMPARE(Chart().lblSelColor->BackColor(), 0);
    QVERIFY(FramedAt(220));
    QVERIFY(!FramedAt(216));
    // The old frame is painted over in the window's back colour.
    const QRect old = Box(216);
    // The window's BackColor may be a system colour reference, so it is resolved before being
    // compared with the pixel where the old frame was.
    QCOMPARE(Chart().Point(old.left() - 3, old.center().y()), Resolved(Chart().BackColor()));
}

void TestPalette::readingTheColourFile_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("expected"); // entries 0, 1, 2, 3 and 224

    // With fewer lines than entries, the entries after the last line repeat its value.
    QTest::newRow("three lines: the last repeats")
        << true << QByteArray(" 1 \r\n 2 \r\n 3 \r\n") << QList<int>{1, 2, 3, 3, 3};
    QTest::newRow("no file: all black") << false << QByteArray() << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("empty file") << true << QByteArray() << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("a line without a number")
        << true << QByteArray(" 5 \r\nabc\r\n 7 \r\n") << QList<int>{5, 0, 7, 7, 7};
    // A value too large for 32 bits leaves its entry 0. INT32_MIN, written without a leading
    // blank, is accepted.
    QTest::newRow("a number beyond 32 bits stays 0") << true << QByteArray(" 5 \r\n 4294967296 \r\n-2147483648 \r\n")
                                                     << QList<int>{5, 0, INT32_MIN, INT32_MIN, INT32_MIN};
    // 2.5 reads as 2 and 3.5 as 4. "12abc" yields its leading 12.
    QTest::newRow("fractions round half to even")
        << true << QByteArray("2.5\r\n3.5\r\n 12abc \r\n") << QList<int>{2, 4, 12, 12, 12};
    // Blanks between digits are skipped, so "  6 5 " reads as 65. A bare LF ends a line.
    QTest::newRow("blanks anywhere, LF endings") << true << QByteArray("  6 5 \n\t9\n") << QList<int>{65, 9, 9, 9, 9};
    QList<int64_t> many;
    for (int k = 1; k <= 230; ++k)
        many << k * 1000;
    QTest::newRow("lines past 225 are ignored")
        << true << FileLines(many) << QList<int>{1000, 2000, 3000, 4000, 225000};
}

void TestPalette::readingTheColourFile()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, expected);
    OpenCustomPalette(fileExists ? &text : nullptr);
    // Entry 0 is checked even though no box shows it.
    const int entries[] = {0, 1, 2, 3, 224};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(gUserColors[entries[k]], expected[k]);
    // Each box: its colour inside a one-pixel black outline.
    for (int box : {1, 2, 224}) {
        const QRect square = Box(box);
        // Box 1 uses expected[1] and box 2 uses expected[2], while box 224 is stored at position
        // 4.
        const int32_t colour = expected[box == 224 ? 4 : box];
        // Shows compares raw values, so a negative entry such as INT32_MIN skips the colour check
        // and only its outline is checked.
        if (colour >= 0)
            QVERIFY(Shows(square.adjusted(1, 1, -1, -1), colour));
        QVERIFY(Shows(QRect(square.topLeft(), QSize(15, 1)), 0));
        QVERIFY(Shows(QRect(square.topLeft(), QSize(1, 15)), 0));
    }
    QVERIFY(FramedAt(1));
}

void TestPalette::firstAddWritesAWholeFile()
{
    const int32_t colour = RGB(0x33, 0x66, 0xCC);
    // The probe sets the current colour and shows it, so the add swatch carries it when the custom
    // palette opens.
    frmChartProbe(Chart()).SetColor(colour);
    frmChartProbe(Chart()).ShowColor();
    OpenCustomPalette(nullptr);
    QCOMPARE(Chart().lblADDColor->BackColor(), colour);
    PressBox(5);
    QCOMPARE(Chart().lblSelColor->BackColor(), 0); // box 5 is black with no file
    PressToolButton(Chart().imgADD, Chart().cmdADD);

    QFile file(ProgramFile(QStringLiteral("usercolors.cps")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // With no file to start from, the add writes all 225 entries: zero everywhere except element
    // 5, since box n maps to element n.
    QList<int64_t> expected(225, 0);
    expected[5] = colour; // line 6: box 5
    QCOMPARE(file.readAll(), FileLines(expected));
    QVERIFY(Shows(Box(5).adjusted(1, 1, -1, -1), colour));
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    QVERIFY(FramedAt(5));
}

void TestPalette::theUnshownFirstLineSurvives()
{
    QList<int64_t> values(225);
    // Each element gets its own colour through k, so element 0's RGB(1, 2, 3) cannot match any box
    // by chance.
    for (int k = 0; k < 225; ++k)
        values[k] = RGB(k, 200, 10);
    values[0] = RGB(1, 2, 3); // element 0, which no box shows
    const QByteArray text = FileLines(values);
    OpenCustomPalette(&text);
    for (int box = 1; box <= 224; ++box)
        QVERIFY2(!Shows(Box(box).adjusted(1, 1, -1, -1), RGB(1, 2, 3)), qPrintable(QString::number(box)));

    PressBox(3);
    QCOMPARE(Chart().lblSelColor->BackColor(), int32_t(values[3]));
    // The swatch is set directly, so the add stores RGB(9, 9, 9) in box 3.
    Chart().lblADDColor->SetBackColor(RGB(9, 9, 9));
    PressToolButton(Chart().imgADD, Chart().cmdADD);

    values[3] = RGB(9, 9, 9);
    QFile file(ProgramFile(QStringLiteral("usercolors.cps")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole file is rewritten, and element 0, which was loaded but never shown, is kept
    // unchanged.
    QCOMPARE(file.readAll(), FileLines(values));
}

void TestPalette::anUnwritableFileIsReported()
{
    // A folder where the file should be: no save can replace it.
    QVERIFY(QDir(mDir.path()).mkdir(QStringLiteral("usercolors.cps")));
    OpenCustomPalette(nullptr);
    PressBox(2);
    Chart().lblADDColor->SetBackColor(RGB(10, 20, 30));
    {
        // BoxCloser records and closes the boxes that appear in this scope. Clearing the sound
        // requests makes cuesBefore hold only sounds from this save.
        BoxCloser boxes;
        win32::ClearSoundRequests();
        PressToolButton(Chart().imgADD, Chart().cmdADD);
        QTRY_COMPARE(boxes.seen.size(), 1);
        ExpectUnsavedBox(boxes.seen[0], "custom colors", ProgramFile(QStringLiteral("usercolors.cps")),
                         QStringLiteral("Path/File access error"));
    }
    QVERIFY(QFileInfo(ProgramFile(QStringLiteral("usercolors.cps"))).isDir());
    // The failed save still updates the box on screen and the selection.
    QVERIFY(Shows(Box(2).adjusted(1, 1, -1, -1), RGB(10, 20, 30)));
    QCOMPARE(Chart().lblSelColor->BackColor(), int32_t(RGB(10, 20, 30)));
    // Loaded again, the palette shows what the file holds: nothing.
    Chart().cmbPreset->SetListIndex(0);
    QCOMPARE(gUserColors[2], 0);
    QVERIFY(QDir(mDir.path()).rmdir(QStringLiteral("usercolors.cps")));
}

void TestPalette::theSwatchTakesNoClick()
{
    // The three lines fill entries 0 to 2, so box 1 holds 8.
    const QByteArray text = FileLines({7, 8, 9});
    OpenCustomPalette(&text);
    PressBox(1);
    const int32_t before = Chart().lblSelColor->BackColor();
    // A click on the add swatch must change neither the selection, nor entry 1, nor the file.
    QTest::mouseClick(Chart().lblADDColor, Qt::LeftButton);
    QCOMPARE(Chart().lblSelColor->BackColor(), before);
    QCOMPARE(gUserColors[1], 8);
    QFile file(ProgramFile(QStringLiteral("usercolors.cps")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), text);
}

void TestPalette::toggle_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("pickerMode");
    QTest::newRow("hue") << "optH" << int(PickerHue);
    QTest::newRow("saturation") << "optS" << int(PickerSaturation);
    QTest::newRow("brightness") << "optB" << int(PickerBrightness);
}

void TestPalette::toggle()
{
    QFETCH(QString, option);
    QFETCH(int, pickerMode);
    frmChart& chart = Chart();
    // The option button is looked up by the name in the data row, with optH used for any other
    // name.
    forms::OptionButton* checked = option == "optS" ? chart.optS : option == "optB" ? chart.optB : chart.optH;
    QTest::mouseClick(checked, Qt::LeftButton);
    QVERIFY(checked->Value());
    const int32_t newColour = RGB(200, 100, 50);
    frmChartProbe(chart).SetColor(newColour);
    frmChartProbe(chart).ShowColor();

    // The first press opens the safe palette and records that state; the second press below
    // returns to the picker with the chosen option and colour restored.
    PressToolButton(chart.imgPreset, chart.cmdPreset);
    QCOMPARE(chart.Mode, ModeSafe);
    QCOMPARE(gPickerMode, PickerSafe);
    QCOMPARE(chart.cmbPreset->ListIndex(), 1);
    QCOMPARE(chart.cmbPreset->Text(), QStringLiteral("Safe Palette (216)"));
    QVERIFY(chart.cmbPreset->Visible());
    QVERIFY(chart.Label14->Visible());
    QVERIFY(!chart.Label12->Visible());
    QVERIFY(!chart.Frame2->Visible());
    QVERIFY(!chart.imgADD->Visible());
    QVERIFY(!chart.lblADDColor->Visible());
    QVERIFY(!chart.chkCapture->Enabled());
    QCOMPARE(chart.lblADDColor->BackColor(), newColour);
    QVERIFY(Shows(Box(6), RGB(0, 0, 255)));

    PressToolButton(chart.imgPreset, chart.cmdPreset);
    QCOMPARE(chart.Mode, ModePicker);
    QCOMPARE(gPickerMode, int16_t(pickerMode));
    QVERIFY(checked->Value());
    QVERIFY(chart.Frame2->Visible());
    QVERIFY(!chart.cmbPreset->Visible());
    QVERIFY(!chart.Label14->Visible());
    QVERIFY(chart.chkCapture->Enabled());
    QCOMPARE(chart.lblSelColor->BackColor(), newColour);
    // The palette is gone from the surface.
    QVERIFY(!Shows(Box(6), RGB(0, 0, 255)));
}

void TestPalette::lastColour_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected"); // -1: the swatch keeps its colour
    QTest::newRow("blue") << true << QByteArray(" 16711680 \r\n") << 0xFF0000;
    QTest::newRow("missing: black") << false << QByteArray() << 0;
    QTest::newRow("empty: black") << true << QByteArray() << 0;
    // 2147483648 is one past the largest 32-bit value, so the load leaves the swatch as it was;
    // the data marks this with -1.
    QTest::newRow("beyond 32 bits: kept") << true << QByteArray(" 2147483648 \r\n") << -1;
}

void TestPalette::lastColour()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    // The file is removed first, so the "missing" row really has no file.
    QFile::remove(ProgramFile(QStringLiteral("lastcolor.cps")));
    if (fileExists)
        WriteProgramFile(QStringLiteral("lastcolor.cps"), text);
    const int32_t before = RGB(1, 2, 3);
    Chart().Label2->SetBackColor(before);
    LoadLastColor();
    QCOMPARE(Chart().Label2->BackColor(), expected == -1 ? before : expected);
}

void TestPalette::aFullDiskKeepsTheCustomPalette_data()
{
    QTest::addColumn<int>("limit"); // the size no file may grow past
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("a line cut short") << 3;
    QTest::newRow("most of the file fits") << 1000;
}

void TestPalette::aFullDiskKeepsTheCustomPalette()
{
    QFETCH(int, limit);
    const QByteArray old = FileLines({1, 2, 3});
    OpenCustomPalette(&old);
    PressBox(2);
    Chart().lblADDColor->SetBackColor(RGB(10, 20, 30));
    {
        BoxCloser boxes;
        win32::ClearSoundRequests();
        {
            // The size cap lives only in this inner scope, so it covers the press that saves and
            // is lifted before the box and the file are checked.
            const FileSizeLimit full{rlim_t(limit), FileSizeLimit::kAsTheProgramLeftIt};
            PressToolButton(Chart().imgADD, Chart().cmdADD);
        }
        QTRY_COMPARE(boxes.seen.size(), 1);
        ExpectUnsavedBox(boxes.seen[0], "custom colors", ProgramFile(QStringLiteral("usercolors.cps")),
                         QStringLiteral("Disk full"));
    }
    // Said, and nothing lost: the old file stands byte for byte.
    QVERIFY(Shows(Box(2).adjusted(1, 1, -1, -1), RGB(10, 20, 30)));
    QFile file(ProgramFile(QStringLiteral("usercolors.cps")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Only usercolors.cps matches, hidden files included, so the failed save leaves no other file
    // next to it.
    QCOMPARE(QDir(mDir.path()).entryList({"usercolors*"}, QDir::Files | QDir::Hidden), QStringList{"usercolors.cps"});
    Chart().cmbPreset->SetListIndex(0);
    // Reloading reads the old file, whose third line, 3, is entry 2.
    QCOMPARE(gUserColors[2], 3);
}

void TestPalette::withoutTheImagesFolder()
{
    const QString images = ProgramFile(QStringLiteral("Images")), gone = images + QStringLiteral(".gone");
    QVERIFY(QDir().rename(images, gone));
    // The scope guard restores the folder even when a QVERIFY returns early from this case.
    const auto restore = qScopeGuard([&] { QDir().rename(gone, images); });
    // The tool buttons' faces are part of the program.
    for (const char* name :
         {"imgADD",  "cmdADD",  "imgExit",   "cmdExit",   "imgPreset", "cmdPreset", "imgCapture", "cmdCapture",
          "imgHide", "cmdHide", "imgPicker", "cmdPicker", "imageLoad", "cmdLoad",   "imgSave",    "cmdSave",
          "imgCopy", "cmdCopy", "imgPrint",  "cmdPrint",  "imgRect",   "cmdRect",   "imgHelp",    "cmdHelp"})
        QVERIFY2(!frmChartProbe::FormPicture(QLatin1String(name)).isNull(), name);
    // A missing background keeps the one shown before, and the views still switch.
    const QImage before = Chart().Picture();
    QVERIFY(!before.isNull());
    OpenSafePalette();
    // The picture is compared as a whole, so the background must stay exactly the same while the
    // folder is missing.
    QCOMPARE(Chart().Picture(), before);
    QVERIFY(Shows(Box(216), RGB(255, 255, 255)));
    PressToolButton(Chart().imgPreset, Chart().cmdPreset);
    QCOMPARE(Chart().Mode, ModePicker);
    QCOMPARE(Chart().Picture(), before);
}

void TestPalette::hugeColourFiles_data()
{
    // A file of a head, `size` bytes of `fill` and a tail. For usercolors.cps
    // `expected` is entries 0, 1, 2 and 224; for lastcolor.cps the Old Color.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<char>("fill");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QList<int>>("expected");
    constexpr qint64 kSize = 200'000'000;
    // The columns are declared in the order in which the rows stream their values: name, head,
    // fill, tail, expected, size.
    QTest::addColumn<qint64>("size");
    // A line far longer than any number is damaged: read as a failed read,
    // which keeps the text of the line before (none at first: 0).
    QTest::newRow("palette: one line of digits")
        << "usercolors.cps" << QByteArray() << '1' << QByteArray() << QList<int>{0, 0, 0, 0} << kSize;
    QTest::newRow("palette: a damaged line between numbers")
        << "usercolors.cps" << QByteArray(" 5 \r\n") << ' ' << QByteArray("9\r\n 7 \r\n") << QList<int>{5, 5, 7, 7}
        << kSize;
    // The huge line comes after the 225 lines that are read, so every entry stays 4.
    QTest::newRow("palette: 225 lines, then a huge one") << "usercolors.cps" << FileLines(QList<int64_t>(225, 4)) << '8'
                                                         << QByteArray() << QList<int>{4, 4, 4, 4} << kSize;
    QTest::newRow("last colour: one line of blanks, then a number")
        << "lastcolor.cps" << QByteArray() << ' ' << QByteArray("255 \r\n") << QList<int>{0} << kSize;
}

void TestPalette::hugeColourFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, head);
    QFETCH(char, fill);
    QFETCH(QByteArray, tail);
    QFETCH(QList<int>, expected);
    QFETCH(qint64, size);
    {
        QFile file(ProgramFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(head) == head.size());
        const QByteArray chunk(1 << 20, fill);
        // The file is written in 1 MiB chunks, and qMin trims the last chunk, so exactly `size`
        // bytes of fill are written.
        for (qint64 left = size; left > 0; left -= chunk.size())
            QVERIFY(file.write(chunk.constData(), qMin<qint64>(left, chunk.size())) > 0);
        QVERIFY(file.write(tail) == tail.size());
    }
    if (name == QLatin1String("lastcolor.cps")) {
        Chart().Label2->SetBackColor(RGB(1, 2, 3));
        LoadLastColor();
        QCOMPARE(Chart().Label2->BackColor(), expected[0]);
    } else {
        OpenCustomPalette(nullptr);
        QCOMPARE((QList<int>{gUserColors[0], gUserColors[1], gUserColors[2], gUserColors[224]}), expected);
    }
    // The 200 MB file is removed at once, so it does not stay for the later cases.
    QFile::remove(ProgramFile(name));
}

void TestPalette::aKilledSaveLeavesAWholeFile()
{
    const QString path = ProgramFile(QStringLiteral("usercolors.cps"));
    // After splitting on LF, each line keeps its CR, hence the "\r" before the end.
    static const QRegularExpression line(QStringLiteral("^ (\\d+) \r$"));
    for (int saves : {1, 2, 5, 17, 60, 200}) {
        QProcess saver;
        // The saver is given the temporary folder. Each newline it prints is counted as one
        // finished save.
        saver.start(QStringLiteral(USERCOLORS_SAVER), {mDir.path()});
        QVERIFY(saver.waitForStarted());
        int reported = 0;
        while (reported < saves) {
            QVERIFY(saver.waitForReadyRead());
            // A single read may carry several newlines, so the count can pass `saves` before the
            // kill.
            reported += saver.readAll().count('\n');
        }
        saver.kill(); // SIGKILL, somewhere in a later save
        QVERIFY(saver.waitForFinished());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.endsWith("\r\n"), qPrintable(QString::number(saves)));
        QList<QByteArray> lines = text.split('\n');
        lines.removeLast(); // after the last CR LF
        // A whole file has exactly 225 lines, so a save cut short would fail either here or on the
        // CR LF ending checked above.
        QCOMPARE(lines.size(), 225);
        // One save's lines, never two saves mixed: all the same number.
        const QRegularExpressionMatch first = line.match(QString::fromLatin1(lines[0]));
        QVERIFY2(first.hasMatch(), lines[0].constData());
        // The number must be at least the count of saves already reported, so a reported save is
        // never replaced by an older file.
        QVERIFY(first.captured(1).toInt() >= saves);
        for (const QByteArray& l : lines)
            QCOMPARE(l, lines[0]);
    }
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
