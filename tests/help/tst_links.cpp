// The links page: its labels dressed as links, their colours as the real
// pointer moves (xdotool), the hand cursor, and the addresses a click hands
// to the desktop.

#include "HelpTesting.h"
#include "XInput.h"

#include "forms/Application.h"
#include "forms/MousePointer.h"
#include "help/Links.h"
#include "help/frmHelp.h"
#include "help/frmInfo.h"
#include "help/mdi_Help.h"
#include "vb/App.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QtTest>

// Runs forms::InitApplication during static initialisation, before QTEST_MAIN builds the
// application object; the comma expression yields true so the call has a variable to initialise.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

// Lets onlyTheBuiltInAddresses hand any address straight to the page's OpenLink, without a label
// or the pointer in between.
class HelpProbe {
public:
    static void OpenLink(frmInfo& page, const QString& address) { page.OpenLink(address); }
};

namespace {

// ForeColor values as the labels report them: kBlue on first showing, kLightYellow at rest once
// the pointer has been over the page, kLightGreen on a label that has had the pointer over it.
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kLightGreen = 0x00C0FFC0;
constexpr int32_t kLightYellow = 0x00C0FFFF;

// The page is reached through Get each time, so every helper acts on whichever instance init last
// showed.
frmInfo& Links() { return frmInfo::Get(); }

// The real pointer, through the X server.
bool PointAtLabel(int i) { return MovePointer(Links().Label[i], Links().Label[i]->rect().center()); }

// A spot of the page's background below the labels.
bool PointAtBackground(int dx = 0) { return MovePointer(&Links(), QPoint(60 + dx, 250)); }

// One entry per label, in the order of the Label array, so it compares directly with a five-entry
// AllBut list.
QList<int32_t> Colours()
{
    QList<int32_t> colours;
    for (forms::Label* label : Links().Label)
        colours << label->ForeColor();
    return colours;
}

// Five copies of others with entry i set to colour; a negative i leaves all five as others. For
// example, AllBut(2, kLightGreen, kLightYellow) gives yellow, yellow, green, yellow, yellow, and
// AllBut(-1, 0, kBlue) is five kBlue with the 0 unused.
QList<int32_t> AllBut(int i, int32_t colour, int32_t others)
{
    QList<int32_t> colours(5, others);
    if (i >= 0)
        colours[i] = colour;
    return colours;
}

} // namespace

// Records the addresses the desktop is asked to open, by scheme.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Addresses in the order they arrive; init clears it so each test counts only its own.
    QList<QUrl> opened;

public slots:
    // setUrlHandler names this slot as the string "open", so the slot's name must stay as it is.
    void open(const QUrl& url) { opened << url; }
};

class TestLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void dressedAsLinksOnFirstShowing();
    void theDesktopsHandWithoutTheCursorFile();
    void coloursFollowThePointer();
    void aClickOpensItsAddress_data();
    void aClickOpensItsAddress();
    void onlyTheBuiltInAddresses_data();
    void onlyTheBuiltInAddresses();

private:
    void ShowLinksPage();
    QTemporaryDir mDir;
    UrlRecorder mRecorder;
    BoxCloser* mBoxes = nullptr;
};

void TestLinks::initTestCase()
{
    QVERIFY(mDir.isValid());
    QVERIFY(MakeHelpFolder(PROGRAM_DIR, mDir.path()));
    vb::App::SetPath(mDir.path());
    // Routes all four schemes to the recorder so no real program opens; covering file and mailto
    // lets onlyTheBuiltInAddresses see it if OpenLink passes one of its rejected addresses on.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &mRecorder, "open");
}

void TestLinks::cleanupTestCase()
{
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestLinks::init()
{
    mRecorder.opened.clear();
    // Unloading first rebuilds the frame on every showing, which the first-showing and
    // missing-cursor tests rely on.
    mdi_Help::Instance().Unload();
    ShowLinksPage();
}

void TestLinks::ShowLinksPage()
{
    // Replaced on each showing so seen counts only the boxes of this one; the first delete is of
    // nullptr.
    delete mBoxes;
    mBoxes = new BoxCloser;
    mdi_Help::Get().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&mdi_Help::Get()));
    frmHelp& column = frmHelp::Get();
    // The four leading spaces are part of the entry's text; if findText finds nothing, the
    // visibility check below fails.
    column.Combo1->SetListIndex(column.Combo1->findText(QStringLiteral("    More info about color.")));
    QVERIFY(Links().isVisible());
}

void TestLinks::dressedAsLinksOnFirstShowing()
{
    // The hand is read from the same file so the labels' hotspots can be compared with it; the
    // shape alone only says the cursor is a bitmap.
    const QCursor hand = forms::LoadCursorFile(mDir.filePath(QStringLiteral("Hand.cur")));
    const QStringList captions{"Color Analysis and Effects", "Web Color Overview", "Color Psychology",
                               "Color Management and Color Science", "Computer Color Matters"};
    QCOMPARE(Links().Caption(), QStringLiteral(" Tintovane Color Links"));
    QCOMPARE(Links().pos(), QPoint(forms::TwipsToPixels(2800), 20));
    QCOMPARE(Colours(), AllBut(-1, 0, kBlue));
    for (int i = 0; i < 5; ++i) {
        forms::Label* label = Links().Label[i];
        QCOMPARE(label->Caption(), captions[i]);
        QVERIFY(label->FontUnderline());
        QCOMPARE(label->BackStyle(), int(forms::vbTransparent));
        // Rows 420 twips apart from 840: label 0 at 840 twips, label 4 at 2520.
        QCOMPARE(label->pos(), QPoint(108, forms::TwipsToPixels(840 + 420 * i)));
        QCOMPARE(label->MousePointer(), int(forms::vbCustom));
        QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label->cursor().hotSpot(), hand.hotSpot());
    }
    // The labels size themselves to their captions.
    QVERIFY(Links().Label[3]->width() > Links().Label[2]->width());
}

void TestLinks::theDesktopsHandWithoutTheCursorFile()
{
    const QString cursorFile = mDir.filePath(QStringLiteral("Hand.cur"));
    const QString aside = cursorFile + QStringLiteral(".aside");
    QVERIFY(QFile::rename(cursorFile, aside));
    mdi_Help::Instance().Unload();
    ShowLinksPage();
    // The file is put back before any check, because a failing QCOMPARE returns from the test and
    // would leave it missing for later tests; the rename's result is verified last for the same
    // reason.
    const bool moved = QFile::rename(aside, cursorFile);
    for (forms::Label* label : Links().Label)
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(moved);
}

void TestLinks::coloursFollowThePointer()
{
    QVERIFY(PointAtBackground());
    // QTRY_ waits because the pointer's motion reaches the page through the X server's events.
    QTRY_COMPARE(Colours(), AllBut(-1, 0, kLightYellow));
    QVERIFY(PointAtLabel(2));
    QTRY_COMPARE(Colours(), AllBut(2, kLightGreen, kLightYellow));
    // Over another label the first stays green.
    QVERIFY(PointAtLabel(0));
    QTRY_COMPARE(Colours()[0], kLightGreen);
    QCOMPARE(Colours()[2], kLightGreen);
    QVERIFY(PointAtBackground(5));
    QTRY_COMPARE(Colours(), AllBut(-1, 0, kLightYellow));
}

void TestLinks::aClickOpensItsAddress_data()
{
    QTest::addColumn<int>("label");
    for (int i = 0; i < 5; ++i)
        QTest::newRow(qPrintable(QStringLiteral("Label%1").arg(i + 1))) << i;
}

void TestLinks::aClickOpensItsAddress()
{
    QFETCH(int, label);
    QVERIFY(PointAtLabel(label));
    // Waiting for the hover colour shows that the page has seen the pointer arrive before the
    // click is sent.
    QTRY_COMPARE(Colours()[label], kLightGreen);
    QVERIFY(XdotoolSucceeded({"click", "1"}));
    QTRY_COMPARE(mRecorder.opened.size(), 1);
    QCOMPARE(mRecorder.opened[0], QUrl(help::WebLinks()[label]));
    QVERIFY(mRecorder.opened[0].scheme().startsWith(QLatin1String("http")));
    QCOMPARE(Colours()[label], kLightGreen);
    QCOMPARE(mBoxes->seen.size(), 1); // the start box only: a click reports nothing
}

void TestLinks::onlyTheBuiltInAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    for (const QString& link : help::WebLinks())
        QTest::newRow(qPrintable(link)) << link << true;
    QTest::newRow("a file") << "file:///etc/passwd" << false;
    QTest::newRow("another web page") << "https://example.com/" << false;
    // A built-in address with more text after it must be refused, so a check that only tests the
    // start of the address would fail here.
    QTest::newRow("a built-in address with more after it") << help::WebLinks()[0] + " ; rm -rf ~" << false;
    QTest::newRow("a mail address") << "mailto:someone@example.com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLinks::onlyTheBuiltInAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    // Checks the predicate, then that OpenLink agrees with it: one recorded address if accepted,
    // none if not.
    QCOMPARE(help::IsWebLink(address), opened);
    HelpProbe::OpenLink(Links(), address);
    QCOMPARE(mRecorder.opened.size(), opened ? 1 : 0);
}

// The moc include supplies the Q_OBJECT code for the two classes declared in this file.
QTEST_MAIN(TestLinks)
#include "tst_links.moc"
