// The help pages' hot spots through the real pointer (xdotool): the page in
// front, the picture and explanation written and where, the tip and its scroll
// timer, the base reset, the file-list release that unloads the hub page, and
// the page changes among the four pages.

#include "HelpTesting.h"
#include "XInput.h"

#include "forms/Application.h"
#include "help/HelpPages.h"
#include "help/HotSpots.h"
#include "help/frmHelp.h"
#include "help/frmInfo.h"
#include "help/mdi_Help.h"
#include "vb/App.h"

#include <QToolTip>
#include <QtTest>

#include <set>

// The comma expression calls forms::InitApplication for its effect and stores true, so the call
// runs during static initialisation, before main and so before anything QTEST_MAIN sets up.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

using Shown = help::Page;

// Where the pointer goes on the starting page.
enum class Act { Move, Click, Release, OverLabel, OffHotSpots, Background };

// What the test does before it: the tip panel's timer stopped or running.
enum class Timer { Stopped, Running };

// This is the explanation a base reset writes, so the Background and OffHotSpots rows expect it;
// its three leading spaces match every other explanation in the table.
const QString kPrompt = QStringLiteral(
    "   Please select a topic from the left, or move your mouse pointer over another control.");
// A page that still holds its design screenshot.
const QString kDesign = QStringLiteral("(design)");

// One pointer move, then the events it raised.
bool PointAt(QWidget* widget, QPoint at)
{
    // The caller sees whether the move itself succeeded and can QVERIFY it. The 120 ms wait lets
    // the events the move raised be delivered before anything is checked.
    const bool moved = MovePointer(widget, at);
    QTest::qWait(120);
    return moved;
}

// The right-side window in front at a point of the frame.
QWidget* InFront(QPoint inFrame)
{
    // childAt returns the deepest widget at the point. Climbing parents until the direct child of
    // the frame yields the window that holds that point, or null when nothing is there.
    QWidget* child = mdi_Help::Get().childAt(inFrame);
    while (child && child->parentWidget() != &mdi_Help::Get())
        child = child->parentWidget();
    return child;
}

Shown FrontPage()
{
    // The sample point lies 200 pixels right of the pages' left edge (2800 twips converted) and
    // 120 pixels down. That is inside the area where hotSpots expects every front page to sit. The
    // result is None when the window there is none of the four pages.
    QWidget* front = InFront(QPoint(forms::TwipsToPixels(2800) + 200, 120));
    for (Shown page : {Shown::Help1, Shown::Help2, Shown::Help3, Shown::Help4}) {
        if (front == PageOf(page))
            return page;
    }
    return Shown::None;
}

// Every picture the pages load gets a file of a size of its own.
std::map<QString, QSize>& PictureSizes()
{
    // The function-local static keeps the map for the whole run. initTestCase fills it once, and
    // PictureShown reads it.
    static std::map<QString, QSize> sizes;
    return sizes;
}

// A picture is recognised by its pixel size alone. This works because initTestCase gives each file
// its own width: the first name in sorted order is 400x21, the next 401x21, and so on.
QString PictureShown(HelpPage& page)
{
    const QSize size = page.Picture1->Picture().size();
    // The design size is tested first, so a page untouched since it loaded reports kDesign rather
    // than a file name.
    if (size == kDesignScreenshot)
        return kDesign;
    for (const auto& [name, known] : PictureSizes()) {
        if (known == size)
            return name;
    }
    // An unmatched size still gives readable failure text, with its dimensions.
    return QStringLiteral("(unknown %1x%2)").arg(size.width()).arg(size.height());
}

frmHelp& Column() { return frmHelp::Get(); }

} // namespace

// These declarations let the three types be used as QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Timer)

class TestHelpPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyPageHasItsImageControls_data();
    void everyPageHasItsImageControls();
    void hotSpots_data();
    void hotSpots();
    void restingOnTheExitButtonShowsItsToolTip();
    void aReleaseOnTheHubsFileListUnloadsIt();
    void aReleaseOnAnotherPagesFileListUnloadsTheHiddenHub();
    void pageChangesAmongTheFourPages();
    void aHandOverKeepsTheHiddenPagesContent();
    void aMissingPictureKeepsThePictureAndWritesTheText();

private:
    // Shows the help frame and waits until it is exposed, making a new BoxCloser first.
    void OpenFrame();
    // Drives the real pointer over one part of a page; image is used only by Move, Click and
    // Release.
    void Act(Shown page, int image, Act act);
    // Holds the generated help folder; it must live as long as the test object, because vb::App's
    // path points into it.
    QTemporaryDir mDir;
    // Replaced on every OpenFrame, so at most one is alive at a time.
    BoxCloser* mBoxes = nullptr;
};

void TestHelpPages::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The test aborts here if the help folder cannot be built in the temporary directory.
    QVERIFY(MakeHelpFolder(PROGRAM_DIR, mDir.path()));
    // These four base pictures are the ones the resets and palettes show; they are added to every
    // hot spot's picture. The std::set drops duplicates and sorts the names, so widths follow
    // alphabetical order.
    std::set<QString> names{"main1.jpg", "filelist2.jpg", "safe1.jpg", "custom.jpg"};
    for (const help::HotSpot& spot : help::HotSpots()) {
        // A hot spot with no picture has a null pointer here and adds no file.
        if (spot.picture)
            names.insert(QLatin1String(spot.picture));
    }
    // Widths start at 400 and rise by one per name, while the height stays at 21. Every file
    // therefore has a unique size, and JPEG compression does not change dimensions.
    int width = 400;
    for (const QString& name : names) {
        QImage picture(width++, 21, QImage::Format_RGB32);
        picture.fill(Qt::darkMagenta);
        QVERIFY(picture.save(mDir.filePath(QStringLiteral("Images/Help/") + name), "JPG"));
        PictureSizes()[name] = picture.size();
    }
    // Points the application path at the temporary folder, so the pages load these generated
    // pictures.
    vb::App::SetPath(mDir.path());
}

void TestHelpPages::init()
{
    // Unloading and then opening gives each case a freshly loaded frame, so every page starts in
    // its design state.
    mdi_Help::Instance().Unload();
    OpenFrame();
    // The pointer rests outside the frame, so the first move of a case is its own.
    QVERIFY(MovePointer(QPoint(2, 2)));
    // The short wait lets the move out of the frame be processed before the case acts.
    QTest::qWait(50);
}

void TestHelpPages::OpenFrame()
{
    // The first call deletes nullptr, which does nothing; later calls discard the previous
    // BoxCloser.
    delete mBoxes;
    mBoxes = new BoxCloser;
    mdi_Help::Get().Show();
    // Pointer moves need a mapped window, so the test fails here if the frame never becomes
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&mdi_Help::Get()));
}

void TestHelpPages::Act(Shown shown, int image, ::Act act)
{
    // PageOf is dereferenced without a check, so shown must be one of the four pages, never None.
    HelpPage& page = *PageOf(shown);
    switch (act) {
    case Act::Move:
    case Act::Click:
    case Act::Release: {
        // Image is keyed by number. The count check fails with the image's name instead of letting
        // at() throw on a missing number.
        QVERIFY2(page.Image.count(image), qPrintable(QStringLiteral("Image%1").arg(image)));
        forms::Image* spot = page.Image.at(image);
        // The pointer first rests on the image centre, and any click happens there. In xdotool,
        // "click 1" is the left button and "click 3" is the right button, pressed and released.
        QVERIFY(PointAt(spot, spot->rect().center()));
        if (act == Act::Click)
            QVERIFY(XdotoolSucceeded({"click", "1"}));
        if (act == Act::Release)
            QVERIFY(XdotoolSucceeded({"click", "3"}));
        // A second wait lets the click's handlers run before the caller checks the results.
        QTest::qWait(120);
        break;
    }
    // (200, 40) is in Label1's own coordinates, a point over the explanation text.
    case Act::OverLabel: QVERIFY(PointAt(page.Label1, QPoint(200, 40))); break;
    case Act::OffHotSpots:
        // Right of the C/M/Y/K column, above the code boxes.
        QVERIFY(PointAt(page.Picture1, QPoint(513, 150)));
        break;
    case Act::Background:
        // Between the screenshot and the explanation.
        QVERIFY(PointAt(&page, QPoint(300, 318)));
        break;
    }
}

// Each row lists a page's expected image numbers, the images without any mouse handler, and the
// two images carrying the buttons' tool tips.
void TestHelpPages::everyPageHasItsImageControls_data()
{
    QTest::addColumn<Shown>("page");
    QTest::addColumn<QList<int>>("images");
    QTest::addColumn<QList<int>>("withoutHandler");
    QTest::addColumn<int>("helpButton"); // the images with the buttons' tool tips
    QTest::addColumn<int>("exitButton");
    QList<int> hub, viewer, safe, custom;
    // The hub has Image1 to Image54 and the viewer Image1 to Image58.
    for (int i = 1; i <= 54; ++i)
        hub << i;
    for (int i = 1; i <= 58; ++i)
        viewer << i;
    // The safe palette skips 24, 25 and 27 to 36, while the custom palette skips only 27 to 36.
    // For example, i = 25 goes into custom only, and i = 26 goes into both.
    for (int i = 1; i <= 52; ++i) {
        if (i <= 23 || i == 26 || i >= 37)
            safe << i;
        if (i <= 26 || i >= 37)
            custom << i;
    }
    // Each without-handler list includes the help and exit buttons; the viewer also lists 8, and
    // the palettes also list 49.
    QTest::newRow("hub") << Shown::Help1 << hub << QList<int>{50, 52} << 50 << 52;
    QTest::newRow("image viewer") << Shown::Help2 << viewer << QList<int>{8, 48, 52} << 48 << 52;
    QTest::newRow("safe palette") << Shown::Help3 << safe << QList<int>{49, 50, 52} << 50 << 52;
    QTest::newRow("custom palette") << Shown::Help4 << custom << QList<int>{49, 50, 52} << 50 << 52;
}

void TestHelpPages::everyPageHasItsImageControls()
{
    QFETCH(Shown, page);
    QFETCH(QList<int>, images);
    QFETCH(QList<int>, withoutHandler);
    QFETCH(int, helpButton);
    QFETCH(int, exitButton);
    HelpPage& shown = *PageOf(page);
    QList<int> numbers;
    // The map yields numbers in ascending order. Comparing the collected list with the ascending
    // expected list therefore catches both missing and extra images.
    for (const auto& [number, image] : shown.Image) {
        numbers << number;
        // Every image must sit on Picture1, the page screenshot, which is why image hits are
        // relative to it.
        QCOMPARE(image->parentWidget(), shown.Picture1);
        QVERIFY(image->Picture().isNull());
        // An image counts as handled when any one of its three mouse handlers is set.
        const bool handled = image->MouseMove || image->Click || image->MouseUp;
        QCOMPARE(handled, !withoutHandler.contains(number));
        // Only the help and exit images carry a tip; every other image must have an empty tool
        // tip.
        const QString tip = number == helpButton ? QStringLiteral("Displays the Help File")
            : number == exitButton               ? QStringLiteral("Exits the program")
                                                 : QString();
        QCOMPARE(image->ToolTipText(), tip);
    }
    QCOMPARE(numbers, images);
}

// Each row gives: the start page, the tip timer beforehand, the image number (0 when the act is
// not on an image), the act, the page expected in front, the page checked, its picture name or
// kDesign, its caption, the tip text, and whether the scroll timer is enabled.
void TestHelpPages::hotSpots_data()
{
    QTest::addColumn<Shown>("start");
    QTest::addColumn<Timer>("timer");
    QTest::addColumn<int>("image");
    QTest::addColumn<::Act>("act");
    QTest::addColumn<Shown>("front");
    QTest::addColumn<Shown>("written"); // the page whose picture and text are checked
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("tip"); // empty: the tip panel hidden
    QTest::addColumn<bool>("scrolling");

    // An empty tip column means the tip panel must be hidden afterwards.
    const QString none;
    // Own-page hot spots.
    QTest::newRow("hub drive list") << Shown::Help1 << Timer::Stopped << 1 << Act::Move << Shown::Help1 << Shown::Help1
                                    << "Drivebox.jpg"
                                    << "   Drivelist box, use to navigate to chosen drive on your computer." << none
                                    << false;
    QTest::newRow("hub system colours start the tip")
        << Shown::Help1 << Timer::Stopped << 4 << Act::Move << Shown::Help1 << Shown::Help1 << "syscolorcombo.jpg"
        << "   System color picker, use this to load codes for system colors."
        << "System Colors" << true;
    QTest::newRow("hub HTML box leaves a stopped timer stopped")
        << Shown::Help1 << Timer::Stopped << 38 << Act::Move << Shown::Help1 << Shown::Help1 << "htmlcode.jpg"
        << "   Shows the HTML code of the selected color."
        << "Html Colors" << false;
    QTest::newRow("hub Pantone list leaves a running timer running")
        << Shown::Help1 << Timer::Running << 44 << Act::Move << Shown::Help1 << Shown::Help1 << "pantone.jpg"
        << "   Use this combobox to select a Pantone color."
        << "Pantone Colors" << true;
    QTest::newRow("hub CMYK K field") << Shown::Help1 << Timer::Stopped << 36 << Act::Move << Shown::Help1
                                      << Shown::Help1 << "black.jpg"
                                      << "   Shows the percentage of black in the selected color."
                                      << "CMYK Color" << true;
    QTest::newRow("hub green scroll bar, 5 pixels high")
        << Shown::Help1 << Timer::Stopped << 15 << Act::Move << Shown::Help1 << Shown::Help1 << "greenslider.jpg"
        << "   Allows adjustment of the amount of green in selected color." << none << false;
    // A page that stays in its design state reads kDesign with an empty caption. Image53 reacts
    // only to a click, so a move leaves it like that.
    QTest::newRow("hub Delphi box ignores a move") << Shown::Help1 << Timer::Stopped << 53 << Act::Move << Shown::Help1
                                                   << Shown::Help1 << kDesign << "" << none << false;
    QTest::newRow("hub Delphi box answers a click")
        << Shown::Help1 << Timer::Stopped << 53 << Act::Click << Shown::Help1 << Shown::Help1 << "delphicode.jpg"
        << "   Delphi color code." << none << false;
    QTest::newRow("hub Java box answers a click")
        << Shown::Help1 << Timer::Stopped << 54 << Act::Click << Shown::Help1 << Shown::Help1 << "javacode.jpg"
        << "   Java color code." << none << false;
    QTest::newRow("hub Exit button changes nothing") << Shown::Help1 << Timer::Stopped << 52 << Act::Move
                                                     << Shown::Help1 << Shown::Help1 << kDesign << "" << none << false;
    QTest::newRow("safe palette boxes")
        << Shown::Help3 << Timer::Stopped << 11 << Act::Move << Shown::Help3 << Shown::Help3 << "safe.jpg"
        << "   Web safe color picker, clicking here loads web safe color choice as selected color." << none << false;
    QTest::newRow("safe Delphi box stays on its page")
        << Shown::Help3 << Timer::Stopped << 12 << Act::Move << Shown::Help3 << Shown::Help3 << "delphicode.jpg"
        << "   Delphi color code." << none << false;
    QTest::newRow("safe Pallette button changes nothing")
        << Shown::Help3 << Timer::Stopped << 49 << Act::Move << Shown::Help3 << Shown::Help3 << kDesign << "" << none
        << false;
    QTest::newRow("viewer file list writes its own page")
        << Shown::Help2 << Timer::Stopped << 3 << Act::Move << Shown::Help2 << Shown::Help2 << "filelist1.jpg"
        << "   Filelist box, use to navigate to a specific file in chosen folder. When you click a image file name, "
           "that image is loaded into the main viewer."
        << none << false;
    QTest::newRow("viewer Save File starts Common Formats")
        << Shown::Help2 << Timer::Stopped << 15 << Act::Move << Shown::Help2 << Shown::Help2 << "saveas.jpg"
        << "   Allows you to save a loaded image file as a .bmp,.jpeg,.gif,.tiff or .png file."
        << "Common Formats" << true;
    QTest::newRow("viewer Hex box in its own words")
        << Shown::Help2 << Timer::Stopped << 22 << Act::Move << Shown::Help2 << Shown::Help2 << "hexdisplay.jpg"
        << "   Displays the Hex values for Red,Green and Blue in the selected color." << none << false;
    QTest::newRow("viewer thumbnail scroll bar changes nothing")
        << Shown::Help2 << Timer::Stopped << 8 << Act::Move << Shown::Help2 << Shown::Help2 << kDesign << "" << none
        << false;
    QTest::newRow("custom palette chooser shows the base picture with its own text")
        << Shown::Help4 << Timer::Stopped << 26 << Act::Move << Shown::Help4 << Shown::Help4 << "custom.jpg"
        << "   Allows you to choose between Safe and Custom colors." << none << false;
    QTest::newRow("custom add button loads the palette's picture")
        << Shown::Help4 << Timer::Stopped << 23 << Act::Move << Shown::Help4 << Shown::Help4 << "custom1.jpg"
        << "   Add button, after you have selected or captured a color, click the box to the left. Then click the "
           "add button and this color will be saved to your custom pallette"
        << none << false;

    // Hand-overs: the hub page in front, written.
    QTest::newRow("safe Java box hands over")
        << Shown::Help3 << Timer::Stopped << 23 << Act::Move << Shown::Help1 << Shown::Help1 << "javacode.jpg"
        << "   Java color code." << none << false;
    QTest::newRow("safe HTML box hands over, timer stopped")
        << Shown::Help3 << Timer::Stopped << 38 << Act::Move << Shown::Help1 << Shown::Help1 << "htmlcode.jpg"
        << "   Shows the HTML code of the selected color."
        << "Html Colors" << false;
    QTest::newRow("safe decimal box hands over, timer started")
        << Shown::Help3 << Timer::Stopped << 40 << Act::Move << Shown::Help1 << Shown::Help1 << "decimalcode.jpg"
        << "   Shows the decimal code of the selected color."
        << "Decimal Code" << true;
    // The hub comes to the front still untouched, yet the tip panel shows and scrolls. A hand-over
    // can therefore change the tip without writing a picture.
    QTest::newRow("viewer system colours write nothing into the hub")
        << Shown::Help2 << Timer::Stopped << 12 << Act::Move << Shown::Help1 << Shown::Help1 << kDesign << ""
        << "System Colors" << true;
    QTest::newRow("viewer C++ box hands over its own picture")
        << Shown::Help2 << Timer::Stopped << 40 << Act::Move << Shown::Help1 << Shown::Help1 << "cpluscode.jpg"
        << "   Shows the QuickBasic code of the selected color." << none << false;
    QTest::newRow("custom file list hands over")
        << Shown::Help4 << Timer::Stopped << 3 << Act::Move << Shown::Help1 << Shown::Help1 << "filelist.jpg"
        << "   Filelist box, use to navigate to a specific file in chosen folder, click the filelist box for more "
           "info."
        << none << false;
    // Starting with the timer running, the expected tip is the "Decimal Code" text hotSpots set
    // up, so this hot spot leaves the tip text and the scrolling alone.
    QTest::newRow("custom Hide Me hands over")
        << Shown::Help4 << Timer::Running << 51 << Act::Move << Shown::Help1 << Shown::Help1 << "hide.jpg"
        << "   Hides this program and places an icon in the system tray. Right clicking on the icon shows a popup "
           "menu."
        << "Decimal Code" << true;

    // Page changes: the target page in front with what it had (a new load).
    QTest::newRow("hub Pallette button to the safe palette")
        << Shown::Help1 << Timer::Stopped << 49 << Act::Move << Shown::Help3 << Shown::Help3 << kDesign << ""
        << "Safe Pallette" << true;
    QTest::newRow("safe palette chooser to the custom palette")
        << Shown::Help3 << Timer::Stopped << 26 << Act::Move << Shown::Help4 << Shown::Help4 << kDesign << "" << none
        << false;
    QTest::newRow("viewer Pallette button to the safe palette")
        << Shown::Help2 << Timer::Stopped << 49 << Act::Move << Shown::Help3 << Shown::Help3 << kDesign << "" << none
        << false;

    // Base resets, and none over the explanation.
    QTest::newRow("hub screenshot off every hot spot")
        << Shown::Help1 << Timer::Stopped << 0 << Act::OffHotSpots << Shown::Help1 << Shown::Help1 << "main1.jpg"
        << kPrompt << none << false;
    QTest::newRow("hub background") << Shown::Help1 << Timer::Stopped << 0 << Act::Background << Shown::Help1
                                    << Shown::Help1 << "main1.jpg" << kPrompt << none << false;
    // The pointer rests on the explanation itself, which must not count as the background.
    QTest::newRow("hub explanation label: no reset") << Shown::Help1 << Timer::Stopped << 0 << Act::OverLabel
                                                     << Shown::Help1 << Shown::Help1 << kDesign << "" << none << false;
    QTest::newRow("viewer background") << Shown::Help2 << Timer::Stopped << 0 << Act::Background << Shown::Help2
                                       << Shown::Help2 << "filelist2.jpg" << kPrompt << none << false;
    QTest::newRow("safe screenshot off every hot spot")
        << Shown::Help3 << Timer::Stopped << 0 << Act::OffHotSpots << Shown::Help3 << Shown::Help3 << "safe1.jpg"
        << kPrompt << none << false;
    QTest::newRow("custom background") << Shown::Help4 << Timer::Stopped << 0 << Act::Background << Shown::Help4
                                       << Shown::Help4 << "custom.jpg" << kPrompt << none << false;
    QTest::newRow("custom explanation label: no reset")
        << Shown::Help4 << Timer::Stopped << 0 << Act::OverLabel << Shown::Help4 << Shown::Help4 << kDesign << ""
        << none << false;
}

// Shows the links page and optionally a running tip, puts the start page in front, acts, then
// checks the front page, its place, the written page, the links page and the tip panel.
void TestHelpPages::hotSpots()
{
    QFETCH(Shown, start);
    QFETCH(Timer, timer);
    QFETCH(int, image);
    QFETCH(::Act, act);
    QFETCH(Shown, front);
    QFETCH(Shown, written);
    QFETCH(QString, picture);
    QFETCH(QString, explanation);
    QFETCH(QString, tip);
    QFETCH(bool, scrolling);

    // The links page up before, as the topic list leaves it.
    frmInfo::Get().Show();
    // Running rows begin from this tip, which the hot spot may replace (Pantone) or keep (Hide
    // Me).
    if (timer == Timer::Running)
        Column().ShowTip(QStringLiteral("Decimal Code"), true);
    PageOf(start)->Show();
    // The start page must be in front before acting, or the case measures the wrong page.
    QCOMPARE(FrontPage(), start);
    Act(start, image, act);
    // A failed QVERIFY inside Act only returns from Act, so the case stops here instead of
    // checking on.
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(FrontPage(), front);
    QVERIFY(PageOf(front)->isVisible());
    // Every page brought to the front must sit at the fixed place, 2800 twips across and 20 pixels
    // down.
    QCOMPARE(PageOf(front)->pos(), QPoint(forms::TwipsToPixels(2800), 20));
    // A start page other than the viewer must be hidden once another page is in front. The viewer
    // is instead expected to be unloaded, checked through Instance().
    if (front != start && start != Shown::Help2)
        QVERIFY(!PageOf(start)->isVisible());
    if (front != start && start == Shown::Help2)
        QVERIFY(!frmHelp2::Instance().Loaded());
    HelpPage& page = *PageOf(written);
    QCOMPARE(PictureShown(page), picture);
    QCOMPARE(page.Label1->Caption(), explanation);
    // Every hot spot with a handler hides the links page; the base reset does not.
    const bool acted = act == Act::Click || (act == Act::Move && picture != kDesign) || front != start;
    QCOMPARE(frmInfo::Get().isVisible(), !acted);
    const bool tipShown = !tip.isEmpty();
    // The tip picture and its stop button show together, exactly when a tip is expected.
    QCOMPARE(Column().Picture1->isVisible(), tipShown);
    QCOMPARE(Column().cmdStop->isVisible(), tipShown);
    QCOMPARE(Column().timerScroll->Enabled(), scrolling);
    // The caption is compared only when a tip is shown, since a hidden panel's text is not
    // specified.
    if (tipShown)
        QCOMPARE(Column().Label2->Caption(), tip);
}

// QTRY_COMPARE polls while events run, because the tool tip appears only after the pointer has
// rested.
void TestHelpPages::restingOnTheExitButtonShowsItsToolTip()
{
    frmHelp1::Get().Show();
    Act(Shown::Help1, 52, Act::Move);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Exits the program"));
    // Showing the tool tip must not write a picture into the hub.
    QCOMPARE(PictureShown(frmHelp1::Get()), kDesign);
}

void TestHelpPages::aReleaseOnTheHubsFileListUnloadsIt()
{
    frmHelp1& hub = frmHelp1::Get();
    hub.Show();
    // The QPointer tracks the old hub object, so its destruction can be observed at the end.
    const QPointer<frmHelp1> old(&hub);
    Act(Shown::Help1, 3, Act::Release);
    // The unload is checked through Instance(), while the viewer page is expected to be in front
    // and visible.
    QVERIFY(!frmHelp1::Instance().Loaded());
    QCOMPARE(FrontPage(), Shown::Help2);
    QVERIFY(frmHelp2::Get().isVisible());
    // The pointer rests on the viewer page's own file list.
    QVERIFY(PointAt(frmHelp2::Get().Image.at(3), QPoint(20, 30)));
    // The viewer shows its own file-list picture, which means the pointer's rest reached the
    // viewer rather than a hidden hub.
    QCOMPARE(PictureShown(frmHelp2::Get()), QStringLiteral("filelist1.jpg"));

    // A hand-over loads the hub anew in its design state, at its place.
    Act(Shown::Help2, 18, Act::Move);
    // Viewer Image18 hands over, so the hub must be back in front.
    QCOMPARE(FrontPage(), Shown::Help1);
    frmHelp1& fresh = frmHelp1::Get();
    QCOMPARE(fresh.pos(), QPoint(forms::TwipsToPixels(2800), 20));
    // The hand-over wrote redslider.jpg into the newly loaded hub.
    QCOMPARE(PictureShown(fresh), QStringLiteral("redslider.jpg"));
    // Polls, letting events run, until the old hub object has been destroyed.
    QTRY_VERIFY(old.isNull());
}

void TestHelpPages::aReleaseOnAnotherPagesFileListUnloadsTheHiddenHub()
{
    // Marking the hub's caption lets the final check tell a new load (empty caption) from the kept
    // hub ("   before").
    frmHelp1::Get().SetExplanation(QStringLiteral("   before"));
    frmHelp1::Get().Hide();
    frmHelp3::Get().Show();
    // A real pointer's move over the file list hands over first, so the
    // release comes straight to the safe page's control.
    forms::Image* fileList = frmHelp3::Get().Image.at(3);
    // QTest::mouseRelease sends a synthetic right-button release straight to the control, with no
    // pointer move before it.
    QTest::mouseRelease(fileList, Qt::RightButton, {}, fileList->rect().center());
    QVERIFY(!frmHelp1::Instance().Loaded());
    QCOMPARE(FrontPage(), Shown::Help2);
    // The safe page itself stays visible, even though the viewer is in front.
    QVERIFY(frmHelp3::Get().isVisible());
    // The hub's next showing is a new load.
    QCOMPARE(frmHelp1::Get().Label1->Caption(), QString());
}

void TestHelpPages::pageChangesAmongTheFourPages()
{
    // One step: the page in front before, the image acted on, the act, and the page expected in
    // front afterwards.
    struct Step {
        Shown on;
        int image;
        ::Act act;
        Shown then;
    };
    // The sequence puts each of the four pages in front at least once. Both releases go from the
    // hub to the viewer, and it ends back on the hub.
    const Step steps[] = {
        {Shown::Help1, 49, Act::Move, Shown::Help3},   {Shown::Help3, 26, Act::Move, Shown::Help4},
        {Shown::Help4, 7, Act::Move, Shown::Help1},    {Shown::Help1, 3, Act::Release, Shown::Help2},
        {Shown::Help2, 49, Act::Move, Shown::Help3},   {Shown::Help3, 41, Act::Move, Shown::Help1},
        {Shown::Help1, 3, Act::Release, Shown::Help2}, {Shown::Help2, 26, Act::Move, Shown::Help1},
    };
    frmHelp1::Get().Show();
    for (const Step& step : steps) {
        QCOMPARE(FrontPage(), step.on);
        Act(step.on, step.image, step.act);
        // This stops at the first failed step, as in hotSpots, so later steps do not run from the
        // wrong page.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(FrontPage(), step.then);
        // A pointer that moves on leaves no page but the one in front reacting.
        QVERIFY(MovePointer(QPoint(2, 2)));
        QTest::qWait(50);
    }
}

void TestHelpPages::aHandOverKeepsTheHiddenPagesContent()
{
    frmHelp3::Get().Show();
    // Image11 writes safe.jpg into the safe page; Image9 then hands over and writes copy.jpg into
    // the hub.
    Act(Shown::Help3, 11, Act::Move);
    Act(Shown::Help3, 9, Act::Move);
    QCOMPARE(FrontPage(), Shown::Help1);
    QCOMPARE(PictureShown(frmHelp1::Get()), QStringLiteral("copy.jpg"));
    // Shown again, the safe page has what it had when it handed over.
    frmHelp3::Get().Show();
    QCOMPARE(PictureShown(frmHelp3::Get()), QStringLiteral("safe.jpg"));
    QCOMPARE(frmHelp3::Get().Label1->Caption(),
             QStringLiteral("   Web safe color picker, clicking here loads web safe color choice as selected color."));
}

void TestHelpPages::aMissingPictureKeepsThePictureAndWritesTheText()
{
    const QString file = mDir.filePath(QStringLiteral("Images/Help/copy.jpg"));
    // Moving copy.jpg aside leaves hub Image9 with no file to load.
    QVERIFY(QFile::rename(file, file + QStringLiteral(".aside")));
    frmHelp1::Get().Show();
    // Image7 writes openfile.jpg first, so the page has a known picture that the failed load
    // should keep.
    Act(Shown::Help1, 7, Act::Move);
    Act(Shown::Help1, 9, Act::Move);
    // The file is renamed back before any QCOMPARE can return early, so later cases find it. The
    // result is only verified at the end.
    const bool back = QFile::rename(file + QStringLiteral(".aside"), file);
    QCOMPARE(PictureShown(frmHelp1::Get()), QStringLiteral("openfile.jpg"));
    // The text is written even though the picture stayed openfile.jpg.
    QCOMPARE(frmHelp1::Get().Label1->Caption(), QStringLiteral("   Copies image file to clipboard."));
    QVERIFY(back);
}

// QTEST_MAIN supplies main and runs every private slot in order, with init before each case.
QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
