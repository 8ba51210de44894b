// The Pantone lookup of the real main window: the list, a choice from each
// view, and a list that fails part way.

#include "frmChartProbe.h"

#include "Listed.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"

#include "Jet4Database.h"
#include "OutputFile.h"
#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

// Checks how the main window fills its colour-name combo box from the database, and what choosing
// a name does from each view. One window is shown for the whole run, over a copy of the program
// folder in a temporary directory. init brings it back to the picker view with black shown and the
// sound requests cleared. The load tests swap a second ado connection into gConnection for one
// LoadPantoneCbo call, then swap it back and reload the real list so later slots see all names.
// InitApplication runs during static initialisation, before the main that QTEST_MAIN provides.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Every slot works on the one window that frmChart::Get returns, which initTestCase shows.
frmChart& Chart() { return frmChart::Get(); }

// Reads the items from index 0 to ListCount - 1, so the result keeps the list's own order; an
// empty list gives an empty QStringList.
QStringList ListedNames()
{
    QStringList names;
    for (int i = 0; i < Chart().cboPantone->ListCount(); ++i)
        names << Chart().cboPantone->List(i);
    return names;
}

// Chooses a name in the list, as the mouse or the arrow keys do.
void Choose(const QString& name)
{
    const int index = Chart().cboPantone->findText(name);
    // For a name not in the list, findText gives -1, and QVERIFY2 fails the test with the name as
    // its message.
    QVERIFY2(index >= 0, qPrintable(name));
    Chart().cboPantone->SetListIndex(index);
}

std::u16string U16(const QString& text) { return text.toStdU16String(); }

// What one load showed: the boxes answered, and the names the list held while each box was up.
struct LoadSeen {
    QList<SeenBox> boxes;
    QList<QStringList> namesListed; // under each box
};

// Fills the list again from the database `file`, closing every box shown.
LoadSeen LoadFrom(const QString& file)
{
    LoadSeen seen;
    // The second connection is opened before the swap, so gConnection is only ever replaced by an
    // opened one.
    auto other = std::make_unique<ado::Connection>();
    other->Open(QStringLiteral("Driver={MDBTools};DBQ=") + file + QStringLiteral(";"));
    // Swapped in so that the load reads from `file`; the second swap puts the program's connection
    // back, and `other` is destroyed on return.
    std::swap(gConnection, other);
    // Cleared first, so the list afterwards holds only what this load added.
    Chart().cboPantone->Clear();
    {
        // The callback runs while each box is open, so namesListed records the list as it stood
        // when that box came up.
        BoxCloser closer([&] { seen.namesListed << ListedNames(); });
        Chart().LoadPantoneCbo();
        // Copied while closer still exists; its scope ends before the connection is swapped back.
        seen.boxes = closer.seen;
    }
    std::swap(gConnection, other);
    return seen;
}

} // namespace

// Qt runs these slots in their declared order, after initTestCase, with init before each one.
class TestPantone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void theListHoldsEveryName();
    void choosingFromEachView_data();
    void choosingFromEachView();
    void aNameWithAQuote();
    void aListThatFailsKeepsItsNames();
    void damagedDataPages_data();
    void damagedDataPages();

private:
    // Holds the copied program folder; the scratch databases are written beside the real one and
    // go with the directory.
    QTemporaryDir mDir;
};

void TestPantone::initTestCase()
{
    QVERIFY(mDir.isValid());
    // Working on a copy lets the tests write damaged and nameless databases without touching
    // PROGRAM_DIR.
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    // Set before ConnectDatabase, so the connection is made with the copy as the program's folder.
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowExposed(&Chart()));
}

void TestPantone::init()
{
    // cmdPreset_Click is called only when Mode is not ModePicker, to switch back from the palettes
    // that choosingFromEachView opens.
    if (Chart().Mode != ModePicker)
        Chart().cmdPreset_Click();
    // The hue option is checked again, since choosingFromEachView switches to saturation.
    Chart().optH->SetValue(true);
    frmChartProbe(Chart()).SetColor(0);
    frmChartProbe(Chart()).ShowColor();
    // Cleared last, so that cues asked for while resetting don't count in the test.
    win32::ClearSoundRequests();
}

void TestPantone::theListHoldsEveryName()
{
    // In the order of the table (data/pantone.csv), not sorted.
    const QStringList names = ListedNames();
    // 2800 is the row count of the table the program folder ships.
    QCOMPARE(names.size(), 2800);
    QCOMPARE(names.first(), QStringLiteral("Egret 11-0103 TCX"));
    QCOMPARE(names[1], QStringLiteral("Snow White 11-0602 TCX"));
}

void TestPantone::choosingFromEachView_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("cues");
    QTest::newRow("picker view") << "picker" << QStringList();
    QTest::newRow("safe palette") << "safe" << QStringList();
    QTest::newRow("custom palette") << "custom" << QStringList();
    QTest::newRow("image viewer") << "viewer" << QStringList{"bloop_x"};
}

void TestPantone::choosingFromEachView()
{
    QFETCH(QString, view);
    QFETCH(QStringList, cues);
    frmChart& chart = Chart();
    // Saturation is chosen first, so the checks below show that a choice keeps that picker mode.
    QTest::mouseClick(chart.optS, Qt::LeftButton);
    if (view == "safe" || view == "custom")
        chart.cmdPreset_Click();
    if (view == "custom")
        chart.cmbPreset->SetListIndex(0);
    if (view == "viewer")
        frmChartProbe(chart).ShowImageViewer();
    // Cleared after the view switches, so only the choice's own cues are compared.
    win32::ClearSoundRequests();
    const int shadeBefore = chart.hsbShade->Value();

    const QString name = QStringLiteral("Baby Blue 13-4308 TCX"); // 181, 199, 211
    Choose(name);
    // Whatever view it starts in, the choice ends in the picker view: the palette and viewer
    // controls are hidden and the picker frame is shown.
    QCOMPARE(CuesAskedFor(), cues);
    QCOMPARE(chart.Mode, ModePicker);
    QCOMPARE(gPickerMode, PickerSaturation);
    QVERIFY(chart.Frame2->Visible());
    QVERIFY(chart.chkCapture->Enabled());
    QVERIFY(!chart.cmbPreset->Visible());
    QVERIFY(!chart.Label12->Visible());
    QVERIFY(!chart.Label14->Visible());
    QVERIFY(!chart.imgADD->Visible());
    QVERIFY(!chart.lblADDColor->Visible());
    QVERIFY(!chart.Picture2->Visible());
    QVERIFY(chart.fraQBColors->Visible());
    // RGB packs red in the low byte: 181 + 199 × 256 + 211 × 65536.
    QCOMPARE(chart.lblSelColor->BackColor(), int32_t(RGB(181, 199, 211)));
    QCOMPARE(chart.Text1->Text(), QStringLiteral("181"));
    QCOMPARE(chart.Text2->Text(), QStringLiteral("199"));
    QCOMPARE(chart.Text3->Text(), QStringLiteral("211"));
    QCOMPARE(chart.lblPantone->Caption(), name);
    // The shade bar's move puts the prompt back in the combo box.
    const bool shadeMoved = chart.hsbShade->Value() != shadeBefore;
    QCOMPARE(chart.cboPantone->Text(), shadeMoved ? QStringLiteral("Pantone Colors") : name);
}

void TestPantone::aNameWithAQuote()
{
    // The apostrophe must still find its row; the colour and caption show that the lookup matched
    // it.
    const QString name = QStringLiteral("Baby's Breath 11-0202 TCX"); // 233, 226, 209
    Choose(name);
    QCOMPARE(Chart().lblSelColor->BackColor(), int32_t(RGB(233, 226, 209)));
    QCOMPARE(Chart().lblPantone->Caption(), name);
    QCOMPARE(Chart().Text1->Text(), QStringLiteral("233"));
}

void TestPantone::aListThatFailsKeepsItsNames()
{
    // Ten names, then a record without one, which no list item can take.
    jet4::Table table{u"tblPantoneConvTable",
                      {{u"PANTONENAM", jet4::ColumnType::Text, 50},
                       {u"R", jet4::ColumnType::Integer},
                       {u"G", jet4::ColumnType::Integer},
                       {u"B", jet4::ColumnType::Integer}},
                      {}};
    QStringList tenNames;
    for (int i = 1; i <= 10; ++i) {
        tenNames << QStringLiteral("Colour %1").arg(i);
        table.rows.push_back({U16(tenNames.last()), i, i, i});
    }
    // A Null name in the eleventh row; Colour 12 after it is never listed, since the ten names are
    // all that remain.
    table.rows.push_back({std::monostate{}, 11, 11, 11});
    table.rows.push_back({U16(QStringLiteral("Colour 12")), 12, 12, 12});
    const QString file = mDir.filePath(QStringLiteral("nameless.mdb"));
    replaceFile(file.toStdString(), jet4::buildDatabase(table));

    auto broken = std::make_unique<ado::Connection>();
    broken->Open(QStringLiteral("Driver={MDBTools};DBQ=") + file + QStringLiteral(";"));
    std::swap(gConnection, broken);
    // Cleared so that the names left afterwards are only those this failed load added.
    Chart().cboPantone->Clear();
    QList<SeenBox> boxes;
    QList<QStringList> namesListed; // under each box
    {
        BoxCloser closer([&] { namesListed << ListedNames(); });
        Chart().LoadPantoneCbo();
        boxes = closer.seen;
    }
    // Read straight after the failed load, before the reload below.
    const QStringList cues = CuesAskedFor();
    std::swap(gConnection, broken);
    // Read after the swap back but before the clear, so this is what the failed load left in the
    // list.
    const QStringList kept = ListedNames();
    Chart().cboPantone->Clear();
    // Reload through the real connection.
    Chart().LoadPantoneCbo(); // the real list back for whatever follows

    QCOMPARE(kept, tenNames);
    QCOMPARE(boxes.size(), 1);
    // The text is the heading, CRLF, then the error number, " - " and its description.
    QCOMPARE(boxes[0].text, QStringLiteral("Error loading Pantone combo box!\r\n94 - Invalid use of Null"));
    QCOMPARE(boxes[0].title, QStringLiteral("Tintovane"));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    QCOMPARE(boxes[0].buttons, QMessageBox::Ok);
    // One snapshot, taken while the only box was up, already holds the ten names, so they were
    // listed before the box appeared.
    QCOMPARE(namesListed, QList<QStringList>{tenNames});
    // BOING is not among the cues before the box, yet it is the only cue after the load, so it is
    // asked for once the box is up.
    QVERIFY(!boxes[0].cuesBefore.contains(QStringLiteral("BOING")));
    QCOMPARE(cues, QStringList{QStringLiteral("BOING")});
}

void TestPantone::damagedDataPages_data()
{
    // firstPage and pages count 4096-byte pages that are overwritten with 0xFF; zero pages leaves
    // the copy whole, which is the sound row.
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("reason");
    QTest::newRow("sound") << 0 << 0 << QString();
    // The driver leaves their rows out, says so on its standard error alone
    // and ends the others without failing.
    QTest::newRow("pages 20 to 29 unreadable")
        << 20 << 10
        << "-2147467259 - The database driver reported damage while reading the rows: warning: page 20 from map "
           "doesn't match";
}

void TestPantone::damagedDataPages()
{
    QFETCH(int, firstPage);
    QFETCH(int, pages);
    QFETCH(QString, reason);
    // The full list from initTestCase's load, kept to compare what survives the damage.
    const QStringList every = ListedNames();
    QCOMPARE(every.size(), 2800);
    QFile sound(mDir.filePath(QStringLiteral("PantoneConv.mdb")));
    QVERIFY(sound.open(QIODevice::ReadOnly));
    QByteArray bytes = sound.readAll();
    // Equal lengths make replace overwrite in place, so the file keeps its size; page 20 starts at
    // byte 81920.
    bytes.replace(firstPage * 4096, pages * 4096, QByteArray(pages * 4096, char(0xFF)));
    const QString file = mDir.filePath(QStringLiteral("damaged.mdb"));
    replaceFile(file.toStdString(), std::vector<uint8_t>(bytes.begin(), bytes.end()));

    const LoadSeen seen = LoadFrom(file);
    const QList<SeenBox>& boxes = seen.boxes;
    const QStringList cues = CuesAskedFor();
    const QStringList kept = ListedNames();
    // The real list is put back before any check, so a failing QCOMPARE can't leave the short list
    // for later slots.
    Chart().cboPantone->Clear();
    Chart().LoadPantoneCbo(); // the real list back for whatever follows

    if (reason.isEmpty()) {
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(kept, every);
        QCOMPARE(cues, QStringList());
        return;
    }
    QCOMPARE(boxes.size(), 1);
    const QString prefix = QStringLiteral("Error loading Pantone combo box!\r\n") + reason;
    // startsWith, since the driver's report may go on past the first warning.
    QVERIFY2(boxes[0].text.startsWith(prefix), qPrintable(boxes[0].text));
    QCOMPARE(boxes[0].title, QStringLiteral("Tintovane"));
    QCOMPARE(boxes[0].icon, QMessageBox::NoIcon);
    // The names the driver gave stay, listed before the box.
    QCOMPARE(seen.namesListed, QList<QStringList>{kept});
    // Some but not all names: the rows on the overwritten pages are missing while the rest load.
    QVERIFY2(kept.size() > 2000 && kept.size() < 2800, qPrintable(QString::number(kept.size())));
    QVERIFY(InOrderWithin(kept, every));
    // As in aListThatFailsKeepsItsNames, BOING comes only once the box is up, and it is the one
    // cue of the load.
    QVERIFY(!boxes[0].cuesBefore.contains(QStringLiteral("BOING")));
    QCOMPARE(cues, QStringList{QStringLiteral("BOING")});
}

QTEST_MAIN(TestPantone)
#include "tst_pantone.moc"
