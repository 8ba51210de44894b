// The picker view and the colour entry fields of the real main window,
// driven by mouse and key events at pixel positions. The field is
// (138, 10) to (393, 265), the slider (405, 10) to (419, 265).

#include "MessageBoxes.h"
#include "frmChartProbe.h"

#include "app/Database.h"
#include "colour/Conversions.h"
#include "colour/Mod_Color.h"
#include "colour/PickerField.h"
#include "colour/PickerMarks.h"
#include "forms/Application.h"
#include "forms/MousePointer.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "winmm/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>

// The pixels are read back exactly, so no high-DPI scaling; as the program does.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// Every slot drives the one window that frmChart::Get returns.
frmChart& Chart() { return frmChart::Get(); }

// Packs the channels with red lowest, as a Windows COLORREF does: Colour(10, 7, 30) = 10 + 7 × 256
// + 30 × 65536 = 1967882, which the hex code field shows as #0A071E.
int32_t Colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// A middle colour with exact saturation 75 and brightness 80 (hue 220):
// hue mode puts the marker at (329, 61) and the arrows at row 109,
// saturation mode at (294, 61) and 74, brightness mode at (294, 74) and 61.
const int32_t Middle = Colour(51, 102, 204);

// "title|text" of each box; every one an OK box without icon, with its own
// "BOING" asked for just before it.
QStringList Described(const QList<SeenBox>& boxes)
{
    QStringList described;
    for (int i = 0; i < boxes.size(); ++i) {
        const SeenBox& box = boxes[i];
        // The i-th box, counting from 0, must have exactly i + 1 BOING cues before it, with the
        // last cue being BOING, so each box asks for its own cue.
        const bool boing = !box.cuesBefore.isEmpty() && box.cuesBefore.last() == QLatin1String("BOING")
            && box.cuesBefore.count(QStringLiteral("BOING")) == i + 1;
        const bool plain = box.icon == QMessageBox::NoIcon && box.buttons == QMessageBox::Ok;
        // Mismatches are appended to the text, so they show in the QCOMPARE message next to the
        // title and text.
        described << box.title + QLatin1Char('|') + box.text
                + (boing ? QString() : QStringLiteral(" (no BOING before)"))
                + (plain ? QString() : QStringLiteral(" (not a plain OK box)"));
    }
    return described;
}

void Send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The global position is mapped from the local one; sendEvent delivers the event before Send
    // returns.
    QMouseEvent event(type, at, Chart().mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&Chart(), &event);
}

// A press and release at a pixel position with fractions.
void ClickAt(QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // held is the set of buttons down after the event: the pressed one on a press, none on a
    // release.
    Send(QEvent::MouseButtonPress, at, button, button);
    Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// Whole-pixel clicks go through QTest, whose mouse helpers take only integer points.
void ClickAt(QPoint at) { QTest::mouseClick(&Chart(), Qt::LeftButton, {}, at); }

// Redraws the picker in a mode for a New Color, as an option click does.
void Start(int16_t mode, int32_t colour)
{
    frmChart& chart = Chart();
    // The New Color is set first, since the mode load takes the colour from it.
    chart.lblSelColor->SetBackColor(colour);
    // Any mode other than hue or saturation goes to the brightness option.
    forms::OptionButton* option = mode == PickerHue ? chart.optH : mode == PickerSaturation ? chart.optS : chart.optB;
    // Checking an option that is already checked would change nothing, so that mode is reloaded
    // with LoadMode directly.
    if (option->Value())
        chart.LoadMode(mode);
    else
        option->SetValue(true);
}

QPoint Marker() { return {gPickerX, gPickerY}; }

// The control with the focus, once the window is active again after a box.
QWidget* Focused()
{
    // A message box takes the activation, so the focus widget only counts once the window is
    // active again; nullptr makes the caller's comparison fail.
    if (!QTest::qWaitForWindowActive(&Chart()))
        return nullptr;
    return QApplication::focusWidget();
}

// A click on a control, which takes the focus from the field that has it.
void ClickOn(QWidget* control)
{
    QVERIFY(QTest::qWaitForWindowActive(&Chart()));
    QTest::mouseClick(control, Qt::LeftButton);
}

// gSliderY can hold a fraction; qRound takes it to the nearest row, as the data columns give it.
int ArrowRow() { return qRound(gSliderY); }

// Point returns the drawn pixel packed in the same order as Colour, so it compares directly with
// the expected values.
int32_t SurfaceAt(int x, int y) { return Chart().Point(x, y); }

QString Channels(int32_t c)
{
    const frmChart& chart = Chart();
    const QString fields = chart.Text1->Text() + QLatin1Char(',') + chart.Text2->Text() + QLatin1Char(',')
        + chart.Text3->Text();
    // For Colour(10, 7, 30) the expected text is 10,7,30; an empty result means the R, G and B
    // fields match.
    const QString expected = QStringLiteral("%1,%2,%3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
    return fields == expected ? QString() : fields + QStringLiteral(" for ") + expected;
}

// The hue field painted for the pure hue in the slider at a row.
void PaintHueFieldFromSlider(int row)
{
    int16_t r, g, b;
    // The slider column at x = 410 shows the pure hue for each row, so its pixel gives
    // PaintPickerH the hue to paint.
    SplitRGB(SurfaceAt(410, row), r, g, b);
    PaintPickerH(r, g, b);
}

// A 256 × 256 area from (138, 10): right() is 393 and bottom() is 265, the field's last pixels.
const QRect FieldArea(138, 10, 256, 256);

// The columns just left and right of the slider, where the arrows are drawn.
bool BesideSlider(int x) { return (x >= 399 && x <= 403) || (x >= 422 && x <= 427); }

// Drops the alpha byte of QImage's ARGB pixel, so that only the colour is compared.
QRgb Rgb(QRgb pixel) { return pixel & 0xFFFFFF; }

// Draws the marker and the arrows once more where they should be: if each
// was there exactly once, that leaves the field as `paintField` paints it
// and the columns beside the slider as the background. The marks are then
// drawn again on the clean field, for the steps that follow. Describes the
// first pixel left wrong; empty if none.
QString MarksLeftOver(int arrowRow, const std::function<void()>& paintField)
{
    frmChart& chart = Chart();
    chart.DrawPicker();
    DrawSliderArrows(int16_t(arrowRow));
    // copy() detaches the snapshot from the image, which is drawn on again below.
    const QImage unmarked = chart.Image().copy();
    // Repainted from scratch to give the reference with no marks at all.
    paintField();
    const QImage clean = chart.Image().copy();
    // The marks are drawn again on the clean field, so the window's next redraw removes them
    // instead of adding a second set.
    chart.DrawPicker();
    DrawSliderArrows(int16_t(arrowRow));

    // Rows are scanned top to bottom, and only the first differing pixel is reported.
    for (int y = FieldArea.top(); y <= FieldArea.bottom(); ++y)
        for (int x = FieldArea.left(); x <= FieldArea.right(); ++x)
            if (Rgb(unmarked.pixel(x, y)) != Rgb(clean.pixel(x, y)))
                return QStringLiteral("field pixel (%1, %2) left over").arg(x).arg(y);
    // Beside the slider the reference is the background picture, since the field painting doesn't
    // reach those columns.
    const QImage& background = chart.Picture();
    // Rows 0 to 299 take in the slider's rows 10 to 265, with room for arrows drawn past either
    // end.
    for (int y = 0; y < 300; ++y)
        for (int x = 399; x <= 427; ++x)
            if (BesideSlider(x) && Rgb(unmarked.pixel(x, y)) != Rgb(background.pixel(x, y)))
                return QStringLiteral("arrow pixel (%1, %2) left over").arg(x).arg(y);
    return {};
}

// Channels of the field's pixels that are no multiple of 51.
int ChannelsOffWebLevels()
{
    int off = 0;
    for (int y = FieldArea.top(); y <= FieldArea.bottom(); ++y)
        for (int x = FieldArea.left(); x <= FieldArea.right(); ++x) {
            const int32_t c = SurfaceAt(x, y);
            // Channels, not pixels, are counted, so one pixel can add up to 3; the web levels are
            // 0, 51, 102, 153, 204 and 255.
            for (int channel : {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF})
                off += channel % 51 != 0;
        }
    return off;
}

using FieldPainting = std::function<void()>;

} // namespace

// Registers the std::function alias, so a QTest data column can carry a field painting.
Q_DECLARE_METATYPE(FieldPainting)

class TestPicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fieldPressesInHueMode_data();
    void fieldPressesInHueMode();
    void sliderPressesInHueMode_data();
    void sliderPressesInHueMode();
    void dragsPickOnlyWithTheLeftButtonAlone_data();
    void dragsPickOnlyWithTheLeftButtonAlone();
    void pickingInTheFieldShowsThePickerPointer();
    void brightnessModeReadsTheRepaintedSlider();
    void releaseAfterASaturationSliderDragRepaintsTheField();
    void loadModeRoundsTheHueWhereShowColorDropsIt();
    void oldColourSwatch_data();
    void oldColourSwatch();
    void hotRectangles_data();
    void hotRectangles();
    void onlyWebColours();
    void aHueTextThatIsNoNumberReadsAsZero();

    void typedValues_data();
    void typedValues();
    void leavingAField_data();
    void leavingAField();
    void zeroZeroSevenInG();
    void anEmptyGCountsAsZero();
    void typedRGBOutsideThePickerView();
    void marksAfterATypedValue_data();
    void marksAfterATypedValue();

private:
    // Helpers for the text-field slots; both fail the running test when the field can't take the
    // focus.
    void focusOn(forms::TextBox* field);
    void type(forms::TextBox* field, const QString& keys);
};

void TestPicker::initTestCase()
{
    // Set before any message box comes up, since the slots compare box titles.
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    vb::App::SetPath(PROGRAM_DIR);
    ConnectDatabase();
    frmChart& chart = Chart();
    chart.Show();
    // Active, not just exposed, since the focus checks and key clicks need the active window.
    QVERIFY(QTest::qWaitForWindowActive(&chart));
    // The first showing checks optH and draws the hue mode.
    QVERIFY(chart.optH->Value());
    QCOMPARE(gPickerMode, PickerHue);
}

void TestPicker::init()
{
    frmChart& chart = Chart();
    // Mode is set directly, since typedRGBOutsideThePickerView leaves the window in browse mode.
    chart.Mode = ModePicker;
    // A typing flag that a test left set is used up here, on a valid value.
    chart.Text1->SetText(chart.Text1->Text() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"));
    win32::ClearSoundRequests();
}

void TestPicker::cleanup()
{
    // Valid texts everywhere, so that the focus can move on.
    frmChart& chart = Chart();
    // A field left holding an invalid value would refuse the focus change below with a message
    // box.
    for (forms::TextBox* field : {chart.Text1, chart.Text2, chart.Text3, chart.txtH, chart.txtS, chart.txtB})
        field->SetText(QStringLiteral("0"));
    // Moves the focus off the text fields, so none of them keeps it into the next slot.
    chart.optH->setFocus();
}

void TestPicker::focusOn(forms::TextBox* field)
{
    ClickOn(field);
    // Fails when the click didn't give the field the focus, as when a box for the field before
    // refused it.
    QCOMPARE(Focused(), field);
}

// Types into the field in place of its text.
void TestPicker::type(forms::TextBox* field, const QString& keys)
{
    focusOn(field);
    // Selecting all first makes the keys replace the whole text; keyClicks sends one key at a
    // time, so "300" passes through 3 and 30 first.
    field->selectAll();
    QTest::keyClicks(field, keys);
}

void TestPicker::fieldPressesInHueMode_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("marker");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("colour"); // -1: the field's pixel under the marker
    QTest::addColumn<bool>("hit");

    // Red puts the marker at the top right corner (393, 10).
    QTest::newRow("top left corner") << QPointF(138, 10) << QPoint(138, 10) << "0"
                                     << "100" << 0xFFFFFF << true;
    // Saturation grows to the right and brightness upward, so the bottom right corner is S 100 and
    // B 0, black.
    QTest::newRow("bottom right corner") << QPointF(393, 265) << QPoint(393, 265) << "100"
                                         << "0" << 0 << true;
    QTest::newRow("bottom left corner") << QPointF(138, 265) << QPoint(138, 265) << "0"
                                        << "0" << 0 << true;
    QTest::newRow("right edge x = 393") << QPointF(393, 137) << QPoint(393, 137) << "100"
                                        << "50" << -1 << true;
    // The position rounds half to even: 200.5 gives 200 and 100.5 gives 100, but 201.5 gives 202.
    QTest::newRow("halves to even 200.5, 100.5") << QPointF(200.5, 100.5) << QPoint(200, 100) << "24"
                                                 << "64" << -1 << true;
    QTest::newRow("halves to even 201.5, 99.5") << QPointF(201.5, 99.5) << QPoint(202, 100) << "25"
                                                << "64" << -1 << true;
    // A miss leaves red as it was: the marker at (393, 10), S and B at 100, and colour 0x0000FF,
    // which is red in Colour's packing.
    QTest::newRow("x = 394 misses") << QPointF(394, 137) << QPoint(393, 10) << "100"
                                    << "100" << 0x0000FF << false;
    QTest::newRow("x = 393.5 misses") << QPointF(393.5, 137) << QPoint(393, 10) << "100"
                                      << "100" << 0x0000FF << false;
    // 137.9 rounds to 138 yet misses, and 9.5 rounds to 10 yet misses, so the hit test uses the
    // position before rounding.
    QTest::newRow("x = 137.9 misses") << QPointF(137.9, 137) << QPoint(393, 10) << "100"
                                      << "100" << 0x0000FF << false;
    QTest::newRow("y = 9.5 misses") << QPointF(200, 9.5) << QPoint(393, 10) << "100"
                                    << "100" << 0x0000FF << false;
    QTest::newRow("y = 265.5 misses") << QPointF(200, 265.5) << QPoint(393, 10) << "100"
                                      << "100" << 0x0000FF << false;
}

void TestPicker::fieldPressesInHueMode()
{
    QFETCH(QPointF, at);
    QFETCH(QPoint, marker);
    QFETCH(QString, s);
    QFETCH(QString, b);
    QFETCH(int, colour);
    QFETCH(bool, hit);
    frmChart& chart = Chart();
    Start(PickerHue, Colour(255, 0, 0));
    // The shade bar at this colour already, so that only a pick resets the prompts.
    frmChartProbe(chart).WriteColorCodes();
    // A caption set by hand shows whether the press reset it, which only a hit does.
    chart.lblPantone->SetCaption(QStringLiteral("PANTONE 1"));

    ClickAt(at);
    QCOMPARE(Marker(), marker);
    QCOMPARE(chart.txtS->Text(), s);
    QCOMPARE(chart.txtB->Text(), b);
    QCOMPARE(chart.txtH->Text(), QStringLiteral("0"));
    // Rows with -1 take the expected colour from the field's own pixel under the marker.
    const int32_t expected = colour == -1 ? SurfaceAt(marker.x(), marker.y()) : colour;
    QCOMPARE(chart.lblSelColor->BackColor(), expected);
    QCOMPARE(Channels(expected), QString());
    // txtColor[3] shows the packed colour as a decimal number.
    QCOMPARE(chart.txtColor[3]->Text(), QString::number(expected));
    QCOMPARE(chart.lblPantone->Caption(), hit ? QStringLiteral("Select a Pantone Color") : QStringLiteral("PANTONE 1"));
}

void TestPicker::sliderPressesInHueMode_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("h");
    QTest::addColumn<int>("arrowRow");
    QTest::addColumn<int>("colour"); // at the press: the hue under the arrows at the fields' S and B

    // Blue: hue 240, saturation and brightness 100, the arrows at row 95.
    const int blue = Colour(0, 0, 255);
    const int red = Colour(255, 0, 0);
    QTest::newRow("top y = 10") << blue << QPointF(410, 10) << "360" << 10 << red;
    QTest::newRow("bottom y = 265") << blue << QPointF(410, 265) << "0" << 265 << red;
    // Rows 8 and 9 clamp to the top row 10, and 267.9 clamps to 265; 7.9 and 268 miss and leave
    // blue.
    QTest::newRow("y = 8 clamped to the top") << blue << QPointF(410, 8) << "360" << 10 << red;
    QTest::newRow("y = 9 clamped to the top") << blue << QPointF(410, 9) << "360" << 10 << red;
    QTest::newRow("y = 267.9 clamped to the bottom") << blue << QPointF(410, 267.9) << "0" << 265 << red;
    QTest::newRow("y = 7.9 misses") << blue << QPointF(410, 7.9) << "240" << 95 << blue;
    QTest::newRow("y = 268 misses") << blue << QPointF(410, 268) << "240" << 95 << blue;
    // Presses from x 405 through 430.9 hit, past the drawn slider's right edge at 419; row 100
    // gives hue 232.
    QTest::newRow("x = 405 hits") << blue << QPointF(405, 100) << "232" << 100 << Colour(0, 30, 255);
    QTest::newRow("x = 430 hits") << blue << QPointF(430, 100) << "232" << 100 << Colour(0, 30, 255);
    QTest::newRow("x = 430.9 hits") << blue << QPointF(430.9, 100) << "232" << 100 << Colour(0, 30, 255);
    QTest::newRow("x = 431 misses") << blue << QPointF(431, 100) << "240" << 95 << blue;
    QTest::newRow("x = 404.9 misses") << blue << QPointF(404.9, 100) << "240" << 95 << blue;
    // S 75 and B 80: each channel c becomes ((255 - c) * 25 / 100 + c) * 80 / 100.
    QTest::newRow("red toward white and dimmed") << Middle << QPointF(410, 10) << "360" << 10 << Colour(204, 51, 51);
    QTest::newRow("blue-green toward white and dimmed")
        << Middle << QPointF(410, 100) << "232" << 100 << Colour(51, 69, 204);
}

void TestPicker::sliderPressesInHueMode()
{
    QFETCH(int, start);
    QFETCH(QPointF, at);
    QFETCH(QString, h);
    QFETCH(int, arrowRow);
    QFETCH(int, colour);
    frmChart& chart = Chart();
    Start(PickerHue, start);

    // The press alone is checked first: hue, arrows and New Color change on the press, before the
    // release repaints the field.
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(chart.txtH->Text(), h);
    QCOMPARE(ArrowRow(), arrowRow);
    QCOMPARE(chart.lblSelColor->BackColor(), colour);
    // The release repaints the field for the hue; the New Color and the
    // fields follow the marker there.
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    const int32_t shown = chart.lblSelColor->BackColor();
    // The marker stays put, so after the repaint the New Color is the field's pixel under it.
    QCOMPARE(shown, SurfaceAt(gPickerX, gPickerY));
    QCOMPARE(Channels(shown), QString());
    QCOMPARE(chart.txtColor[3]->Text(), QString::number(shown));
    QCOMPARE(MarksLeftOver(arrowRow, [arrowRow] { PaintHueFieldFromSlider(arrowRow); }), QString());
}

void TestPicker::dragsPickOnlyWithTheLeftButtonAlone_data()
{
    QTest::addColumn<QList<int>>("buttons"); // pressed at (200, 100) in this order
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPoint>("marker");
    QTest::addColumn<QString>("hsb");

    // Button values are held as ints, so that a list of them can be a data column.
    const QList<int> left{Qt::LeftButton}, right{Qt::RightButton}, both{Qt::LeftButton, Qt::RightButton};
    // A left drag to (300, 200) takes the marker there, giving S 63 and B 25, read during the
    // drag.
    QTest::newRow("left picks in the field") << left << QPoint(300, 200) << QPoint(300, 200) << "220,63,25";
    // On the slider the drag changes the hue to 303 and leaves the marker at the press point with
    // S 24 and B 64.
    QTest::newRow("left picks on the slider") << left << QPoint(410, 50) << QPoint(200, 100) << "303,24,64";
    QTest::newRow("left moving outside") << left << QPoint(600, 300) << QPoint(200, 100) << "220,24,64";
    // With the right button, alone or together with the left, the move changes nothing.
    QTest::newRow("right presses but does not drag") << right << QPoint(300, 200) << QPoint(200, 100) << "220,24,64";
    QTest::newRow("left and right do not drag") << both << QPoint(300, 200) << QPoint(200, 100) << "220,24,64";
}

void TestPicker::dragsPickOnlyWithTheLeftButtonAlone()
{
    QFETCH(QList<int>, buttons);
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, marker);
    QFETCH(QString, hsb);
    frmChart& chart = Chart();
    Start(PickerHue, Middle);

    // Pressed in order, so in the both row the right press comes while the left is held.
    for (int button : buttons)
        QTest::mousePress(&chart, Qt::MouseButton(button), {}, QPoint(200, 100));
    // Every row presses at (200, 100), and even the right button alone moves the marker there from
    // Middle's (329, 61).
    QCOMPARE(Marker(), QPoint(200, 100));
    QTest::mouseMove(&chart, moveTo);
    // Read before the release, so the values show what the move did.
    const QString shown = chart.txtH->Text() + QLatin1Char(',') + chart.txtS->Text() + QLatin1Char(',')
        + chart.txtB->Text();
    for (int button : buttons)
        QTest::mouseRelease(&chart, Qt::MouseButton(button), {}, moveTo);
    QCOMPARE(Marker(), marker);
    QCOMPARE(shown, hsb);
}

void TestPicker::pickingInTheFieldShowsThePickerPointer()
{
    frmChart& chart = Chart();
    Start(PickerHue, Middle);
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(200, 100));
    // A field press switches to the custom bitmap pointer, and the release puts back the default
    // arrow.
    QCOMPARE(chart.MousePointer(), int(forms::vbCustom));
    QCOMPARE(chart.cursor().shape(), Qt::BitmapCursor);
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(200, 100));
    QCOMPARE(chart.MousePointer(), int(forms::vbDefault));
    QCOMPARE(chart.cursor().shape(), Qt::ArrowCursor);

    // A press on the slider keeps the default pointer.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(410, 100));
    QCOMPARE(chart.MousePointer(), int(forms::vbDefault));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(410, 100));
}

void TestPicker::brightnessModeReadsTheRepaintedSlider()
{
    frmChart& chart = Chart();
    // Hue 240, saturation 100, brightness 60: the arrows at row 112.
    Start(PickerBrightness, Colour(0, 0, 153));
    QCOMPARE(ArrowRow(), 112);

    // In brightness mode x gives the hue and y the saturation: (200, 100) gives 87 and 64, and B
    // stays 60.
    ClickAt(QPoint(200, 100));
    QCOMPARE(chart.txtH->Text(), QStringLiteral("87"));
    QCOMPARE(chart.txtS->Text(), QStringLiteral("64"));
    QCOMPARE(chart.txtB->Text(), QStringLiteral("60"));
    int16_t r, g, b;
    HSBToRGB({87, 64, 100}, r, g, b);
    // The slider's top row is the full-brightness colour for the new hue and saturation.
    QCOMPARE(SurfaceAt(410, 10), Colour(r, g, b)); // the slider's top row
    // Row 102 of the slider: each channel c - 102 c / 255, half to even.
    const auto dimmed = [](int c) { return int(std::nearbyint(c - 102 * c / 255.0)); };
    // The arrows at row 112 are 102 rows below the top row 10, hence 102/255; nearbyint rounds
    // half to even under the default rounding mode.
    const int32_t expected = Colour(dimmed(r), dimmed(g), dimmed(b));
    QCOMPARE(chart.lblSelColor->BackColor(), expected);
    QCOMPARE(Channels(expected), QString());
}

void TestPicker::releaseAfterASaturationSliderDragRepaintsTheField()
{
    frmChart& chart = Chart();
    Start(PickerSaturation, Middle);
    // In saturation mode x follows hue 220 and y follows brightness 80.
    QCOMPARE(Marker(), QPoint(294, 61));

    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(410, 100));
    // The press at row 100 sets S to 64 at once; the move and release at row 150 end at 45.
    QCOMPARE(chart.txtS->Text(), QStringLiteral("64"));
    QTest::mouseMove(&chart, QPoint(410, 150));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(410, 150));
    QCOMPARE(chart.txtS->Text(), QStringLiteral("45"));
    // A saturation change leaves the marker where it was.
    QCOMPARE(Marker(), QPoint(294, 61));
    const int32_t fromSlider = SurfaceAt(410, 150);
    QCOMPARE(chart.lblSelColor->BackColor(), fromSlider);
    QCOMPARE(Channels(fromSlider), QString());
    QCOMPARE(chart.txtColor[3]->Text(), QString::number(fromSlider));
    QCOMPARE(MarksLeftOver(150, [] { PaintPickerS(0.45f); }), QString());
}

void TestPicker::loadModeRoundsTheHueWhereShowColorDropsIt()
{
    frmChart& chart = Chart();
    // Hue 210.6: red 155 is 100 below the maximum blue 255, green 204 is 51 below.
    const int32_t colour = Colour(155, 204, 255);
    Start(PickerHue, colour);
    // Both mode loads show 211, that is 210.6 rounded; ShowColor below shows 210, with the
    // fraction cut off.
    QCOMPARE(chart.txtH->Text(), QStringLiteral("211"));
    Start(PickerSaturation, colour);
    QCOMPARE(chart.txtH->Text(), QStringLiteral("211"));
    frmChartProbe(chart).SetColor(colour);
    frmChartProbe(chart).ShowColor();
    QCOMPARE(chart.txtH->Text(), QStringLiteral("210"));
}

void TestPicker::oldColourSwatch_data()
{
    QTest::addColumn<int>("pickerMode");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("redrawn");
    // PickerCustom and PickerSafe are the palette views; there the click sets the New Color but
    // leaves the fields showing Middle.
    QTest::newRow("click in the picker view") << int(PickerHue) << false << true;
    QTest::newRow("click in the brightness mode") << int(PickerBrightness) << false << true;
    QTest::newRow("click in the palette view") << int(PickerCustom) << false << false;
    QTest::newRow("double click in the palette view") << int(PickerSafe) << true << false;
}

void TestPicker::oldColourSwatch()
{
    QFETCH(int, pickerMode);
    QFETCH(bool, doubleClick);
    QFETCH(bool, redrawn);
    frmChart& chart = Chart();
    // Start takes only the hue or brightness option; gPickerMode is then set to the row's mode
    // without a redraw.
    Start(pickerMode == PickerBrightness ? PickerBrightness : PickerHue, Middle);
    gPickerMode = int16_t(pickerMode);
    const QString codes = chart.txtColor[4]->Text();
    const int32_t old = Colour(10, 200, 30);
    chart.Label2->SetBackColor(old);

    QTest::mouseClick(chart.Label2, Qt::LeftButton);
    if (doubleClick) {
        QTest::mouseDClick(chart.Label2, Qt::LeftButton);
        QTest::mouseRelease(chart.Label2, Qt::LeftButton);
    }
    QCOMPARE(chart.lblSelColor->BackColor(), old);
    // Redrawn rows show the old colour's own values, R 10 and hue 126; the palette rows keep
    // Middle's 51 and 220.
    QCOMPARE(chart.Text1->Text(), redrawn ? QStringLiteral("10") : QStringLiteral("51"));
    QCOMPARE(chart.txtH->Text(), redrawn ? QStringLiteral("126") : QStringLiteral("220"));
    // The code field is the same before and after in every row.
    QCOMPARE(chart.txtColor[4]->Text(), codes);
    QCOMPARE(int(gPickerMode), pickerMode);
}

void TestPicker::hotRectangles_data()
{
    QTest::addColumn<int>("pickerMode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<bool>("black"); // the restore colour, which nothing sets

    // Inner (625, 29) to (643, 41), outer (621, 25) to (676, 45).
    QTest::newRow("left over the inner") << int(PickerHue) << int(Qt::LeftButton) << QPoint(625, 41) << QPoint(600, 300)
                                         << true;
    QTest::newRow("left over the inner, palette view")
        << int(PickerCustom) << int(Qt::LeftButton) << QPoint(630, 35) << QPoint(600, 300) << false;
    // The right button, a palette mode, or a release outside the outer rectangle leaves Middle.
    QTest::newRow("right over the inner")
        << int(PickerHue) << int(Qt::RightButton) << QPoint(630, 35) << QPoint(600, 300) << false;
    QTest::newRow("left over the outer, released inside")
        << int(PickerHue) << int(Qt::LeftButton) << QPoint(676, 45) << QPoint(621, 25) << true;
    QTest::newRow("left over the outer, released outside")
        << int(PickerHue) << int(Qt::LeftButton) << QPoint(660, 40) << QPoint(677, 40) << false;
    QTest::newRow("left outside both") << int(PickerHue) << int(Qt::LeftButton) << QPoint(620, 24) << QPoint(620, 24)
                                       << false;
}

void TestPicker::hotRectangles()
{
    QFETCH(int, pickerMode);
    QFETCH(int, button);
    QFETCH(QPoint, moveTo);
    QFETCH(QPoint, releaseAt);
    QFETCH(bool, black);
    frmChart& chart = Chart();
    Start(PickerHue, Middle);
    gPickerMode = int16_t(pickerMode);

    // The press is at (600, 300), outside both rectangles, so only the move and the release can
    // reach them.
    QTest::mousePress(&chart, Qt::MouseButton(button), {}, QPoint(600, 300));
    QTest::mouseMove(&chart, moveTo);
    QTest::mouseRelease(&chart, Qt::MouseButton(button), {}, releaseAt);
    // Black is 0 in Colour's packing.
    QCOMPARE(chart.lblSelColor->BackColor(), black ? 0 : Middle);
}

void TestPicker::onlyWebColours()
{
    frmChart& chart = Chart();
    Start(PickerHue, Colour(200, 100, 30));
    QTest::mouseClick(chart.chkWeb, Qt::LeftButton);
    QVERIFY(gWebOnly);
    // With gWebOnly set, every channel in the field is a multiple of 51; unset, the same field has
    // others.
    QCOMPARE(ChannelsOffWebLevels(), 0);
    QTest::mouseClick(chart.chkWeb, Qt::LeftButton);
    QVERIFY(!gWebOnly);
    QVERIFY(ChannelsOffWebLevels() > 0);
}

void TestPicker::aHueTextThatIsNoNumberReadsAsZero()
{
    frmChart& chart = Chart();
    Start(PickerSaturation, Middle);
    chart.txtH->SetText(QStringLiteral("abc")); // as a paste leaves it
    // Checking and unchecking leaves gWebOnly off but redraws the field and slider from the texts.
    chart.chkWeb->SetValue(forms::vbChecked);
    chart.chkWeb->SetValue(forms::vbUnchecked);
    // x 138 is the left edge, which is hue 0 in saturation mode.
    QCOMPARE(gPickerX, 138);
    // The slider for hue 0 at brightness 80: red 204 at the top.
    QCOMPARE(SurfaceAt(410, 10), Colour(204, 0, 0));
}

void TestPicker::typedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("cmyk");
    QTest::addColumn<int>("colour");

    // Each expected box is title|text as Described writes it.
    const QString rgbRange = QStringLiteral("Tintovane|Enter an Integer between 0 and 255.");
    const QString hueValue = QStringLiteral("Pellomar|Enter an Integer Value Between 0 and 360");
    const QString percentValue = QStringLiteral("Pellomar|Enter an Integer Value Between 0 and 100");
    // From black; 30 is the last value applied before 300.
    QTest::newRow("300 into R") << "R"
                                << "300"
                                << "300" << QStringList{rgbRange} << "-18,100,100,-18" << Colour(30, 0, 0);
    // B takes 300 without a box, yet the colour keeps 30, the last value applied.
    QTest::newRow("300 into B") << "B"
                                << "300"
                                << "300" << QStringList{} << "12,12,0,88" << Colour(0, 0, 30);
    // Letters are dropped as they are typed, so 1a2 leaves 12 and applies it.
    QTest::newRow("letters are dropped") << "G"
                                         << "1a2"
                                         << "12" << QStringList{} << "5,0,5,95" << Colour(0, 12, 0);
    // Out-of-range H, S and brightness values each show a box, and the field is reset to 0.
    QTest::newRow("400 into H") << "H"
                                << "400"
                                << "0" << QStringList{hueValue} << "0,0,0,100" << Colour(0, 0, 0);
    QTest::newRow("150 into S") << "S"
                                << "150"
                                << "0" << QStringList{percentValue} << "0,0,0,100" << Colour(0, 0, 0);
    QTest::newRow("101 into brightness") << "V"
                                         << "101"
                                         << "0" << QStringList{percentValue} << "0,0,0,100" << Colour(0, 0, 0);
    // A backspace on the selected text empties the field; the box comes, but the field stays
    // empty.
    QTest::newRow("emptied S") << "S"
                               << "\b"
                               << "" << QStringList{percentValue} << "0,0,0,100" << Colour(0, 0, 0);
}

namespace {

forms::TextBox* FieldNamed(const QString& name)
{
    frmChart& chart = Chart();
    if (name == QLatin1String("R"))
        return chart.Text1;
    if (name == QLatin1String("G"))
        return chart.Text2;
    if (name == QLatin1String("B"))
        return chart.Text3;
    if (name == QLatin1String("H"))
        return chart.txtH;
    if (name == QLatin1String("S"))
        return chart.txtS;
    // Any other name, such as the V the data uses for brightness, gives txtB.
    return chart.txtB;
}

QString CMYK()
{
    const frmChart& chart = Chart();
    // The four fields are joined as C,M,Y,K for one comparison.
    return QStringList{chart.txtCyan->Text(), chart.txtMagenta->Text(), chart.txtYellow->Text(), chart.txtK->Text()}
        .join(QLatin1Char(','));
}

} // namespace

void TestPicker::typedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(QString, cmyk);
    QFETCH(int, colour);
    frmChart& chart = Chart();
    // Starts from black in hue mode, so each row's colour comes only from what was typed.
    Start(PickerHue, 0);
    forms::TextBox* box = FieldNamed(field);

    // The callback runs while each box is up; here it only brings the window forward again.
    BoxCloser closer([] { Chart().activateWindow(); });
    type(box, keys);
    QCOMPARE(Described(closer.seen), boxes);
    QCOMPARE(box->Text(), text);
    QCOMPARE(CMYK(), cmyk);
    QCOMPARE(chart.lblSelColor->BackColor(), colour);
    QCOMPARE(Focused(), box);
    // The cue count equals the box count, one cue for each box.
    QCOMPARE(CuesAskedFor().size(), boxes.size());
}

void TestPicker::leavingAField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text"); // after leaving, or refusing
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("refused");

    const QString rgb = QStringLiteral("Pellomar|Enter an Integer between 0 and 255.");
    const QString typedRGB = QStringLiteral("Tintovane|Enter an Integer between 0 and 255.");
    const QString hue = QStringLiteral("Tintovane|Enter an Integer between 0 and 360.");
    const QString percent = QStringLiteral("Tintovane|Enter an Integer between 0 and 100.");
    // R above 255 shows two boxes: one while typing, and one on leaving, which refuses the focus
    // change.
    QTest::newRow("R above 255") << "R"
                                 << "300"
                                 << ""
                                 << "300" << QStringList{typedRGB, rgb} << true;
    // B shows only the leaving box, since typing 300 showed none.
    QTest::newRow("B above 255") << "B"
                                 << "300"
                                 << ""
                                 << "300" << QStringList{rgb} << true;
    QTest::newRow("G written back plain") << "G"
                                          << "007"
                                          << ""
                                          << "7" << QStringList{} << false;
    // A paste skips the per-key checks, so only the leaving box can appear.
    QTest::newRow("R pasted 300, no typing") << "R"
                                             << ""
                                             << "300"
                                             << "300" << QStringList{rgb} << true;
    // 12abc is cut to its leading digits 12 and accepted; abc has no number and is refused.
    QTest::newRow("R pasted 12abc") << "R"
                                    << ""
                                    << "12abc"
                                    << "12" << QStringList{} << false;
    QTest::newRow("R pasted no number") << "R"
                                        << ""
                                        << "abc"
                                        << "abc" << QStringList{rgb} << true;
    QTest::newRow("H pasted 361") << "H"
                                  << ""
                                  << "361"
                                  << "361" << QStringList{hue} << true;
    QTest::newRow("H pasted 045") << "H"
                                  << ""
                                  << "045"
                                  << "45" << QStringList{} << false;
    // An emptied S shows the typing box and then the leaving box.
    QTest::newRow("S emptied") << "S"
                               << "\b"
                               << ""
                               << ""
                               << QStringList{QStringLiteral("Pellomar|Enter an Integer Value Between 0 and 100"),
                                              percent}
                               << true;
    // 1.5 is no integer, so it is refused and stays as it stands.
    QTest::newRow("brightness pasted 1.5") << "V"
                                           << ""
                                           << "1.5"
                                           << "1.5" << QStringList{percent} << true;
}

void TestPicker::leavingAField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(bool, refused);
    frmChart& chart = Chart();
    Start(PickerHue, 0);
    forms::TextBox* box = FieldNamed(field);
    // The focus goes to Text2 from R and to Text1 from any other field, so the target is never the
    // field itself.
    forms::TextBox* next = box == chart.Text1 ? chart.Text2 : chart.Text1;

    BoxCloser closer([] { Chart().activateWindow(); });
    if (!typed.isEmpty()) {
        type(box, typed);
    } else {
        focusOn(box);
        box->selectAll();
        // insert replaces the selection without key events.
        box->insert(pasted); // as the context menu's Paste does
    }
    ClickOn(next);
    QCOMPARE(box->Text(), text);
    QCOMPARE(Described(closer.seen), boxes);
    // A refused value keeps the focus in the field; an accepted one lets it move on.
    QCOMPARE(Focused(), refused ? box : next);
}

void TestPicker::zeroZeroSevenInG()
{
    frmChart& chart = Chart();
    Start(PickerHue, Colour(10, 20, 30));
    focusOn(chart.Text2);
    chart.Text2->selectAll();
    // Each key applies at once: 0, then 00 read as 0, then 007 read as 7.
    const int applied[] = {0, 0, 7};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(chart.Text2, QStringLiteral("007").at(i).toLatin1());
        QCOMPARE(chart.lblSelColor->BackColor(), Colour(10, applied[i], 30));
    }
    // While typing, the text stays as typed; only leaving the field writes it back plain.
    QCOMPARE(chart.Text2->Text(), QStringLiteral("007"));
    ClickOn(chart.Text1);
    QCOMPARE(chart.Text2->Text(), QStringLiteral("7"));
    QCOMPARE(chart.lblSelColor->BackColor(), Colour(10, 7, 30));
    // 10, 7 and 30 in hex, red first.
    QCOMPARE(chart.txtColor[4]->Text(), QStringLiteral("#0A071E"));
}

void TestPicker::anEmptyGCountsAsZero()
{
    frmChart& chart = Chart();
    Start(PickerHue, Colour(10, 20, 30));
    focusOn(chart.Text1);
    // SetText empties G without giving it the focus or typing into it.
    chart.Text2->SetText(QString());
    chart.Text1->selectAll();
    QTest::keyClicks(chart.Text1, QStringLiteral("5"));
    QCOMPARE(CMYK(), QStringLiteral("0,0,0,0"));
    QCOMPARE(chart.lblSelColor->BackColor(), Colour(5, 0, 30));
    // The empty G reads as 0: 5, 0, 30 gives S 100, and B 11 from 30/255 ≈ 11.8.
    QCOMPARE(chart.txtS->Text(), QStringLiteral("100"));
    QCOMPARE(chart.txtB->Text(), QStringLiteral("11"));
}

void TestPicker::typedRGBOutsideThePickerView()
{
    frmChart& chart = Chart();
    Start(PickerHue, Colour(10, 20, 30));
    // The image viewer is shown and Mode set to browse, so the window is out of the picker view.
    frmChartProbe(chart).ShowImageViewer();
    chart.Mode = ModeBrowse;
    // Snapshot of the code fields, the first RGB scroll bar's value and its text, taken before
    // typing.
    const QStringList codes{chart.txtColor[1]->Text(), chart.txtColor[4]->Text(), chart.txtColor[9]->Text(),
                            QString::number(chart.hsbRGB[0]->Value()), chart.txtRGB[0]->Text()};

    type(chart.Text1, QStringLiteral("200"));
    QCOMPARE(chart.lblSelColor->BackColor(), Colour(200, 20, 30));
    // H, S and B still follow: 200, 20, 30 gives hue 356, S 90 from 180/200, and B 78 from 200/255
    // ≈ 78.4.
    QCOMPARE(chart.txtH->Text(), QStringLiteral("356"));
    QCOMPARE(chart.txtS->Text(), QStringLiteral("90"));
    QCOMPARE(chart.txtB->Text(), QStringLiteral("78"));
    const QStringList after{chart.txtColor[1]->Text(), chart.txtColor[4]->Text(), chart.txtColor[9]->Text(),
                            QString::number(chart.hsbRGB[0]->Value()), chart.txtRGB[0]->Text()};
    // Outside the picker view, typing into R changes none of those fields.
    QCOMPARE(after, codes);
    // Closed again, so that later slots start without the viewer.
    frmChartProbe(chart).LeaveImageViewer();
}

void TestPicker::marksAfterATypedValue_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QPoint>("marker");
    QTest::addColumn<int>("arrowRow");
    QTest::addColumn<FieldPainting>("painting");
    QTest::addColumn<bool>("fromSlider"); // else from the marker

    // Paintings shared by rows whose typed value leaves the field as it was painted.
    const FieldPainting hueAt109 = [] { PaintHueFieldFromSlider(109); };
    const FieldPainting saturation75 = [] { PaintPickerS(0.75f); };
    const FieldPainting brightness80 = [] { PaintPickerB(0.8f); };
    // In hue mode H 90 moves the arrows to row 201 and repaints the field; S 20 only moves the
    // marker to x 189, and B 40 to y 163.
    QTest::newRow("hue mode, H") << int(PickerHue) << "H"
                                 << "90" << QPoint(329, 61) << 201
                                 << FieldPainting([] { PaintHueFieldFromSlider(201); }) << false;
    QTest::newRow("hue mode, S") << int(PickerHue) << "S"
                                 << "20" << QPoint(189, 61) << 109 << hueAt109 << false;
    QTest::newRow("hue mode, B") << int(PickerHue) << "V"
                                 << "40" << QPoint(329, 163) << 109 << hueAt109 << false;
    // In saturation mode H 360 is the right edge 393, and S 20 moves the arrows to row 214.
    QTest::newRow("saturation mode, H 360 at the right edge") << int(PickerSaturation) << "H"
                                                              << "360" << QPoint(393, 61) << 74 << saturation75 << true;
    QTest::newRow("saturation mode, S") << int(PickerSaturation) << "S"
                                        << "20" << QPoint(294, 61) << 214 << FieldPainting([] { PaintPickerS(0.2f); })
                                        << true;
    QTest::newRow("saturation mode, B") << int(PickerSaturation) << "V"
                                        << "40" << QPoint(294, 163) << 74 << saturation75 << true;
    // In brightness mode H 90 moves the marker to x 202 and S 20 to y 214; B 40 moves the arrows
    // to row 163.
    QTest::newRow("brightness mode, H") << int(PickerBrightness) << "H"
                                        << "90" << QPoint(202, 74) << 61 << brightness80 << false;
    QTest::newRow("brightness mode, S") << int(PickerBrightness) << "S"
                                        << "20" << QPoint(294, 214) << 61 << brightness80 << false;
    QTest::newRow("brightness mode, B") << int(PickerBrightness) << "V"
                                        << "40" << QPoint(294, 74) << 163 << FieldPainting([] { PaintPickerB(0.4f); })
                                        << true;
}

void TestPicker::marksAfterATypedValue()
{
    QFETCH(int, mode);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QPoint, marker);
    QFETCH(int, arrowRow);
    QFETCH(FieldPainting, painting);
    QFETCH(bool, fromSlider);
    frmChart& chart = Chart();
    Start(int16_t(mode), Middle);

    type(FieldNamed(field), typed);
    QCOMPARE(Marker(), marker);
    QCOMPARE(ArrowRow(), arrowRow);
    // fromSlider picks where the New Color should come from: the slider pixel at the arrow row, or
    // the field pixel under the marker.
    const int32_t taken = fromSlider ? SurfaceAt(410, arrowRow) : SurfaceAt(marker.x(), marker.y());
    QCOMPARE(chart.lblSelColor->BackColor(), taken);
    QCOMPARE(Channels(taken), QString());
    QCOMPARE(chart.txtColor[3]->Text(), QString::number(taken));
    QCOMPARE(MarksLeftOver(arrowRow, painting), QString());

    // A press in the field then moves the marker cleanly.
    ClickAt(QPoint(250, 150));
    QCOMPARE(Marker(), QPoint(250, 150));
    QCOMPARE(MarksLeftOver(arrowRow, painting), QString());
}

QTEST_MAIN(TestPicker)
#include "tst_picker.moc"
