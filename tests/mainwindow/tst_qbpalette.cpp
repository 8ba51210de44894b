// The QB palette, the RGB scroll bars, the shade bar and the channel boxes of
// the real main window, driven by mouse and key events.

#include "frmChartProbe.h"

#include "app/Database.h"
#include "forms/Application.h"
#include "forms/Beep.h"
#include "forms/Fonts.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "win32/Colours.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <cmath>
#include <functional>

// The pixels are read back exactly, so no high-DPI scaling; as the program does.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// The classic QB colours, 0x00BBGGRR.
constexpr int32_t kQB[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                             0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The drawing area is 66 x 220 pixels: cells of 33 x 28 drawn, 33 x 27.5 hit.
constexpr int kCellW = 33;
// Eight rows of 28 pixels would need 224, so the bottom row is drawn only down to 220;
// ExpectedSwatch still paints the full 224 rows.
constexpr int kCellH = 28;
// Bounds the pixel loop in cellsShowColourAndNumber, so no read goes below the drawn area.
constexpr int kDrawnHeight = 220;

// Frame colours as the program gives them; they may be references rather than values, so every
// comparison with a read pixel goes through Resolved.
const int32_t kFace = win32::SystemColour(win32::COLOR_BTNFACE);
const int32_t kShadow = win32::SystemColour(win32::COLOR_BTNSHADOW);
const int32_t kLight = win32::SystemColour(win32::COLOR_BTNHIGHLIGHT);
const int32_t kDark = win32::SystemColour(win32::COLOR_3DDKSHADOW);

// Cells run down the left column first: 0 to 7 on the left, 8 to 15 on the right. Cell 9 starts at
// (33, 28), cell 7 at (0, 196).
QPoint CellOrigin(int cell) { return {(cell / 8) * kCellW, (cell % 8) * kCellH}; }

// A negative colour is read as a system colour reference, with its low byte as the GetSysColor
// index; any other value, such as each entry of kQB, comes back unchanged.
int32_t Resolved(int32_t colour) { return colour < 0 ? win32::GetSysColor(colour & 0xFF) : colour; }

// Red is the low byte, as in the 0x00BBGGRR layout of kQB.
int Red(int32_t c) { return c & 0xFF; }

// Every test drives the same form, so state carries from one test to the next; init puts back what
// the tests rely on.
frmChart& Chart() { return frmChart::Get(); }

// A press at a point of the palette's drawing area (its border lies around it).
void PressPalette(Qt::MouseButton button, QPoint client)
{
    forms::PictureBox* box = Chart().picQBColors;
    // Offsetting by contentsRect turns drawing-area coordinates into widget coordinates, so a
    // negative point or one past 220 lands on the border, as pressHitsCell uses.
    QTest::mouseClick(box, button, {}, client + box->contentsRect().topLeft());
}

// (10, 10) lies inside the swatch, clear of the frame; for cell 7 that is y = 206, within the 220
// drawn rows.
void PressCell(int cell) { PressPalette(Qt::LeftButton, CellOrigin(cell) + QPoint(10, 10)); }

// Whether the cell shows its pressed frame: shadow inside the dark corner.
bool ShowsPressed(int cell)
{
    const QPoint at = CellOrigin(cell) + QPoint(1, 1);
    // The inner top-left pixel is face on a raised cell and shadow on a pressed one (see the
    // cellFrames rows), so the check depends on those two resolving to different values, which
    // cellFrames asserts.
    return Chart().picQBColors->Point(at.x(), at.y()) == Resolved(kShadow);
}

QList<int> PressedCells()
{
    // Collects every pressed cell rather than the first, so a test can see that at most the one
    // expected cell is pressed.
    QList<int> cells;
    for (int i = 0; i < 16; ++i) {
        if (ShowsPressed(i))
            cells << i;
    }
    return cells;
}

// What the inside of a cell's swatch shows: its colour under its number, the
// number centred on the cell (one pixel lower right when pressed), white on
// cells 0 to 9, black on the rest.
QImage ExpectedSwatch(int cell, bool pressed)
{
    // The image covers the whole drawing area, 66 x 224, so its pixels use the same coordinates as
    // Point on the palette and can be compared directly.
    QImage image(kCellW * 2, kCellH * 8, QImage::Format_RGB32);
    image.fill(win32::ToQRgb(kQB[cell]));
    const QFont font = forms::WindowsFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFontMetrics metrics(font);
    const QString number = QString::number(cell);
    const QPoint origin = CellOrigin(cell);
    const int shift = pressed ? 1 : 0;
    // Centres the number on the cell's pixel span origin.x to origin.x + 32: the midpoint is (2x +
    // 32) / 2, less half the text width, floored. For cell 0 with a text 6 pixels wide: 16 - 3 =
    // 13.
    const int left = int(std::floor((2 * origin.x() + kCellW - 1) / 2.0 - metrics.horizontalAdvance(number) / 2.0));
    // The same centring vertically, over origin.y to origin.y + 27 and the font's height; the
    // baseline is added later through ascent.
    const int top = int(std::floor((2 * origin.y() + kCellH - 1) / 2.0 - metrics.height() / 2.0));
    QPainter painter(&image);
    painter.setFont(font);
    // The switch from white to black between 9 and 10 is what the rows for cells 9 and 10 test.
    painter.setPen(QColor(cell < 10 ? Qt::white : Qt::black));
    painter.drawText(QPoint(left + shift, top + shift + metrics.ascent()), number);
    return image;
}

// The controls that show the colour, to see that nothing moved them.
QStringList ColourDisplay()
{
    frmChart& chart = Chart();
    // A snapshot of every control that shows the selected colour: the label, the shade bar and all
    // the code and value boxes; two equal snapshots mean none of them changed.
    QStringList shown{QString::number(chart.lblSelColor->BackColor()), QString::number(chart.hsbShade->Value())};
    for (forms::TextBox* box : chart.txtColor)
        shown << box->Text();
    for (forms::TextBox* box : {chart.Text1, chart.Text2, chart.Text3, chart.txtH, chart.txtS, chart.txtB})
        shown << box->Text();
    return shown;
}

QStringList ChannelControls()
{
    // Six strings, value then text for red, green and blue in turn, in the order the rows of
    // safePaletteViewChangesNoColour_data list them.
    QStringList shown;
    for (int i = 0; i < 3; ++i)
        shown << QString::number(Chart().hsbRGB[i]->Value()) << Chart().txtRGB[i]->Text();
    return shown;
}

QStyleOptionSlider OptionOf(const QScrollBar& bar)
{
    // Copies the bar's range, position and steps into the option, so the style computes the same
    // sub-control rectangles the bar uses when it hit-tests a click.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    // Every bar passed here is an HScrollBar, so the horizontal state is set outright.
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return option;
}

QRect PartOf(const QScrollBar& bar, QStyle::SubControl part)
{
    const QStyleOptionSlider option = OptionOf(bar);
    // The rectangle is in the bar's own coordinates, ready for QTest events sent to the bar.
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// Clicks on an arrow of the bar; the press and release come at once, so the
// arrow's repeat never starts. (The arrow keys are no use here: Qt's
// horizontal scroll bar moves left on Right.)
void ClickArrow(forms::HScrollBar* bar, QStyle::SubControl arrow, int times)
{
    // Each click is one single step; the shade rows take 10 clicks to move 10 units, from 255 to
    // 245.
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, PartOf(*bar, arrow).center());
}

// Presses on the thumb and drags it left in four moves of 10 pixels; the
// button stays down.
QPoint DragThumbLeft(forms::HScrollBar* bar)
{
    // How far 40 pixels moves the value depends on the bar's width and range, so callers read
    // Value afterwards instead of predicting it.
    QPoint at = PartOf(*bar, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    for (int i = 0; i < 4; ++i) {
        at -= QPoint(10, 0);
        QTest::mouseMove(bar, at);
    }
    // The last point is returned so the caller can release the button where the drag ended.
    return at;
}

void ClearPantonePrompts()
{
    // Emptied so that a test can see its action wrote both prompts back.
    Chart().lblPantone->SetCaption(QString());
    Chart().cboPantone->SetText(QString());
}

bool ShowsPantonePrompts()
{
    // Both prompts must be back together; either one alone fails.
    return Chart().lblPantone->Caption() == QLatin1String("Select a Pantone Color")
        && Chart().cboPantone->Text() == QLatin1String("Pantone Colors");
}

using Action = std::function<void()>;

} // namespace

// Lets lambdas travel through QTest data columns of type Action.
Q_DECLARE_METATYPE(Action)

class TestQBPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadShowsWhiteFromCell15();
    void cellsShowColourAndNumber_data();
    void cellsShowColourAndNumber();
    void cellFrames_data();
    void cellFrames();
    void pressedCellFollowsTheColour_data();
    void pressedCellFollowsTheColour();
    void pressHitsCell_data();
    void pressHitsCell();
    void pressOnTheShownColourChangesNothing_data();
    void pressOnTheShownColourChangesNothing();
    void shadeBar_data();
    void shadeBar();
    void draggingAThumb_data();
    void draggingAThumb();
    void typingIntoTheRedBox_data();
    void typingIntoTheRedBox();
    void pastingIntoTheBlueBox_data();
    void pastingIntoTheBlueBox();
    void aRefusalInABoxNeverEditedEmptiesIt();
    void safePaletteViewChangesNoColour_data();
    void safePaletteViewChangesNoColour();
    void focusSelectsTheChannelText_data();
    void focusSelectsTheChannelText();
    void pressSelectsTheWholeCode_data();
    void pressSelectsTheWholeCode();

private:
    // Sentinels that differ from the expected load values; -2 also differs from the -1 that
    // QBIndex gives when no cell is pressed.
    int32_t mColourAtLoad = -1;
    int mCellAtLoad = -2;
};

void TestQBPalette::initTestCase()
{
    // Runs once, before the first init, so the two fields record what the form showed on load,
    // before any press.
    vb::App::SetPath(PROGRAM_DIR);
    ConnectDatabase();
    Chart().Show();
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
    mColourAtLoad = Chart().lblSelColor->BackColor();
    mCellAtLoad = frmChartProbe(Chart()).QBIndex();
}

// White, shown by a press on cell 15 after one on cell 0, in decimal, in the
// picker view, with the focus away from the channel boxes.
void TestQBPalette::init()
{
    // The mode is set first so the presses below act as in the picker view, whatever view
    // safePaletteViewChangesNoColour left.
    Chart().Mode = ModePicker;
    // Decimal, so the channel boxes hold "255" as the typing and focus rows expect.
    Chart().chkHex->SetValue(forms::vbUnchecked);
    // After the press on cell 0 the colour is black, so the press on cell 15 always changes it to
    // white, whatever the last test left shown.
    PressCell(0);
    PressCell(15);
    Chart().hsbShade->SetFocus();
    QCOMPARE(Chart().lblSelColor->BackColor(), 0xFFFFFF);
}

void TestQBPalette::loadShowsWhiteFromCell15()
{
    QCOMPARE(mColourAtLoad, 0xFFFFFF);
    QCOMPARE(mCellAtLoad, 15);
}

void TestQBPalette::cellsShowColourAndNumber_data()
{
    QTest::addColumn<int>("cell");
    QTest::newRow("cell 0, top of the left column") << 0;
    QTest::newRow("cell 3") << 3;
    QTest::newRow("cell 7, bottom of the left column") << 7;
    QTest::newRow("cell 8, top of the right column") << 8;
    QTest::newRow("cell 9, the last white number") << 9;
    QTest::newRow("cell 10, the first black number") << 10;
    QTest::newRow("cell 14") << 14;
    QTest::newRow("cell 15, pressed for white") << 15;
}

void TestQBPalette::cellsShowColourAndNumber()
{
    QFETCH(int, cell);
    // After init, cell 15 is the only pressed cell.
    const bool pressed = cell == 15;
    QCOMPARE(ShowsPressed(cell), pressed);
    const QImage expected = ExpectedSwatch(cell, pressed);
    // Inside the black outline of the swatch, which is drawn 10 pixels smaller
    // than the cell, 4 pixels in (5 when pressed).
    const QPoint origin = CellOrigin(cell);
    // The interior runs from 5 to 26 across and 5 to 21 down on a raised cell, matching the
    // outline pixels at (4, 4) and (27, 22) in cellFrames; the loops cover 22 columns and 17 rows,
    // one pixel further on a pressed cell.
    const int inset = pressed ? 6 : 5;
    // For the bottom cells, 7 at y 201 to 217 and 15 at 202 to 218, the whole interior lies above
    // 220.
    for (int y = origin.y() + inset; y <= origin.y() + inset + kCellH - 12 && y < kDrawnHeight; ++y) {
        for (int x = origin.x() + inset; x <= origin.x() + inset + kCellW - 12; ++x) {
            // The expected pixel is turned into 0x00BBGGRR to compare with Point.
            const int32_t want = win32::FromQRgb(expected.pixel(x, y));
            if (Chart().picQBColors->Point(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Chart().picQBColors->Point(x, y), 6, 16, QLatin1Char('0'))
                                     .arg(want, 6, 16, QLatin1Char('0'))));
        }
    }
}

void TestQBPalette::cellFrames_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int32_t>("colour");
    // Cell 2 raised: light on the top and left, dark outside and shadow
    // inside on the right and bottom.
    QTest::newRow("raised top left") << 2 << QPoint(0, 0) << kLight;
    QTest::newRow("raised top right") << 2 << QPoint(32, 0) << kDark;
    QTest::newRow("raised left bottom") << 2 << QPoint(0, 27) << kDark;
    QTest::newRow("raised light ends") << 2 << QPoint(31, 0) << kLight;
    QTest::newRow("raised inner right") << 2 << QPoint(31, 1) << kShadow;
    QTest::newRow("raised inner bottom") << 2 << QPoint(1, 26) << kShadow;
    QTest::newRow("raised inner corner") << 2 << QPoint(31, 26) << kShadow;
    QTest::newRow("raised inner top left") << 2 << QPoint(1, 1) << kFace;
    QTest::newRow("raised face") << 2 << QPoint(3, 3) << kFace;
    QTest::newRow("raised swatch outline") << 2 << QPoint(4, 4) << 0;
    QTest::newRow("raised swatch outline far") << 2 << QPoint(27, 22) << 0;
    QTest::newRow("raised face beyond the swatch") << 2 << QPoint(28, 23) << kFace;
    QTest::newRow("raised swatch") << 2 << QPoint(5, 5) << kQB[2];
    // Cell 3 pressed: dark outside, shadow on the top and left, light on the
    // bottom and right.
    QTest::newRow("pressed top left") << 3 << QPoint(0, 0) << kDark;
    QTest::newRow("pressed bottom right") << 3 << QPoint(32, 27) << kDark;
    QTest::newRow("pressed inner top left") << 3 << QPoint(1, 1) << kShadow;
    QTest::newRow("pressed inner top right") << 3 << QPoint(30, 1) << kShadow;
    QTest::newRow("pressed inner left bottom") << 3 << QPoint(1, 25) << kShadow;
    QTest::newRow("pressed inner right") << 3 << QPoint(31, 1) << kLight;
    QTest::newRow("pressed inner bottom") << 3 << QPoint(1, 26) << kLight;
    QTest::newRow("pressed face top left") << 3 << QPoint(2, 2) << kFace;
    QTest::newRow("pressed face bottom right") << 3 << QPoint(30, 25) << kFace;
    QTest::newRow("pressed face before the swatch") << 3 << QPoint(4, 4) << kFace;
    QTest::newRow("pressed swatch outline") << 3 << QPoint(5, 5) << 0;
    QTest::newRow("pressed swatch outline far") << 3 << QPoint(28, 23) << 0;
    QTest::newRow("pressed swatch") << 3 << QPoint(6, 6) << kQB[3];
}

void TestQBPalette::cellFrames()
{
    QFETCH(int, cell);
    QFETCH(QPoint, offset);
    QFETCH(int32_t, colour);
    // The rows name a frame colour by role, which only means something if the four resolve to four
    // distinct values.
    const QList<int32_t> frameColours{Resolved(kFace), Resolved(kShadow), Resolved(kLight), Resolved(kDark)};
    for (int32_t c : frameColours)
        QCOMPARE(frameColours.count(c), 1); // else the frame rows could not tell them apart
    // Cell 3 pressed leaves cell 2 raised, so one press serves both groups of rows.
    PressCell(3);
    const QPoint at = CellOrigin(cell) + offset;
    QCOMPARE(Chart().picQBColors->Point(at.x(), at.y()), Resolved(colour));
}

void TestQBPalette::pressedCellFollowsTheColour_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QList<int>>("pressed");
    // init leaves cell 15 pressed.
    QTest::newRow("white at the start") << Action([] {}) << QList<int>{15};
    QTest::newRow("a press on cell 3") << Action([] { PressCell(3); }) << QList<int>{3};
    QTest::newRow("a colour of no cell") << Action([] {
        // One step down on red turns white into 254, 255, 255, a colour of no cell, so no cell is
        // pressed and QBIndex gives -1.
        ClickArrow(Chart().hsbRGB[0], QStyle::SC_ScrollBarSubLine, 1);
    }) << QList<int>{};
    QTest::newRow("blue 0 typed gives yellow, cell 14") << Action([] {
        // The focus selects the whole "255", so the typed 0 replaces it: 255, 255, 0 is kQB[14].
        Chart().txtRGB[2]->SetFocus();
        QTest::keyClicks(Chart().txtRGB[2], QStringLiteral("0"));
    }) << QList<int>{14};
    QTest::newRow("a system colour, whatever its value") << Action([] {
        // Picks the first system colour in 0 to 24 whose current value equals a QB colour, so the
        // row holds on any colour scheme; the colour comes from the system list, so no cell should
        // be pressed.
        for (int i = 0; i <= 24; ++i) {
            if (std::find(std::begin(kQB), std::end(kQB), win32::GetSysColor(i)) != std::end(kQB)) {
                Chart().cboSysColors->SetListIndex(i);
                return;
            }
        }
        QFAIL("no system colour has the value of a QB colour");
    }) << QList<int>{};
}

void TestQBPalette::pressedCellFollowsTheColour()
{
    QFETCH(Action, action);
    QFETCH(QList<int>, pressed);
    // The focus starts on the red bar, so the blue box's SetFocus in one row is a real change of
    // focus.
    Chart().hsbRGB[0]->SetFocus();
    action();
    QCOMPARE(PressedCells(), pressed);
    // QBIndex reports -1 when no cell is pressed.
    QCOMPARE(frmChartProbe(Chart()).QBIndex(), pressed.isEmpty() ? -1 : pressed.first());
}

void TestQBPalette::pressHitsCell_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int32_t>("colour");
    // Hit rows are 27.5 pixels: y 27 is row 0, 28 is row 1, and 55 / 27.5 = 2 is row 2 though 55 /
    // 28 = 1 is drawn row 1; 218 / 27.5 = 7.9 is row 7.
    QTest::newRow("27 pixels down: row 0") << QPoint(10, 27) << kQB[0];
    QTest::newRow("28 pixels down: row 1") << QPoint(10, 28) << kQB[1];
    QTest::newRow("55 pixels down: row 2, drawn in row 1") << QPoint(10, 55) << kQB[2];
    QTest::newRow("near the bottom edge: row 7") << QPoint(10, 218) << kQB[7];
    QTest::newRow("32 pixels right: left column") << QPoint(32, 0) << kQB[0];
    QTest::newRow("33 pixels right: right column") << QPoint(33, 0) << kQB[8];
    QTest::newRow("right column, row 1") << QPoint(60, 28) << kQB[9];
    // A press on the border hits no cell, so the white from init stays.
    QTest::newRow("on the left border: no cell") << QPoint(-1, 10) << 0xFFFFFF;
    QTest::newRow("on the bottom border: no cell") << QPoint(10, 221) << 0xFFFFFF;
}

void TestQBPalette::pressHitsCell()
{
    QFETCH(QPoint, at);
    QFETCH(int32_t, colour);
    PressPalette(Qt::LeftButton, at);
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    // Both the shown colour and the form's stored colour must follow the press.
    QCOMPARE(frmChartProbe(Chart()).Color(), colour);
}

void TestQBPalette::pressOnTheShownColourChangesNothing_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int32_t>("colour");
    // The New Color set aside as the picker sets it, without ShowColor.
    const int32_t picked = 0x030201;
    // White was the last colour shown, so a left press on cell 15 counts as a press on the shown
    // colour and the set-aside colour stays; a right press is ignored on any cell; only the left
    // press on cell 3 changes it.
    QTest::newRow("left on cell 15, white still shown last") << Qt::LeftButton << 15 << picked;
    QTest::newRow("right on cell 3") << Qt::RightButton << 3 << picked;
    QTest::newRow("left on cell 3") << Qt::LeftButton << 3 << kQB[3];
}

void TestQBPalette::pressOnTheShownColourChangesNothing()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, cell);
    QFETCH(int32_t, colour);
    // The label and codes are set directly, so the colour last shown through the form stays the
    // white from init.
    Chart().lblSelColor->SetBackColor(0x030201);
    frmChartProbe(Chart()).WriteColorCodes();
    ClearPantonePrompts();
    PressPalette(button, CellOrigin(cell) + QPoint(10, 10));
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    QCOMPARE(Chart().txtColor[3]->Text(), QString::number(colour));
    // The prompts come back in every row, even where the colour does not change.
    QVERIFY(ShowsPantonePrompts());
}

void TestQBPalette::shadeBar_data()
{
    QTest::addColumn<int32_t>("start");
    QTest::addColumn<int>("startBar");
    QTest::addColumn<Action>("move");
    QTest::addColumn<int32_t>("colour");
    QTest::addColumn<int>("bar");
    // The two kinds of move must give the same result: ten single steps by the arrows, or one
    // change of Value by code.
    const auto arrows = [](QStyle::SubControl arrow) {
        return Action([arrow] { ClickArrow(Chart().hsbShade, arrow, 10); });
    };
    const auto byCode = [](int d) {
        return Action([d] { Chart().hsbShade->SetValue(Chart().hsbShade->Value() + d); });
    };
    // Red clamps at 255, so the mean the bar then shows is 125, not 127.
    QTest::newRow("250, 100, 0 right by 10 arrow clicks")
        << 0x000064FA << 117 << arrows(QStyle::SC_ScrollBarAddLine) << 0x0A6EFF << 125;
    QTest::newRow("250, 100, 0 right by 10 from code") << 0x000064FA << 117 << byCode(10) << 0x0A6EFF << 125;
    QTest::newRow("white left by 10 arrow clicks")
        << 0xFFFFFF << 255 << arrows(QStyle::SC_ScrollBarSubLine) << 0xF5F5F5 << 245;
    QTest::newRow("white left by 10 from code") << 0xFFFFFF << 255 << byCode(-10) << 0xF5F5F5 << 245;
    // Red clamps at 0: the bar shows 93, not 92.
    QTest::newRow("5, 100, 200 left by 10 arrow clicks")
        << 0xC86405 << 102 << arrows(QStyle::SC_ScrollBarSubLine) << 0xBE5A00 << 93;
    QTest::newRow("5, 100, 200 left by 10 from code") << 0xC86405 << 102 << byCode(-10) << 0xBE5A00 << 93;
}

void TestQBPalette::shadeBar()
{
    QFETCH(int32_t, start);
    QFETCH(int, startBar);
    QFETCH(Action, move);
    QFETCH(int32_t, colour);
    QFETCH(int, bar);
    // SetColor then ShowColor puts the start colour through the display path, which sets the shade
    // bar to the start mean checked next.
    frmChartProbe(Chart()).SetColor(start);
    frmChartProbe(Chart()).ShowColor();
    QCOMPARE(Chart().hsbShade->Value(), startBar);
    ClearPantonePrompts();
    move();
    QCOMPARE(Chart().lblSelColor->BackColor(), colour);
    QCOMPARE(Chart().hsbShade->Value(), bar);
    // Splits the 0x00BBGGRR colour into red, green and blue to check each bar and box.
    const int channels[] = {colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Chart().hsbRGB[i]->Value(), channels[i]);
        QCOMPARE(Chart().txtRGB[i]->Text(), QString::number(channels[i]));
    }
    QVERIFY(ShowsPantonePrompts());
}

void TestQBPalette::draggingAThumb_data()
{
    QTest::addColumn<bool>("shade");
    QTest::newRow("the shade bar on white") << true;
    QTest::newRow("the red bar on white") << false;
}

void TestQBPalette::draggingAThumb()
{
    QFETCH(bool, shade);
    // Both bars start at 255, since init showed white.
    forms::HScrollBar* bar = shade ? Chart().hsbShade : Chart().hsbRGB[0];
    ClearPantonePrompts();
    const QPoint at = DragThumbLeft(bar);
    const int v = bar->Value();
    QVERIFY(v < 255);
    // The shade bar sets all three channels to its value; the red bar changes only red, leaving
    // green and blue at 255.
    const int32_t expected = shade ? RGB(v, v, v) : RGB(v, 255, 255);
    // The colour follows the thumb before it is let go.
    QCOMPARE(Chart().lblSelColor->BackColor(), expected);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    // Letting go keeps the value the drag reached.
    QCOMPARE(bar->Value(), v);
    QCOMPARE(Chart().lblSelColor->BackColor(), expected);
    // The red box shows v in both rows, since the shade bar also sets red to v.
    QCOMPARE(Chart().txtRGB[0]->Text(), QString::number(v));
    // Also after the red bar: the shade bar moved to the new mean.
    QVERIFY(ShowsPantonePrompts());
}

void TestQBPalette::typingIntoTheRedBox_data()
{
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("beeps");
    // The focus selects the whole text, so the first key replaces it.
    QTest::newRow("2") << false << "2"
                       << "2" << 2 << 0;
    QTest::newRow("2 5") << false << "25"
                         << "25" << 25 << 0;
    // The third digit would make 256, so it is refused with a beep and "25" stays.
    QTest::newRow("2 5 6: 256 refused") << false << "256"
                                        << "25" << 25 << 1;
    // The 0 alone gives "0"; the 5 then replaces it, so no leading zero remains.
    QTest::newRow("0 5: no leading zero") << false << "05"
                                          << "5" << 5 << 0;
    QTest::newRow("Backspace empties: 0") << false << "\b"
                                          << "0" << 0 << 0;
    // Refused keys leave the selected "255" in place and beep once.
    QTest::newRow("a letter in decimal") << false << "a"
                                         << "255" << 255 << 1;
    QTest::newRow("Enter") << false << "\r"
                           << "255" << 255 << 1;
    // In hex the box shows upper case; the g is refused and beeps, leaving the hex "FF" or the "F"
    // before it.
    QTest::newRow("hex f") << true << "f"
                           << "F" << 15 << 0;
    QTest::newRow("hex g") << true << "g"
                           << "FF" << 255 << 1;
    QTest::newRow("hex f g") << true << "fg"
                             << "F" << 15 << 1;
    // Hex 80 is 8 * 16 = 128.
    QTest::newRow("hex 8 0") << true << "80"
                             << "80" << 128 << 0;
}

void TestQBPalette::typingIntoTheRedBox()
{
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, beeps);
    Chart().chkHex->SetValue(hex ? forms::vbChecked : forms::vbUnchecked);
    forms::TextBox* box = Chart().txtRGB[0];
    box->SetFocus();
    // The beep count only grows, so the test compares the difference.
    const int beepsBefore = forms::BeepCount();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->Text(), text);
    QCOMPARE(Chart().hsbRGB[0]->Value(), red);
    QCOMPARE(Red(Chart().lblSelColor->BackColor()), red);
    QCOMPARE(forms::BeepCount() - beepsBefore, beeps);
}

void TestQBPalette::pastingIntoTheBlueBox_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("beeps");
    QTest::newRow("a number") << "42"
                              << "42" << 42 << 0;
    // A refused paste brings back the last text the box accepted, "7" here, and beeps once.
    QTest::newRow("above 255: the last accepted text back") << "300"
                                                            << "7" << 7 << 1;
    // The box keeps "1" and the bar takes 1, though the paste still beeps.
    QTest::newRow("a letter: the bar takes the digits") << "1x"
                                                        << "1" << 1 << 1;
    QTest::newRow("many digits") << "99999999999"
                                 << "7" << 7 << 1;
}

void TestQBPalette::pastingIntoTheBlueBox()
{
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, blue);
    QFETCH(int, beeps);
    forms::TextBox* box = Chart().txtRGB[2];
    box->SetFocus();
    // Typing 7 first gives the box an accepted text of the user's to fall back to, and the bar the
    // value 7.
    QTest::keyClicks(box, QStringLiteral("7"));
    QCOMPARE(Chart().hsbRGB[2]->Value(), 7);
    QApplication::clipboard()->setText(pasted);
    // With all selected, the paste replaces the whole text rather than inserting into it.
    box->selectAll();
    const int beepsBefore = forms::BeepCount();
    box->paste(); // as the box's own menu pastes
    QCOMPARE(box->Text(), text);
    // The caret ends after the text, including when a refused paste put the old text back.
    QCOMPARE(box->SelStart(), int(text.size()));
    QCOMPARE(Chart().hsbRGB[2]->Value(), blue);
    QCOMPARE(forms::BeepCount() - beepsBefore, beeps);
}

// No other test edits the green box, so it has no accepted text of the user's.
void TestQBPalette::aRefusalInABoxNeverEditedEmptiesIt()
{
    forms::TextBox* box = Chart().txtRGB[1];
    QApplication::clipboard()->setText(QStringLiteral("300"));
    box->selectAll();
    const int beepsBefore = forms::BeepCount();
    box->paste();
    // With no accepted text of its own, a refused paste empties the box, while the bar and the
    // colour keep white.
    QCOMPARE(box->Text(), QString());
    QCOMPARE(Chart().hsbRGB[1]->Value(), 255);
    QCOMPARE(Chart().lblSelColor->BackColor(), 0xFFFFFF);
    QCOMPARE(forms::BeepCount() - beepsBefore, 1);
}

void TestQBPalette::safePaletteViewChangesNoColour_data()
{
    QTest::addColumn<Action>("edit");
    QTest::addColumn<QStringList>("channels"); // value and text of red, green, blue
    QTest::newRow("the green bar's arrow")
        << Action([] { ClickArrow(Chart().hsbRGB[1], QStyle::SC_ScrollBarSubLine, 1); })
        << QStringList{"255", "255", "254", "255", "255", "255"};
    // Typing 7 moves the blue bar along with the box, yet the colour still stays.
    QTest::newRow("the blue box typed") << Action([] {
        Chart().txtRGB[2]->SetFocus();
        QTest::keyClicks(Chart().txtRGB[2], QStringLiteral("7"));
    }) << QStringList{"255", "255", "255", "255", "7", "7"};
}

void TestQBPalette::safePaletteViewChangesNoColour()
{
    QFETCH(Action, edit);
    QFETCH(QStringList, channels);
    // The focus starts on the green bar, so the blue box's SetFocus is a real change of focus; the
    // mode is set after it and before the snapshot.
    Chart().hsbRGB[1]->SetFocus();
    Chart().Mode = ModeSafe;
    const QStringList before = ColourDisplay();
    edit();
    QCOMPARE(ColourDisplay(), before);
    QCOMPARE(ChannelControls(), channels);
}

void TestQBPalette::focusSelectsTheChannelText_data()
{
    QTest::addColumn<int>("channel");
    QTest::newRow("red") << 0;
    QTest::newRow("blue") << 2;
}

void TestQBPalette::focusSelectsTheChannelText()
{
    QFETCH(int, channel);
    forms::TextBox* box = Chart().txtRGB[channel];
    Chart().hsbRGB[channel]->SetFocus();
    // Without a selection to begin with, the "255" selected after the Tab can only come from the
    // program's focus handling.
    box->deselect();
    QTest::keyClick(Chart().hsbRGB[channel], Qt::Key_Tab); // tabbing in leaves the selection as it was
    // The box must come right after its bar in the tab order.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->SelText(), QStringLiteral("255"));
}

void TestQBPalette::pressSelectsTheWholeCode_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    // The rows cover three buttons on three boxes: 3 is the decimal box, 4 the HTML box, 0 the
    // constant box.
    QTest::newRow("left on the decimal box") << 3 << Qt::LeftButton;
    QTest::newRow("right on the HTML box") << 4 << Qt::RightButton;
    QTest::newRow("middle on the constant box") << 0 << Qt::MiddleButton;
}

void TestQBPalette::pressSelectsTheWholeCode()
{
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    forms::TextBox* box = Chart().txtColor[index];
    box->deselect();
    QTest::mousePress(box, button, {}, QPoint(box->width() / 2, box->height() / 2));
    // A non-empty text keeps the next check from passing on an empty selection of an empty box.
    QVERIFY(!box->Text().isEmpty());
    QCOMPARE(box->SelText(), box->Text());
    // The release ends the click, so no button stays down for later tests.
    QTest::mouseRelease(box, button, {}, QPoint(box->width() / 2, box->height() / 2));
}

QTEST_MAIN(TestQBPalette)
#include "tst_qbpalette.moc"
