// The help frame: its loading, the topic list's rows, the tip panel with its
// Stop/Start button and scroller, and the pages' place and stacking.

#include "HelpTesting.h"

#include "forms/Application.h"
#include "help/HelpPages.h"
#include "help/frmHelp.h"
#include "help/frmInfo.h"
#include "help/mdi_Help.h"
#include "vb/App.h"

#include <QtTest>

// Runs during static initialisation, before QTEST_MAIN creates the application object.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

// Reaches the column's private handlers.
class HelpProbe {
public:
    // Calls the combo box's click handler directly, so a text set on the box is handled without
    // choosing a list row.
    static void Combo1_Click(frmHelp& column) { column.Combo1_Click(); }
};

namespace {

using Shown = help::Page;

template <class Form>
bool IsUp(forms::FormInstance<Form>& instance)
{
    // Loaded() is asked first, and && stops there, so Get() is never reached for a form that is
    // not loaded.
    return instance.Loaded() && instance.Get().isVisible();
}

// The one window of the right side that shows; None when none does, and
// None as well when more than one does.
Shown ShownPage()
{
    // Every window of the right side, with the page it stands for.
    const std::pair<bool, Shown> states[] = {
        {IsUp(frmHelp1::Instance()), Shown::Help1}, {IsUp(frmHelp2::Instance()), Shown::Help2},
        {IsUp(frmHelp3::Instance()), Shown::Help3}, {IsUp(frmHelp4::Instance()), Shown::Help4},
        {IsUp(frmInfo::Instance()), Shown::Info},
    };
    Shown shown = Shown::None;
    int count = 0;
    for (const auto& [up, page] : states) {
        if (up) {
            shown = page;
            ++count;
        }
    }
    // Two pages up read as None, so a topic that leaves an old page showing fails any case that
    // expects a page.
    return count == 1 ? shown : Shown::None;
}

frmHelp& Column() { return frmHelp::Get(); }

void Choose(const QString& entry)
{
    // findText needs an exact match, blanks included. A failing QVERIFY2 returns only from Choose,
    // with the failure recorded, and the calling test goes on.
    const int index = Column().Combo1->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    Column().Combo1->SetListIndex(index);
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestHelpFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadingShowsTheStartBoxThenTheColumn();
    void showingAgainOnlyBringsItForward();
    void topics_data();
    void topics();
    void aTextOfNoEntryDoesNothing();
    void everyTipHasItsHeight_data();
    void everyTipHasItsHeight();
    void stopAndStart();
    void aTipRisesOutOfAViewportThatStaysBlack();
    void aFrameClosedWhileATipScrollsStaysClosed();
    void thePageShownLastLiesInFront();

private:
    void OpenFrame();
    QTemporaryDir mDir;
    BoxCloser* mBoxes = nullptr;
};

void TestHelpFrame::initTestCase()
{
    QVERIFY(mDir.isValid());
    // The folder is built once for the run and lives as long as the test object, and SetPath makes
    // it the program's path for every case.
    QVERIFY(MakeHelpFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
}

void TestHelpFrame::init()
{
    // Every case starts with a newly loaded frame.
    mdi_Help::Instance().Unload();
    // Unloading first makes each case start from a fresh load, whose start box is counted from
    // zero.
    OpenFrame();
}

void TestHelpFrame::OpenFrame()
{
    // A new BoxCloser is made before Show, so seen holds only the boxes of this load; the previous
    // one is deleted here.
    delete mBoxes;
    mBoxes = new BoxCloser;
    mdi_Help::Get().Show();
    // Waits until the frame is exposed before a case reads positions or visibility.
    QVERIFY(QTest::qWaitForWindowExposed(&mdi_Help::Get()));
}

void TestHelpFrame::loadingShowsTheStartBoxThenTheColumn()
{
    // The one box recorded is the start box of the load made in init.
    QCOMPARE(mBoxes->seen.size(), 1);
    QCOMPARE(mBoxes->seen[0].text, QStringLiteral("Click on a picture of a control to learn about it's use."));
    QCOMPARE(mBoxes->seen[0].title, QStringLiteral("Tintovane Help"));
    QCOMPARE(mBoxes->seen[0].icon, QMessageBox::Information);
    mdi_Help& frame = mdi_Help::Get();
    QCOMPARE(frame.Caption(), QStringLiteral(" Tintovane Help"));
    QCOMPARE(frame.size(), QSize(744, 456));
    QCOMPARE(frame.Point(700, 400), 0);
    QVERIFY(Column().isVisible());
    QCOMPARE(Column().pos(), QPoint(0, 0));
    QVERIFY(Column().Image1->isVisible());
    QVERIFY(!Column().Picture1->isVisible());
    QVERIFY(!Column().cmdStop->isVisible());
    QVERIFY(!Column().timerScroll->Enabled());
    // The topic list holds 33 rows, 0 to 32, while the box shows its heading text.
    QCOMPARE(Column().Combo1->ListCount(), 33);
    QCOMPARE(Column().Combo1->List(0), QStringLiteral("Using Tintovane"));
    QCOMPARE(Column().Combo1->List(32), QStringLiteral("    View Read Me."));
    QCOMPARE(Column().Combo1->Text(), QStringLiteral("Topics.........."));
    QCOMPARE(ShownPage(), Shown::None);
    QVERIFY(!frmHelp1::Instance().Loaded());
}

void TestHelpFrame::showingAgainOnlyBringsItForward()
{
    Choose(QStringLiteral("       QB Colors."));
    mdi_Help::Get().Show();
    QTest::qWait(50);
    // Still one box, so the frame was not loaded a second time.
    QCOMPARE(mBoxes->seen.size(), 1);
    // Still the same column and page, not a new load.
    QCOMPARE(ShownPage(), Shown::Help1);
    QCOMPARE(frmHelp1::Get().Picture1->Picture().size(), FixturePictures().at("qbpanel.jpg"));
}

void TestHelpFrame::topics_data()
{
    // Each row chooses the entries in before, then entry. It then describes the state that must
    // follow: the page up, its picture size and explanation, whether the prompt image shows, and
    // the tip with its height and whether it scrolls.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Shown>("page");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<QString>("tip"); // empty: the tip panel hidden
    QTest::addColumn<int>("tipHeight");
    QTest::addColumn<bool>("scrolling");

    // Rows without a tip also expect height 0 and no scrolling, and their checks stop before the
    // tip's caption and size.
    const QString noTip;
    QTest::newRow("Controls Overview keeps the explanation it had")
        << QStringList{} << "   Controls Overview." << Shown::Help1 << FixturePictures().at("main1.jpg") << "" << false
        << noTip << 0 << false;
    // A page given no fixture picture keeps the screenshot of its design, kDesignScreenshot.
    QTest::newRow("Using image files right after loading")
        << QStringList{} << "   Using image files" << Shown::Help2 << kDesignScreenshot
        << "   Move your mouse pointer over a control." << true << noTip << 0 << false;
    QTest::newRow("Save file as after System Colors: the whole tall tip")
        << QStringList{"       System Colors."} << "       Save file as." << Shown::Help1
        << FixturePictures().at("saveas.jpg")
        << "   Allows you to save a loaded image file as a .bmp,.jpeg,.gif,.tiff or .png file." << false
        << "Common Formats" << 1205 << true;
    QTest::newRow("HTML Colors starts its scroll")
        << QStringList{} << "       HTML Colors." << Shown::Help1 << FixturePictures().at("htmlcode.jpg")
        << "   Shows the HTML code of the selected color." << false << "Html Colors" << 755 << true;
    // The links page is frmInfo, which PageOf does not cover, so its picture and explanation
    // columns stay empty.
    QTest::newRow("View Read Me shows the links page with its tip")
        << QStringList{"       Custom colors."} << "    View Read Me." << Shown::Info << QSize() << QString() << false
        << "Read Me File" << 805 << true;
    QTest::newRow("Using Tintovane while a tip scrolls hides every page")
        << QStringList{"       CMYK Colors."} << "Using Tintovane" << Shown::None << QSize() << QString() << true
        << "CMYK Color" << 605 << true;
    QTest::newRow("Safe Pallette on its own page")
        << QStringList{} << "       Safe Pallette." << Shown::Help3 << FixturePictures().at("safe.jpg")
        << "   Web safe color picker, clicking here loads web safe color choice as selected color." << false
        << "Safe Pallette" << 805 << true;
    QTest::newRow("Custom colors hides a running tip")
        << QStringList{"       Decimal Colors."} << "       Custom colors." << Shown::Help4
        << FixturePictures().at("custom1.jpg")
        << "   Custom colors, after you have selected or captured a color, click a box here. Then click the add "
           "button and this color will be saved to your custom pallette"
        << false << noTip << 0 << false;
    // Controls Overview changes the picture to main1.jpg but leaves the QB Colors explanation that
    // was set before it.
    QTest::newRow("More info about color leaves the pages as they were")
        << QStringList{"       QB Colors.", "    More info about color."} << "   Controls Overview." << Shown::Help1
        << FixturePictures().at("main1.jpg")
        << "   QB color panel, you may select a QuickBasic color, for use in the older programming language or "
           "Visual Basic."
        << false << noTip << 0 << false;
}

void TestHelpFrame::topics()
{
    QFETCH(QStringList, before);
    QFETCH(QString, entry);
    QFETCH(Shown, page);
    QFETCH(QSize, picture);
    QFETCH(QString, explanation);
    QFETCH(bool, prompt);
    QFETCH(QString, tip);
    QFETCH(int, tipHeight);
    QFETCH(bool, scrolling);
    for (const QString& earlier : before)
        Choose(earlier);
    Choose(entry);
    QCOMPARE(ShownPage(), page);
    // PageOf is null for None and Info, so those rows skip the page checks; Info's place is
    // checked on its own below.
    if (HelpPage* shown = PageOf(page)) {
        // Every page sits 2800 twips from the left and 20 pixels down.
        QCOMPARE(shown->pos(), QPoint(forms::TwipsToPixels(2800), 20));
        QCOMPARE(shown->Picture1->Picture().size(), picture);
        QCOMPARE(shown->Label1->Caption(), explanation);
    }
    if (page == Shown::Info)
        QCOMPARE(frmInfo::Get().pos(), QPoint(forms::TwipsToPixels(2800), 20));
    QCOMPARE(Column().Image1->isVisible(), prompt);
    QCOMPARE(Column().Picture1->isVisible(), !tip.isEmpty());
    QCOMPARE(Column().cmdStop->isVisible(), !tip.isEmpty());
    QCOMPARE(Column().timerScroll->Enabled(), scrolling);
    if (tip.isEmpty())
        return;
    QCOMPARE(Column().Label2->Caption(), tip);
    QCOMPARE(Column().Info->height(), tipHeight);
    // The tip picture, cut at the box's height, from its top.
    QCOMPARE(Column().Info->Picture().height(), tipHeight);
    // The tip starts at 4, and the timer may already have moved it up by the time this runs, so
    // only an upper bound holds.
    QVERIFY(Column().Info->Top() <= 4);
}

void TestHelpFrame::aTextOfNoEntryDoesNothing()
{
    Choose(QStringLiteral("       QB Colors."));
    for (const QString& text :
         {QStringLiteral("QB Colors."), QStringLiteral("       qb colors."), QStringLiteral("       QB Colors. ")}) {
        // Each text misses the list entry by leading blanks, letter case or a trailing blank. None
        // of them may change the page, the prompt or the picture.
        Column().Combo1->SetText(text);
        HelpProbe::Combo1_Click(Column());
        QCOMPARE(ShownPage(), Shown::Help1);
        QVERIFY(!Column().Image1->isVisible());
        QCOMPARE(frmHelp1::Get().Picture1->Picture().size(), FixturePictures().at("qbpanel.jpg"));
    }
}

void TestHelpFrame::everyTipHasItsHeight_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("height");
    QTest::newRow("System Colors") << "System Colors" << 405;
    QTest::newRow("Common Formats") << "Common Formats" << 1205;
    QTest::newRow("CMYK Color") << "CMYK Color" << 605;
    QTest::newRow("Html Colors") << "Html Colors" << 755;
    QTest::newRow("Decimal Code") << "Decimal Code" << 805;
    QTest::newRow("Pantone Colors") << "Pantone Colors" << 755;
    QTest::newRow("Safe Pallette") << "Safe Pallette" << 805;
    QTest::newRow("Read Me File") << "Read Me File" << 805;
}

void TestHelpFrame::everyTipHasItsHeight()
{
    QFETCH(QString, title);
    QFETCH(int, height);
    // Right after ShowTip the tip sits at its starting Top of 4, with its box and picture both at
    // the title's height.
    Column().ShowTip(title, false);
    QCOMPARE(Column().Label2->Caption(), title);
    QCOMPARE(Column().Info->height(), height);
    QCOMPARE(Column().Info->Picture().height(), height);
    QCOMPARE(Column().Info->Top(), 4.0);
}

void TestHelpFrame::stopAndStart()
{
    frmHelp& column = Column();
    Choose(QStringLiteral("       System Colors."));
    QVERIFY(column.timerScroll->Enabled());
    QCOMPARE(column.cmdStop->Caption(), QStringLiteral("Stop"));
    // QTRY_VERIFY retries until the timer has moved the tip, up to its timeout, before the button
    // is tried.
    QTRY_VERIFY(column.Info->Top() < 2);

    QTest::mouseClick(column.cmdStop, Qt::LeftButton);
    QVERIFY(!column.timerScroll->Enabled());
    QCOMPARE(column.cmdStop->Caption(), QStringLiteral("Start"));
    const double stoppedAt = column.Info->Top();
    // Stopped, the tip must not move while 150 ms of events run.
    QTest::qWait(150);
    QCOMPARE(column.Info->Top(), stoppedAt);

    QTest::mouseClick(column.cmdStop, Qt::LeftButton);
    QVERIFY(column.timerScroll->Enabled());
    QCOMPARE(column.cmdStop->Caption(), QStringLiteral("Stop"));
    // Started again, the tip moves on from where it stopped.
    QTRY_VERIFY(column.Info->Top() < stoppedAt);

    // Stopped, then a topic with a tip: back at the top and moving, while the
    // button still reads Start; its next click stops and keeps Start.
    QTest::mouseClick(column.cmdStop, Qt::LeftButton);
    Choose(QStringLiteral("       Decimal Colors."));
    QCOMPARE(column.Info->Top(), 4.0);
    QVERIFY(column.timerScroll->Enabled());
    QCOMPARE(column.cmdStop->Caption(), QStringLiteral("Start"));
    QTRY_VERIFY(column.Info->Top() < 4);
    QTest::mouseClick(column.cmdStop, Qt::LeftButton);
    QVERIFY(!column.timerScroll->Enabled());
    QCOMPARE(column.cmdStop->Caption(), QStringLiteral("Start"));
}

void TestHelpFrame::aTipRisesOutOfAViewportThatStaysBlack()
{
    frmHelp& column = Column();
    column.ShowTip(QStringLiteral("System Colors"), true);
    const int height = 405;
    QCOMPARE(column.Info->height(), height);
    // Placed two pixels short of leaving the box, so a few timer steps take it fully above.
    column.Info->SetTop(-height + 2);
    QTRY_VERIFY(column.Info->Top() < -height);
    // The timer is still running after the tip has gone, so the grab below sees the viewport while
    // the scroll goes on.
    QVERIFY(column.timerScroll->Enabled());
    const QImage viewport = column.LContainer->grab().toImage();
    // Samples every third pixel in both directions; any trace of the tip or another background
    // colour in the box shows as not black.
    for (int y = 0; y < viewport.height(); y += 3) {
        for (int x = 0; x < viewport.width(); x += 3)
            QCOMPARE(QColor(viewport.pixel(x, y)), QColor(Qt::black));
    }
}

void TestHelpFrame::aFrameClosedWhileATipScrollsStaysClosed()
{
    Choose(QStringLiteral("       HTML Colors."));
    QVERIFY(Column().timerScroll->Enabled());
    QTRY_VERIFY(Column().Info->Top() < 4);
    // By its close box, as the user closes it.
    QVERIFY(mdi_Help::Get().close());
    // The 300 ms let pending timer events run, and none of them may bring back a box or load a
    // form.
    QTest::qWait(300);
    QCOMPARE(mBoxes->seen.size(), 1);
    QVERIFY(!mdi_Help::Instance().Loaded());
    QVERIFY(!frmHelp::Instance().Loaded());
    QVERIFY(!frmHelp1::Instance().Loaded());

    // Opened again: a new load, with its start box and no page.
    OpenFrame();
    // OpenFrame's new BoxCloser counts afresh, so the one box is the new load's start box.
    QCOMPARE(mBoxes->seen.size(), 1);
    QCOMPARE(ShownPage(), Shown::None);
    QVERIFY(!Column().timerScroll->Enabled());
    QCOMPARE(Column().Combo1->ListCount(), 33);
}

void TestHelpFrame::thePageShownLastLiesInFront()
{
    const QPoint inside(400, 100);
    const auto inFront = [&]() -> QWidget* {
        // childAt finds the deepest widget under the point. Climbing parents until reaching the
        // frame's own child gives the page window that covers the point.
        QWidget* child = mdi_Help::Get().childAt(inside);
        while (child && child->parentWidget() != &mdi_Help::Get())
            child = child->parentWidget();
        return child;
    };
    Choose(QStringLiteral("       Safe Pallette."));
    QCOMPARE(inFront(), &frmHelp3::Get());
    // Show on a page that is already visible raises it above the others without hiding them.
    frmHelp2::Get().Show();
    QCOMPARE(inFront(), &frmHelp2::Get());
    QVERIFY(frmHelp3::Get().isVisible());
    frmHelp3::Get().Show();
    QCOMPARE(inFront(), &frmHelp3::Get());
    // Every topic leaves only its own page up.
    Choose(QStringLiteral("   Capturing image files"));
    QCOMPARE(ShownPage(), Shown::Help2);
    // Help2 lay behind Help3 before this topic, and now covers the point.
    QCOMPARE(inFront(), &frmHelp2::Get());
}

QTEST_MAIN(TestHelpFrame)
#include "tst_helpframe.moc"
