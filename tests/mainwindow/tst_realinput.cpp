// The main window driven through the X server, as a user drives it: keys and
// pointer go through xdotool, so Qt sees them as it sees a keyboard's and a
// mouse's, with the focus and the stacking of the real window deciding who
// gets them. Message boxes are recorded and answered as they appear.

#include "MessageBoxes.h"
#include "OnScreen.h"
#include "ProgramFolder.h"

#include "app/Database.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "win32/Colours.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

// The pixels are read back exactly, so no high-DPI scaling; as the program does.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

frmChart& Chart() { return frmChart::Get(); }

// Runs xdotool while the window goes on handling events, then lets the
// events it sent arrive.
void Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(xdotool.waitForStarted());
    // waitForFinished() is false once the process has ended, so ask the state.
    QDeadlineTimer deadline(10000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        xdotool.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    QCOMPARE(xdotool.state(), QProcess::NotRunning);
    QCOMPARE(xdotool.exitCode(), 0);
    QTest::qWait(150);
}

forms::TextBox* FieldNamed(const QString& name)
{
    const std::pair<const char*, forms::TextBox*> fields[] = {
        {"txtH", Chart().txtH},   {"txtS", Chart().txtS},   {"txtB", Chart().txtB},
        {"Text1", Chart().Text1}, {"Text2", Chart().Text2}, {"Text3", Chart().Text3},
    };
    for (const auto& [fieldName, field] : fields) {
        if (name == QLatin1String(fieldName))
            return field;
    }
    return nullptr;
}

QString WindowId() { return QString::number(Chart().winId()); }

// The pointer onto a point of `control`, as a move from elsewhere on it.
void PointAt(QWidget* control, QPoint at)
{
    const QPoint inWindow = control->mapTo(&Chart(), at);
    Xdotool({"mousemove", "--window", WindowId(), QString::number(inWindow.x()), QString::number(inWindow.y())});
}

void ClickAt(QWidget* control, QPoint at, int button = 1)
{
    PointAt(control, at);
    Xdotool({"click", QString::number(button)});
}

void Click(QWidget* control) { ClickAt(control, control->rect().center()); }

void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "60"} + keys); }

// Every code box's text and the New Color.
QStringList Codes()
{
    QStringList codes;
    for (const forms::TextBox* box : Chart().txtColor)
        codes << box->Text();
    return codes << QString::number(Chart().lblSelColor->BackColor());
}

QStringList Fields()
{
    QStringList texts;
    for (const forms::TextBox* field :
         {Chart().txtH, Chart().txtS, Chart().txtB, Chart().Text1, Chart().Text2, Chart().Text3})
        texts << field->Text();
    return texts;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

class TestRealInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tabRaisesNoKeys_data();
    void tabRaisesNoKeys();
    void aPressOnTheQBPaletteValidatesFirst();
    void aHoverImageShowsItsPicture();
    void hoverImagesFollowTheirView_data();
    void hoverImagesFollowTheirView();
    void enterInThePantoneBoxChoosesNothing();
    void aPasteIsCutToTheFieldsLength_data();
    void aPasteIsCutToTheFieldsLength();
    void theOldColorShowsWhatItsCodeStandsFor_data();
    void theOldColorShowsWhatItsCodeStandsFor();

private:
    // "title|text" of each box shown since the last clear.
    QStringList Boxes() const;
    QString ProgramFile(const QString& name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    std::optional<BoxCloser> mBoxes;
};

void TestRealInput::initTestCase()
{
    QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {"version"}) == 0);
    QVERIFY(CopyProgramFolder(PROGRAM_DIR, mDir.path()));
    // A number beyond 32 bits: the Old Color keeps its designed colour.
    QFile lastColor(ProgramFile(QStringLiteral("lastcolor.cps")));
    QVERIFY(lastColor.open(QIODevice::WriteOnly) && lastColor.write(" 2147483648 \r\n") > 0);
    lastColor.close();
    vb::App::SetPath(mDir.path());
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
    // Xvfb runs no window manager to hand the focus back to the window.
    mBoxes.emplace([] { QTimer::singleShot(0, &Chart(), [] { Chart().activateWindow(); }); });
}

void TestRealInput::init()
{
    // The picker view, hue mode, orange, the pointer on the window's surface.
    if (Chart().Mode != ModePicker)
        Chart().cmdPreset_Click();
    Chart().optH->SetValue(true);
    frmChartProbe(Chart()).SetColor(RGB(255, 128, 0));
    frmChartProbe(Chart()).ShowColor();
    PointAt(&Chart(), {300, 380});
    Chart().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
    mBoxes->seen.clear();
}

QStringList TestRealInput::Boxes() const
{
    QStringList boxes;
    for (const SeenBox& box : mBoxes->seen)
        boxes << box.title + QLatin1Char('|') + box.text;
    return boxes;
}

void TestRealInput::tabRaisesNoKeys_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("last");
    // Across H, S, B and R, G, B, each field in turn losing and gaining the focus.
    QTest::newRow("Tab from H to B") << "txtH"
                                     << "Tab"
                                     << "Text3";
    QTest::newRow("Shift+Tab from B to H") << "Text3"
                                           << "shift+Tab"
                                           << "txtH";
}

void TestRealInput::tabRaisesNoKeys()
{
    QFETCH(QString, first);
    QFETCH(QString, key);
    QFETCH(QString, last);
    forms::TextBox* start = FieldNamed(first);
    forms::TextBox* end = FieldNamed(last);
    QVERIFY(start && end);
    Click(start);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    const QStringList codes = Codes();
    const QStringList fields = Fields();
    Keys(QStringList(5, key));
    QTRY_COMPARE(QApplication::focusWidget(), end);
    QCOMPARE(Codes(), codes);
    QCOMPARE(Fields(), fields);
    QCOMPARE(Boxes(), QStringList());
}

void TestRealInput::aPressOnTheQBPaletteValidatesFirst()
{
    Click(Chart().Text1);
    Keys({"End", "BackSpace", "BackSpace", "BackSpace", "3", "0", "0"});
    QCOMPARE(Chart().Text1->Text(), QStringLiteral("300"));
    const QStringList codes = Codes();
    mBoxes->seen.clear();

    // Cell 9, blue: the right column, second row.
    ClickAt(Chart().picQBColors, {50, 40});
    QTRY_COMPARE(Boxes(), QStringList{QStringLiteral("Pellomar|Enter an Integer between 0 and 255.")});
    QTRY_COMPARE(QApplication::focusWidget(), Chart().Text1);
    QCOMPARE(Chart().Text1->Text(), QStringLiteral("300"));
    QCOMPARE(Codes(), codes);
    QVERIFY(frmChartProbe(Chart()).Color() != RGB(0, 0, 255));

    // Once R holds a colour channel, the same press goes through.
    Keys({"BackSpace", "BackSpace", "BackSpace", "9"});
    ClickAt(Chart().picQBColors, {50, 40});
    QTRY_COMPARE(Chart().lblSelColor->BackColor(), RGB(0, 0, 255));
}

void TestRealInput::aHoverImageShowsItsPicture()
{
    forms::Image* hover = Chart().cmdExit;
    PointAt(Chart().imgExit, Chart().imgExit->rect().center());
    QTRY_VERIFY(hover->Visible());
    const QImage picture = frmChartProbe::FormPicture(QStringLiteral("cmdExit"));
    QCOMPARE(hover->size(), picture.size());
    // Over the window's own surface, as the image draws it.
    QImage expected = Chart().Image().copy(hover->geometry());
    QPainter(&expected).drawImage(0, 0, picture);
    QTRY_COMPARE(OnScreen(*hover), expected);
}

void TestRealInput::hoverImagesFollowTheirView_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("modeAfter");
    QTest::newRow("the palette chooser") << "cmbPreset" << int(ModeSafe);
    QTest::newRow("the Pantone list") << "cboPantone" << int(ModePicker);
}

void TestRealInput::hoverImagesFollowTheirView()
{
    QFETCH(QString, list);
    QFETCH(int, modeAfter);
    const QString userColors = ProgramFile(QStringLiteral("usercolors.cps"));
    const QByteArray file = ReadFile(userColors);
    Chart().cmdPreset_Click();
    Chart().cmbPreset->SetListIndex(0);
    QCOMPARE(Chart().Mode, ModeCustom);
    PointAt(Chart().imgADD, Chart().imgADD->rect().center());
    QTRY_VERIFY(Chart().cmdADD->Visible());

    // The focus onto the list, the pointer not crossing the window's surface.
    forms::ComboBox* combo = list == QLatin1String("cmbPreset") ? Chart().cmbPreset : Chart().cboPantone;
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    Keys({"Down"});
    QTRY_COMPARE(Chart().Mode, modeAfter);
    QVERIFY(!Chart().cmdADD->Visible());
    QVERIFY(!Chart().imgADD->Visible());

    // A click where "+ Add" stood adds nothing.
    const QPoint at = Chart().cmdADD->geometry().center();
    Xdotool({"mousemove", "--window", WindowId(), QString::number(at.x()), QString::number(at.y()), "click", "1"});
    QCOMPARE(ReadFile(userColors), file);
}

void TestRealInput::enterInThePantoneBoxChoosesNothing()
{
    forms::ComboBox* pantone = Chart().cboPantone;
    QVERIFY(pantone->ListCount() > 1);
    // A name whose colour is not the one shown.
    const QString name = pantone->List(1);
    Click(pantone->lineEdit());
    QTRY_VERIFY(pantone->hasFocus());
    Keys({"ctrl+a", "BackSpace"});
    Xdotool({"type", "--delay", "30", name});
    QCOMPARE(pantone->Text(), name);
    const QStringList codes = Codes();
    const QString label = Chart().lblPantone->Caption();
    Keys({"Return"});
    QCOMPARE(Codes(), codes);
    QCOMPARE(Chart().lblPantone->Caption(), label);
    QCOMPARE(Chart().Mode, ModePicker);
}

void TestRealInput::aPasteIsCutToTheFieldsLength_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("after");
    QTest::newRow("G") << "Text2"
                       << "999";
}

void TestRealInput::aPasteIsCutToTheFieldsLength()
{
    QFETCH(QString, field);
    QFETCH(QString, after);
    forms::TextBox* box = FieldNamed(field);
    QVERIFY(box);
    QApplication::clipboard()->setText(QStringLiteral("99999"));
    Click(box);
    Keys({"End", "BackSpace", "BackSpace", "BackSpace"});
    QCOMPARE(box->Text(), QString());
    mBoxes->seen.clear();
    // The text box's own menu, and its Paste.
    ClickAt(box, box->rect().center(), 3);
    QTRY_VERIFY(QApplication::activePopupWidget());
    Keys({"p"});
    QTRY_COMPARE(box->Text(), after);
    QCOMPARE(box->MaxLength(), 3);
}

void TestRealInput::theOldColorShowsWhatItsCodeStandsFor_data()
{
    QTest::addColumn<int>("code"); // 0: as the load left it
    QTest::addColumn<int>("index");
    QTest::newRow("the designed window colour") << 0 << int(win32::COLOR_WINDOW);
    QTest::newRow("a saved highlight code")
        << int(win32::SystemColour(win32::COLOR_HIGHLIGHT)) << int(win32::COLOR_HIGHLIGHT);
}

void TestRealInput::theOldColorShowsWhatItsCodeStandsFor()
{
    QFETCH(int, code);
    QFETCH(int, index);
    if (code)
        Chart().Label2->SetBackColor(code);
    QCOMPARE(Chart().Label2->BackColor(), win32::SystemColour(index));
    Click(Chart().Label2);
    const int32_t shown = win32::GetSysColor(index);
    QTRY_COMPARE(Chart().lblSelColor->BackColor(), shown);
    QCOMPARE(Chart().Text1->Text(), QString::number(shown & 0xFF));
    QCOMPARE(Chart().Text2->Text(), QString::number((shown >> 8) & 0xFF));
    QCOMPARE(Chart().Text3->Text(), QString::number((shown >> 16) & 0xFF));
    for (const forms::TextBox* field : {Chart().txtH, Chart().txtS, Chart().txtB})
        QVERIFY2(field->Text().toInt() >= 0 && !field->Text().isEmpty(), qPrintable(field->Text()));
}

QTEST_MAIN(TestRealInput)
#include "tst_realinput.moc"
