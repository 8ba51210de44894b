// The About view of the real main window: opening it, the gradient, the
// credits' place and colour in the frame, the end of the credits with its
// cues, leaving it early, and the Help button's menu.

#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "XInput.h"
#include "frmChartProbe.h"

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "forms/Picture.h"
#include "help/Credits.h"
#include "help/mdi_Help.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QtTest>

[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }
frmChartProbe Probe() { return frmChartProbe(Chart()); }

QImage Background(const char* name) { return forms::LoadPicture(vb::ProgramFile(QLatin1String(name))); }

// The height of the buffer's inner area, from which the credits start.
int BufferHeight() { return Chart().picBuffer->Image().height(); }

// The tick on which the last line's top first lies above -25, counting the
// first tick as 0; lines are 18 pixels apart from 18 below the bottom edge.
int EndTick(int lines) { return BufferHeight() + 18 * lines + 25 + 1; }

// The rows and columns of the frame that show text: the gradient has no red.
QRect TextArea(const QImage& frame, int& brightest)
{
    QRect area;
    brightest = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const int red = qRed(frame.pixel(x, y));
            if (red > 40)
                area |= QRect(x, y, 1, 1);
            brightest = std::max(brightest, red);
        }
    }
    return area;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void opening_data();
    void opening();
    void theGradientFallsFromBlueToBlack();
    void aLineRisesCentredInItsColour();
    void theEndOfTheCredits();
    void withoutCreditsNothingEnds_data();
    void withoutCreditsNothingEnds();
    void openingAgainRestarts();
    void aHugeLineIsCut();
    void leavingEarly_data();
    void leavingEarly();
    void theBareSurfacePicksNoBox();
    void theHelpButtonsMenu_data();
    void theHelpButtonsMenu();
    void exitUnloadsTheHelpFrame();

private:
    void WriteCredits(const QByteArray& text);
    void ToPickerView();
    QTemporaryDir mDir;
};

void TestAbout::initTestCase()
{
    QVERIFY(mDir.isValid());
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    QVERIFY(QDir().mkpath(mDir.filePath(QStringLiteral("Documents"))));
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
    // The scroller's first tick finds the view closed and stops.
    QTRY_VERIFY(!Chart().ReDrawTimer->Enabled());
}

void TestAbout::init()
{
    ToPickerView();
    WriteCredits("Tintovane\n\n");
    win32::ClearSoundRequests();
}

void TestAbout::ToPickerView()
{
    if (Chart().picOut->Visible())
        Chart().cmdPreset_Click();
    if (Chart().Picture2->Visible())
        Probe().LeaveImageViewer();
    if (Chart().Mode != ModePicker)
        Chart().cmdPreset_Click();
    Chart().ReDrawTimer->SetEnabled(false);
}

void TestAbout::WriteCredits(const QByteArray& text)
{
    QFile file(mDir.filePath(QStringLiteral("Documents/credits.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

void TestAbout::opening_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("cues");
    QTest::newRow("the picker view") << "picker" << QStringList{"xfilesintro"};
    QTest::newRow("the image viewer") << "viewer" << QStringList{"bloop_x", "xfilesintro"};
    QTest::newRow("the palette view") << "palette" << QStringList{"xfilesintro"};
}

void TestAbout::opening()
{
    QFETCH(QString, from);
    QFETCH(QStringList, cues);
    if (from == "viewer")
        Probe().ShowImageViewer();
    if (from == "palette")
        Chart().cmdPreset_Click();
    win32::ClearSoundRequests();
    Probe().OpenAbout();
    QCOMPARE(CuesAskedFor(), cues);
    for (QWidget* shown : std::initializer_list<QWidget*>{Chart().picBackBuffer, Chart().picOut, Chart().Image1})
        QVERIFY(shown->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{Chart().picBuffer, Chart().Image2, Chart().imgADD,
                                                           Chart().lblADDColor, Chart().Picture2, Chart().cmdPreset})
        QVERIFY(hidden->isHidden());
    QVERIFY(Chart().imgPreset->isVisible());
    QCOMPARE(Chart().Mode, ModeCustom);
    QCOMPARE(Chart().ReDrawTimer->Interval(), 22);
    QVERIFY(Chart().ReDrawTimer->Enabled());
    QCOMPARE(Probe().CreditCount(), 2);
    QCOMPARE(Probe().CreditTop(), BufferHeight());
    QCOMPARE(Chart().Picture(), Background("/Images/main3.jpg"));
    // The palette list stays beside the credits.
    QCOMPARE(Chart().cmbPreset->isVisible(), from == "palette");
}

void TestAbout::theGradientFallsFromBlueToBlack()
{
    Probe().OpenAbout();
    const QImage gradient = Chart().picBackBuffer->Image();
    const auto blueAt = [&](int y) { return qBlue(gradient.pixel(gradient.width() / 2, y)); };
    QCOMPARE(gradient.pixel(0, 0), qRgb(0, 0, 255));
    QVERIFY(blueAt(gradient.height() - 1) <= 2);
    for (int y = 1; y < gradient.height(); ++y) {
        // Every pixel row its own, darker shade, the same across the box.
        QVERIFY2(blueAt(y) < blueAt(y - 1), qPrintable(QString::number(y)));
        QCOMPARE(gradient.pixel(0, y), gradient.pixel(gradient.width() - 1, y));
        QCOMPARE(qRed(gradient.pixel(0, y)) + qGreen(gradient.pixel(0, y)), 0);
    }
}

void TestAbout::aLineRisesCentredInItsColour()
{
    WriteCredits("Tintovane credits\n");
    Probe().OpenAbout();
    // Line 1 starts 18 pixels below the bottom edge and rises a pixel a tick.
    const int top = 100;
    const int ticks = BufferHeight() + 18 - top + 1;
    for (int i = 0; i < ticks; ++i)
        Probe().Tick();
    QCOMPARE(Probe().CreditTop(), top - 18 - 1);
    const QImage frame = Chart().picOut->Image();
    int brightest = 0;
    const QRect text = TextArea(frame, brightest);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.top() >= top && text.bottom() < top + 20,
             qPrintable(QStringLiteral("%1..%2").arg(text.top()).arg(text.bottom())));
    QVERIFY(qAbs((text.left() + text.right()) - (frame.width() - 1)) <= 3);
    // At 100 the line's colour is (109, 109, 255): no text pixel is brighter.
    QVERIFY2(brightest <= 109 && brightest >= 95, qPrintable(QString::number(brightest)));
    QVERIFY(Chart().picOut->isVisible());
}

void TestAbout::theEndOfTheCredits()
{
    Chart().optS->SetValue(true);
    Probe().OpenAbout();
    win32::ClearSoundRequests();
    const int end = EndTick(2);
    for (int i = 0; i < end; ++i)
        Probe().Tick();
    QVERIFY(Chart().picOut->isVisible());
    QVERIFY(CuesAskedFor().isEmpty());
    Probe().Tick();
    QCOMPARE(CuesAskedFor(), (QStringList{"bloop_x", "bloop_x"}));
    QVERIFY(!Chart().ReDrawTimer->Enabled());
    for (QWidget* hidden : std::initializer_list<QWidget*>{Chart().picBuffer, Chart().picBackBuffer, Chart().picOut,
                                                           Chart().Image1, Chart().Image2, Chart().cmdPreset})
        QVERIFY(hidden->isHidden());
    QVERIFY(Chart().imgPreset->isVisible());
    // Back in the picker view, in the mode that was set.
    QCOMPARE(Chart().Mode, ModePicker);
    QCOMPARE(gPickerMode, int16_t(PickerSaturation));
    QVERIFY(Chart().Frame2->isVisible());
    QCOMPARE(Chart().Picture(), Background("/Images/main1.jpg"));
    Chart().optH->SetValue(true);
}

void TestAbout::withoutCreditsNothingEnds_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::newRow("an empty file") << true;
    QTest::newRow("no file") << false;
}

void TestAbout::withoutCreditsNothingEnds()
{
    QFETCH(bool, fileThere);
    if (!fileThere)
        QVERIFY(QFile::remove(mDir.filePath(QStringLiteral("Documents/credits.txt"))));
    else
        WriteCredits("");
    Probe().OpenAbout();
    QCOMPARE(Probe().CreditCount(), 0);
    for (int i = 0; i < EndTick(3); ++i)
        Probe().Tick();
    QVERIFY(Chart().picOut->isVisible());
    QVERIFY(Chart().ReDrawTimer->Enabled());
    QCOMPARE(CuesAskedFor(), QStringList{"xfilesintro"});
    // Only the gradient shows.
    int brightest = 0;
    QVERIFY(TextArea(Chart().picOut->Image(), brightest).isEmpty());
    QCOMPARE(Chart().picOut->Image().pixel(0, 0), qRgb(0, 0, 255));
}

void TestAbout::openingAgainRestarts()
{
    Probe().OpenAbout();
    for (int i = 0; i < 50; ++i)
        Probe().Tick();
    WriteCredits("one\ntwo\nthree\n");
    Probe().OpenAbout();
    QCOMPARE(Probe().CreditCount(), 3);
    QCOMPARE(Probe().CreditTop(), BufferHeight());
}

// A credits file of one 50 MB line opens the view with that line cut short,
// and the view runs as with any other line.
void TestAbout::aHugeLineIsCut()
{
    WriteCredits(QByteArray(50 << 20, 'W') + "\nlast\n");
    Probe().OpenAbout();
    QCOMPARE(Probe().Credits(), (QStringList{QString(credits::MaxLineLength, QLatin1Char('W')), "last"}));
    for (int i = 0; i < BufferHeight() / 2; ++i)
        Probe().Tick();
    int brightest = 0;
    QVERIFY(!TextArea(Chart().picOut->Image(), brightest).isEmpty());
    QVERIFY(Chart().picOut->isVisible());
}

void TestAbout::leavingEarly_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("cues");
    QTest::addColumn<int>("mode");
    QTest::newRow("the back button") << "back" << QStringList{"bloop_x"} << int(ModePicker);
    QTest::newRow("a system colour") << "system colour" << QStringList{"bloop_x"} << int(ModePicker);
    // The About view runs with the custom palette's Mode: the toggle goes to the picker view.
    QTest::newRow("the palette button") << "palette" << QStringList{"bloop_x"} << int(ModePicker);
}

void TestAbout::leavingEarly()
{
    QFETCH(QString, how);
    QFETCH(QStringList, cues);
    QFETCH(int, mode);
    Probe().OpenAbout();
    for (int i = 0; i < 10; ++i)
        Probe().Tick();
    win32::ClearSoundRequests();
    if (how == "back") {
        // The real pointer over the resting button shows the one that goes back.
        QVERIFY(MovePointer(Chart().Image1, Chart().Image1->rect().center()));
        QTRY_VERIFY(Chart().Image2->isVisible());
        QVERIFY(Chart().Image1->isHidden());
        QVERIFY(XdotoolSucceeded({"click", "1"}));
        QTRY_VERIFY(Chart().picOut->isHidden());
    } else if (how == "system colour") {
        Chart().cboSysColors->SetListIndex(3);
    } else {
        Chart().cmdPreset_Click();
    }
    QVERIFY(Chart().picOut->isHidden());
    QCOMPARE(CuesAskedFor(), cues);
    QCOMPARE(Chart().Mode, mode);
    // The next tick stops the scroller; nothing follows later.
    Probe().Tick();
    QVERIFY(!Chart().ReDrawTimer->Enabled());
    for (int i = 0; i < EndTick(2); ++i)
        Probe().Tick();
    QCOMPARE(CuesAskedFor(), cues);
    QCOMPARE(Chart().Mode, mode);
}

void TestAbout::theBareSurfacePicksNoBox()
{
    Probe().OpenAbout();
    const int32_t colour = Chart().lblSelColor->BackColor();
    // Where custom palette box 1 lies when the palette is up, and box 100.
    for (const QPoint at : {QPoint(145, 17), QPoint(138 + 18 * 3 + 7, 10 + 18 * 6 + 7)}) {
        const int32_t pixel = Chart().Point(at.x() - 4, at.y() - 4);
        QTest::mouseClick(&Chart(), Qt::LeftButton, {}, at);
        QCOMPARE(Chart().lblSelColor->BackColor(), colour);
        QCOMPARE(Chart().Point(at.x() - 4, at.y() - 4), pixel);
    }
}

void TestAbout::theHelpButtonsMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("About Tintovane") << "About Tintovane";
    QTest::newRow("Help") << "Help";
}

void TestAbout::theHelpButtonsMenu()
{
    QFETCH(QString, item);
    QStringList captions;
    // Two timers: the start box opens inside the chooser's click.
    BoxCloser boxes;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !captions.isEmpty())
            return;
        for (QAction* action : menu->actions())
            captions << action->text();
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                const QPoint on = menu->actionGeometry(action).center();
                QTest::mouseMove(menu, on);
                QTest::mouseClick(menu, Qt::LeftButton, {}, on);
            }
        }
    });
    chooser.start(20);
    Probe().ClickHelpButton();
    QCOMPARE(captions, (QStringList{"About Tintovane", "Help"}));
    if (item == "Help") {
        QTRY_VERIFY(mdi_Help::Instance().Loaded());
        QVERIFY(QTest::qWaitForWindowExposed(&mdi_Help::Get()));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(Chart().picOut->isHidden());
    } else {
        QVERIFY(Chart().picOut->isVisible());
        QCOMPARE(Chart().Mode, ModeCustom);
    }
}

void TestAbout::exitUnloadsTheHelpFrame()
{
    BoxCloser boxes;
    mdi_Help::Get().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&mdi_Help::Get()));
    QVERIFY(mdi_Help::Instance().Loaded());
    Probe().cmdExit_Click();
    QVERIFY(!mdi_Help::Instance().Loaded());
    QVERIFY(!Chart().Loaded());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
