// The colour display and the view switches of the real main window.

#include "frmChartProbe.h"

#include "MessageBoxes.h"

#include "app/Database.h"
#include "forms/Picture.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

namespace {

// Loads a picture from the program folder, so tests can compare the window's current background
// with the file the view should be showing.
QImage Background(const char* name) { return forms::LoadPicture(vb::ProgramFile(QLatin1String(name))); }

} // namespace

class TestColourDisplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void codeBoxes_data();
    void codeBoxes();
    void aColourOfNoConstantGreysItsBoxes();
    void systemColoursShowTheirCurrentValue();
    void theLowestSystemColourWins();
    void aChosenSystemColourKeepsItsIndex();
    void viewHexCode();
    void leavingTheAboutView();
    void leavingTheImageViewer();
    void showingTheImageViewer();

private:
    // The one window that every test shares. Anything a test leaves behind carries into the next
    // one, except Mode, which init resets, and the cues, which init clears.
    frmChart* chart = nullptr;
};

void TestColourDisplay::initTestCase()
{
    // The program folder is set and the database connected before the window is fetched and shown.
    vb::App::SetPath(PROGRAM_DIR);
    ConnectDatabase();
    chart = &frmChart::Get();
    chart->Show();
    // Child widgets report isVisible as true only while the window itself is shown, so the
    // visibility checks below depend on this wait.
    QVERIFY(QTest::qWaitForWindowExposed(chart));
}

void TestColourDisplay::init()
{
    // Cleared before each test, so CuesAskedFor lists only the cues that this test asked for.
    win32::ClearSoundRequests();
    // Some tests switch views or choose system colours, so every test starts from the picker mode.
    chart->Mode = ModePicker;
}

void TestColourDisplay::codeBoxes_data()
{
    // Worked example for "orange": the value 0x0080FF stores red in the low byte. That gives red
    // 0xFF = 255, green 0x80 = 128 and blue 0, so the expected texts are RGB(255, 128, 0), decimal
    // 128*256+255 = 33023, and the byte-reversed HTML #FF8000.
    QTest::addColumn<int>("colour");
    QTest::addColumn<QStringList>("texts"); // constant, C++, RGB(), decimal, HTML, VB hex, Delphi, Java
    QTest::newRow("black") << 0 << QStringList{"vbBlack", "0x00000000", "RGB(0, 0, 0)", "0",
                                               "#000000", "&H000000&",  "$00000000",    "0x000000"};
    QTest::newRow("orange") << 0x0080FF << QStringList{"N/A",     "0x000080FF", "RGB(255, 128, 0)", "33023",
                                                       "#FF8000", "&H0080FF&",  "$000080FF",        "0xFF8000"};
    QTest::newRow("18, 52, 86") << 0x563412 << QStringList{"N/A",     "0x00563412", "RGB(18, 52, 86)", "5649426",
                                                           "#123456", "&H563412&",  "$00563412",       "0x123456"};
    QTest::newRow("white") << 0xFFFFFF << QStringList{"vbWhite", "0x00FFFFFF", "RGB(255, 255, 255)", "16777215",
                                                      "#FFFFFF", "&HFFFFFF&",  "$00FFFFFF",          "0xFFFFFF"};
}

void TestColourDisplay::codeBoxes()
{
    QFETCH(int, colour);
    QFETCH(QStringList, texts);
    frmChartProbe(*chart).SetColor(colour);
    frmChartProbe(*chart).ShowColor();
    frmChartProbe(*chart).WriteColorCodes(); // the C++, Delphi and Java boxes
    // Maps the eight expected texts onto txtColor indices. Boxes 6 and 7 are skipped because they
    // hold the system-colour constant and its &H8000000x& form, which other tests check.
    const int order[] = {0, 1, 2, 3, 4, 5, 8, 9};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(chart->txtColor[order[i]]->Text(), texts[i]);
    QCOMPARE(chart->lblSelColor->BackColor(), colour);
    // Splits the value byte by byte. For 0x563412 this gives r = 0x12 = 18, g = 0x34 = 52 and b =
    // 0x56 = 86.
    int16_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    QCOMPARE(chart->Text1->Text(), QString::number(r));
    QCOMPARE(chart->Text2->Text(), QString::number(g));
    QCOMPARE(chart->Text3->Text(), QString::number(b));
    // Only some of the sliders and RGB boxes are sampled, but each channel is checked at least
    // once.
    QCOMPARE(chart->hsbRGB[0]->Value(), int(r));
    QCOMPARE(chart->hsbRGB[2]->Value(), int(b));
    QCOMPARE(chart->txtRGB[1]->Text(), QString::number(g));
}

void TestColourDisplay::aColourOfNoConstantGreysItsBoxes()
{
    // A first colour leaves box 0 enabled, so the disabling checked below must come from the
    // colour 0x123457, which has no constant.
    frmChartProbe(*chart).SetColor(0x0000FF);
    frmChartProbe(*chart).ShowColor();
    QVERIFY(chart->txtColor[0]->Enabled());
    frmChartProbe(*chart).SetColor(0x123457);
    frmChartProbe(*chart).ShowColor();
    for (int i : {0, 6, 7}) {
        QCOMPARE(chart->txtColor[i]->Text(), QStringLiteral("N/A"));
        QVERIFY(!chart->txtColor[i]->Enabled());
    }
    for (int i : {1, 3, 4, 5, 8, 9})
        QVERIFY(chart->txtColor[i]->Enabled());
    // The colour matches no system colour either, so the list shows no selection.
    QCOMPARE(chart->cboSysColors->ListIndex(), -1);
}

void TestColourDisplay::systemColoursShowTheirCurrentValue()
{
    QPalette palette = QApplication::palette();
    // The palette is changed and never restored, so later tests run with these colours.
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(palette);
    // The 0x8000000F form stands for a system colour, and its low part, 15, is the expected list
    // index. The shown values come from the palette: 10 + 20*256 + 30*65536 = 1971210, and in HTML
    // #0A141E.
    frmChartProbe(*chart).SetColor(int32_t(0x8000000F)); // button face
    frmChartProbe(*chart).ShowColor();
    QCOMPARE(chart->cboSysColors->ListIndex(), 15);
    QCOMPARE(chart->cboSysColors->Text(), QStringLiteral("Button Face"));
    QCOMPARE(chart->txtColor[6]->Text(), QStringLiteral("vbButtonFace"));
    QCOMPARE(chart->txtColor[7]->Text(), QStringLiteral("&H8000000F&"));
    QCOMPARE(chart->txtColor[4]->Text(), QStringLiteral("#0A141E"));
    QCOMPARE(chart->txtColor[3]->Text(), QString::number(10 + 20 * 256 + 30 * 65536));
    QCOMPARE(chart->lblSelColor->BackColor(), 10 + 20 * 256 + 30 * 65536);
}

void TestColourDisplay::theLowestSystemColourWins()
{
    QPalette palette = QApplication::palette();
    // Window and Highlight are made non-white so that only indices 5 and 20 match white. The
    // expected index 5 then shows that the lowest matching index wins.
    palette.setColor(QPalette::Active, QPalette::Window, QColor(200, 200, 200)); // 4 is not white
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 128)); // nor 2
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white); // 5
    palette.setColor(QPalette::Active, QPalette::Light, Qt::white); // 20
    QApplication::setPalette(palette);
    frmChartProbe(*chart).SetColor(0xFFFFFF);
    frmChartProbe(*chart).ShowColor();
    QCOMPARE(chart->cboSysColors->ListIndex(), 5);
    QCOMPARE(chart->txtColor[6]->Text(), QStringLiteral("vbWindowBackground"));
    QCOMPARE(chart->txtColor[7]->Text(), QStringLiteral("&H80000005&"));
    QCOMPARE(chart->txtColor[0]->Text(), QStringLiteral("vbWhite"));
}

void TestColourDisplay::aChosenSystemColourKeepsItsIndex()
{
    // This depends on the previous test: index 20 is white there, so recomputing it from the
    // colour would give 5. The check shows the chosen index is kept instead.
    chart->cboSysColors->SetListIndex(20); // as a user's choice: Click runs
    QCOMPARE(chart->cboSysColors->ListIndex(), 20);
    QCOMPARE(chart->txtColor[6]->Text(), QStringLiteral("vb3DHighlight"));
    QCOMPARE(chart->txtColor[7]->Text(), QStringLiteral("&H80000014&"));
    QCOMPARE(chart->Mode, int32_t(ModePicker));
}

void TestColourDisplay::viewHexCode()
{
    // The value 0x00FF0A splits into 10, 255 and 0. The hex view shows these unpadded as A, FF and
    // 0. MaxLength follows the base: two hex digits or three decimal digits reach 255.
    frmChartProbe(*chart).SetColor(0x00FF0A); // red 10, green 255, blue 0
    frmChartProbe(*chart).ShowColor();
    chart->chkHex->SetValue(1);
    QCOMPARE(chart->txtRGB[0]->Text(), QStringLiteral("A"));
    QCOMPARE(chart->txtRGB[1]->Text(), QStringLiteral("FF"));
    QCOMPARE(chart->txtRGB[2]->Text(), QStringLiteral("0"));
    QCOMPARE(chart->txtRGB[0]->MaxLength(), 2);
    chart->chkHex->SetValue(0);
    QCOMPARE(chart->txtRGB[0]->Text(), QStringLiteral("10"));
    QCOMPARE(chart->txtRGB[1]->MaxLength(), 3);
}

void TestColourDisplay::leavingTheAboutView()
{
    // Sets up the About view's state by hand, so the checks below show what LeaveAboutView itself
    // changes.
    for (auto* c : std::initializer_list<QWidget*>{chart->picBuffer, chart->picBackBuffer, chart->picOut})
        c->setVisible(true);
    chart->Image1->SetVisible(true);
    chart->Image2->SetVisible(true);
    chart->imgPreset->SetVisible(false);
    chart->cmdPreset->SetVisible(true);
    chart->SetPicture(Background("/Images/main3.jpg"));

    frmChartProbe(*chart).LeaveAboutView(LeaveAbout{.hideImage2 = false});
    QCOMPARE(CuesAskedFor(), QStringList{"bloop_x"});
    QVERIFY(!chart->picOut->Visible() && !chart->picBuffer->Visible() && !chart->picBackBuffer->Visible());
    QVERIFY(!chart->Image1->Visible());
    QVERIFY(chart->Image2->Visible()); // the Pantone variant keeps it
    QVERIFY(chart->imgPreset->Visible() && !chart->cmdPreset->Visible());
    QCOMPARE(chart->Picture(), Background("/Images/main1.jpg"));
    // Image2 is hidden again so the shared window does not carry it into later tests.
    chart->Image2->SetVisible(false);
}

void TestColourDisplay::leavingTheImageViewer()
{
    // The viewer is opened first so that leaving it has something to undo. Only one cue is
    // expected, because showing the viewer asks for none.
    frmChartProbe(*chart).ShowImageViewer();
    frmChartProbe(*chart).LeaveImageViewer();
    QCOMPARE(CuesAskedFor(), QStringList{"bloop_x"});
    // The class name in the failure message identifies which widget is still visible.
    for (QWidget* hidden : std::initializer_list<QWidget*>{chart->Picture1, chart->Picture2, chart->IconScroll,
                                                           chart->lblInfo, chart->VMove, chart->HMove, chart->Label13,
                                                           chart->ScaleBar, chart->ScaleMeter})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->metaObject()->className()));
    QVERIFY(chart->fraQBColors->Visible() && chart->Label8->Visible());
    QCOMPARE(chart->Picture(), Background("/Images/main1.jpg"));
}

void TestColourDisplay::showingTheImageViewer()
{
    frmChartProbe(*chart).ShowImageViewer();
    QVERIFY(CuesAskedFor().isEmpty());
    for (QWidget* shown : std::initializer_list<QWidget*>{chart->Picture1, chart->Picture2, chart->IconScroll,
                                                          chart->lblInfo, chart->VMove, chart->HMove, chart->Label13,
                                                          chart->ScaleBar, chart->ScaleMeter})
        QVERIFY(shown->isVisible());
    QVERIFY(!chart->fraQBColors->Visible() && !chart->Label8->Visible());
    QCOMPARE(chart->Picture(), Background("/Images/main.jpg"));
    // From the viewer, a system colour takes the window back to the picker view.
    chart->cboSysColors->SetListIndex(8);
    // The viewer's Picture2 is now hidden, showing the viewer has closed. The single cue comes
    // from leaving it, since ShowImageViewer asked for none.
    QVERIFY(!chart->Picture2->Visible());
    QCOMPARE(chart->Mode, int32_t(ModePicker));
    QCOMPARE(CuesAskedFor(), QStringList{"bloop_x"});
}

// QtTest runs the private slots in their declared order. aChosenSystemColourKeepsItsIndex relies
// on this, because it uses the palette left by the test before it.
QTEST_MAIN(TestColourDisplay)
#include "tst_colourdisplay.moc"
