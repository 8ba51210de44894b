// The field painters and the 24-bit blitter, read back from the form's surface.

#include "PickerTestForm.h"

#include "AllocationCounter.h"
#include "colour/DrawDIB24.h"
#include "colour/PickerField.h"
#include "forms/Application.h"

#include <algorithm>
#include <array>

// The program calls this before its QApplication exists; so does this test.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// The 256 x 256 pixel field, x 138..393 and y 10..265, matching the gPickerRect that the test form
// sets.
constexpr QRect Field(138, 10, 256, 256);
// Where the expected sunken edge around the field is drawn; only this edge and the field itself
// may change.
constexpr win32::RECT FieldFrame{137, 9, 396, 268};
// Unlike the black bottom rows of hue and saturation and the grey bottom row of brightness 0.5, so
// failingFrameIsSkipped can tell a painted pixel from an untouched one.
constexpr int32_t Background = RGB(1, 2, 3);

// Rows are built before any form exists, and PickerTestForm's constructor sets gWebOnly to false.
// So the flag is set here, when the painting runs after the form is made.
Painting Hue(int r, int g, int b, bool webOnly = false)
{
    return [=] {
        gWebOnly = webOnly;
        // Fresh int16_t copies on each run, so nothing the painter does with them reaches the
        // captured ints.
        int16_t R = r, G = g, B = b;
        PaintPickerH(R, G, B);
    };
}

Painting Saturation(float s, bool webOnly = false)
{
    return [=] {
        gWebOnly = webOnly;
        PaintPickerS(s);
    };
}

Painting Brightness(float b, bool webOnly = false)
{
    return [=] {
        gWebOnly = webOnly;
        PaintPickerB(b);
    };
}

PixelRule Everywhere(Rgb colour)
{
    // Expects the one colour at every pixel of the area checked.
    return [=](int, int) { return colour; };
}

// The grey ramp from 255 at the field's top row to 0 at its bottom row.
Rgb GreyRamp(int, int y) { return Grey(255 - (y - Field.top())); }

// Rules worked out in exact fractions, not in the painters' floating point.
// The inputs are quarters, so that the painters' arithmetic is exact where a
// value can fall on a half; elsewhere no result lies within reach of one.

// Hue mode, X and Y from the top-left corner:
// (255 - Y) / 255 * (255 - X / 255 * (255 - c)).
int HueChannel(int c, int X, int Y, bool webOnly)
{
    // The divisor is 65025 = 255 * 255. For c = 0, X = 128, Y = 0: 255 * (65025 - 128 * 255) /
    // 65025 = 127 exactly; snapped, 127 / 51 = 2.49 rounds to 2, giving 102. X = 0 gives 255 - Y
    // in every channel, and X = 255, Y = 0 gives c.
    const int64_t numerator = int64_t{255 - Y} * (65025 - X * (255 - c));
    return webOnly ? SnapRatio(numerator, 65025) : RoundRatio(numerator, 65025);
}

PixelRule HueRule(int r, int g, int b, bool webOnly)
{
    return [=](int x, int y) {
        const int X = x - Field.left();
        // Y counts rows down from the field's top, so Y = 255 is the bottom row, which is black.
        const int Y = y - Field.top();
        return Rgb{HueChannel(r, X, Y, webOnly), HueChannel(g, X, Y, webOnly), HueChannel(b, X, Y, webOnly)};
    };
}

// The saturation and brightness modes' hue runs by buffer column u, which is
// shown at x = 393 - u: the ramp t0, and the channels taking the row's
// maximum, minimum and middle value.
enum Channel { Red, Green, Blue };
struct HueColumn {
    int t0;
    Channel max;
    Channel min;
    Channel mid;
};

HueColumn ColumnAt(int x)
{
    // u = 0 is the right edge, x = 393, and u = 255 is the left edge, x = 138.
    const int u = Field.right() - x;
    // There are six runs of about 43 columns, each a ramp of 6 per column. u = 42 gives t0 = 252
    // with blue in the middle; u = 43 gives 507 - 258 = 249 with blue now the maximum.
    if (u <= 42)
        return {6 * u, Red, Green, Blue};
    if (u <= 85)
        return {507 - 6 * u, Blue, Green, Red};
    if (u <= 128)
        return {6 * (u - 86), Blue, Red, Green};
    if (u <= 170)
        return {1023 - 6 * u, Green, Red, Blue};
    if (u <= 212)
        return {6 * (u - 171), Green, Blue, Red};
    // At u = 255, t0 = 1527 - 1530 = -3, a middle below 0, so the left edge is pure red like the
    // right edge.
    return {1527 - 6 * u, Red, Blue, Green};
}

// Bytes below 0 are not stored and stay 0.
Rgb Compose(const HueColumn& column, int64_t max, int64_t min, int64_t mid)
{
    std::array<int, 3> channels{};
    // Indexed by Channel, so each value lands in whichever colour the column gives it.
    channels[column.max] = static_cast<int>(std::max<int64_t>(max, 0));
    channels[column.min] = static_cast<int>(std::max<int64_t>(min, 0));
    channels[column.mid] = static_cast<int>(std::max<int64_t>(mid, 0));
    return {channels[Red], channels[Green], channels[Blue]};
}

int64_t QuarterLevel(int64_t quarters, bool webOnly)
{
    // Quarters q give q / 4 rounded half to even, or its nearest multiple of 51. For example 510
    // quarters is 127.5: it gives 128, or snapped, 127.5 / 51 = 2.5 goes to even 2, giving 102.
    return webOnly ? SnapRatio(quarters, 4) : RoundRatio(quarters, 4);
}

// s = sQuarters / 4: V = 255 - i, t = t0 (255 - i) / 255; maximum V,
// minimum (1 - s) V, middle (1 - s)(V - t) + t.
PixelRule SaturationRule(int sQuarters, bool webOnly)
{
    return [=](int x, int y) {
        const HueColumn column = ColumnAt(x);
        const int i = y - Field.top();
        const int V = 255 - i;
        // t scales the column's ramp by the row: t0 = 252 in row 51 gives 252 * 204 / 255 = 201.6,
        // so 202.
        const int64_t t = RoundRatio(int64_t{column.t0} * (255 - i), 255);
        // keep / 4 is 1 - s. At s = 1.25 keep is -1, the minimum falls below 0, and Compose stores
        // 0.
        const int keep = 4 - sQuarters;
        // Example, s = 0.5 at u = 0, row 0: V = 255, t = 0, keep = 2, so the maximum is 255 and
        // the minimum and middle are both 510 / 4 = 127.5, which goes to even 128.
        return Compose(column, QuarterLevel(4 * V, webOnly), QuarterLevel(keep * V, webOnly),
                       QuarterLevel(keep * (V - t) + 4 * t, webOnly));
    };
}

// b = bQuarters / 4: t = t0 (255 - i) / 255 + i; maximum 255 b (never
// snapped), minimum i b, middle t b.
PixelRule BrightnessRule(int bQuarters, bool webOnly)
{
    return [=](int x, int y) {
        const HueColumn column = ColumnAt(x);
        const int i = y - Field.top();
        // Rounded once over the whole fraction. At i = 255, t is 255 for every column, so with b =
        // 1 the bottom row is white.
        const int64_t t = RoundRatio(int64_t{column.t0} * (255 - i) + 255 * i, 255);
        // Only the minimum and the middle pass through QuarterLevel, so only they can be snapped
        // in web mode.
        return Compose(column, RoundRatio(255 * bQuarters, 4), QuarterLevel(i * bQuarters, webOnly),
                       QuarterLevel(t * bQuarters, webOnly));
    };
}

// 0 counts as a web level, since 0 % 51 is 0.
bool IsWebLevel(int channel) { return channel % 51 == 0; }

// One row per painter, for tests that check effects other than colours.
void AddPainterRows()
{
    QTest::addColumn<Painting>("painting");
    QTest::newRow("hue") << Hue(255, 0, 0);
    QTest::newRow("saturation") << Saturation(0.5f);
    QTest::newRow("brightness") << Brightness(0.5f);
}

} // namespace

class TestPickerField : public QObject {
    Q_OBJECT

private slots:
    void fieldFollowsItsRule_data();
    void fieldFollowsItsRule();
    void fieldPixels_data();
    void fieldPixels();
    void webColoursAreWebLevels_data();
    void webColoursAreWebLevels();
    void paintsOnlyTheFieldAndItsFrame_data();
    void paintsOnlyTheFieldAndItsFrame();
    void leavesDrawingState_data();
    void leavesDrawingState();
    void failingFrameIsSkipped_data();
    void failingFrameIsSkipped();
    void drawDIB24PlacesTheImage_data();
    void drawDIB24PlacesTheImage();
    void drawDIB24WithoutHalftoneLeavesPalettesAlone();
};

void TestPickerField::fieldFollowsItsRule_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<PixelRule>("rule");
    QTest::newRow("hue red") << Hue(255, 0, 0) << HueRule(255, 0, 0, false);
    QTest::newRow("hue red, web colours") << Hue(255, 0, 0, true) << HueRule(255, 0, 0, true);
    QTest::newRow("hue azure") << Hue(0, 128, 255) << HueRule(0, 128, 255, false);
    QTest::newRow("hue azure, web colours") << Hue(0, 128, 255, true) << HueRule(0, 128, 255, true);
    QTest::newRow("hue of no particular colour") << Hue(17, 200, 99) << HueRule(17, 200, 99, false);
    QTest::newRow("hue of no particular colour, web colours") << Hue(17, 200, 99, true) << HueRule(17, 200, 99, true);
    QTest::newRow("hue white, web colours") << Hue(255, 255, 255, true) << HueRule(255, 255, 255, true);
    QTest::newRow("hue black, web colours") << Hue(0, 0, 0, true) << HueRule(0, 0, 0, true);
    // The rules take quarters, so s = 0.25 is written as 1 and 1.25 as 5.
    QTest::newRow("saturation 0") << Saturation(0) << SaturationRule(0, false);
    QTest::newRow("saturation 0.25, web colours") << Saturation(0.25f, true) << SaturationRule(1, true);
    QTest::newRow("saturation 0.5, halves to even") << Saturation(0.5f) << SaturationRule(2, false);
    QTest::newRow("saturation 0.5, web colours") << Saturation(0.5f, true) << SaturationRule(2, true);
    QTest::newRow("saturation 1") << Saturation(1) << SaturationRule(4, false);
    QTest::newRow("saturation 1, web colours") << Saturation(1, true) << SaturationRule(4, true);
    // Past 1 the web levels are found by dividing, as for any value.
    QTest::newRow("saturation 1.25, web colours") << Saturation(1.25f, true) << SaturationRule(5, true);
    QTest::newRow("brightness 0") << Brightness(0) << BrightnessRule(0, false);
    QTest::newRow("brightness 0.5, halves to even") << Brightness(0.5f) << BrightnessRule(2, false);
    QTest::newRow("brightness 0.5, web colours") << Brightness(0.5f, true) << BrightnessRule(2, true);
    QTest::newRow("brightness 0.75") << Brightness(0.75f) << BrightnessRule(3, false);
    QTest::newRow("brightness 1") << Brightness(1) << BrightnessRule(4, false);
    QTest::newRow("brightness 1, web colours") << Brightness(1, true) << BrightnessRule(4, true);
}

void TestPickerField::fieldFollowsItsRule()
{
    QFETCH(Painting, painting);
    QFETCH(PixelRule, rule);
    // The form is made before painting, so the painter draws onto it as the registered canvas;
    // then every field pixel is checked against the rule.
    PickerTestForm form;
    painting();
    const QString mismatch = form.FirstMismatch(Field, rule);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPickerField::fieldPixels_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<PixelRule>("expected");

    const Rgb white{255, 255, 255};
    const Rgb black{0, 0, 0};
    const Rgb red{255, 0, 0};
    // A 1 x 1 rectangle, so FirstMismatch checks that pixel alone.
    const auto pixel = [](int x, int y) { return QRect(x, y, 1, 1); };
    const QRect bottomRow(Field.left(), Field.bottom(), Field.width(), 1);
    const QRect leftColumn(Field.left(), Field.top(), 1, Field.height());

    QTest::newRow("hue: top-left white") << Hue(255, 0, 0) << pixel(138, 10) << Everywhere(white);
    QTest::newRow("hue: top-right the hue") << Hue(255, 0, 0) << pixel(393, 10) << Everywhere(red);
    QTest::newRow("hue: bottom row black") << Hue(255, 0, 0) << bottomRow << Everywhere(black);
    // x = 138 is X = 0, so each channel is 255 - Y: 255 at y = 10 down to 0 at y = 265.
    QTest::newRow("hue: left column a grey ramp") << Hue(255, 0, 0) << leftColumn << PixelRule(GreyRamp);
    // X = 128 on the top row: 255 - 128 = 127, which snaps to 102.
    QTest::newRow("hue: top row middle") << Hue(255, 0, 0) << pixel(266, 10) << Everywhere({255, 127, 127});
    QTest::newRow("hue: top row middle, web colours")
        << Hue(255, 0, 0, true) << pixel(266, 10) << Everywhere({255, 102, 102});

    // With s = 0, keep is 4, so the minimum, middle and maximum all equal V whatever the column's
    // hue.
    QTest::newRow("saturation 0: every column a grey ramp") << Saturation(0) << Field << PixelRule(GreyRamp);
    QTest::newRow("saturation 1: left edge red") << Saturation(1) << pixel(138, 10) << Everywhere(red);
    QTest::newRow("saturation 1: right edge red") << Saturation(1) << pixel(393, 10) << Everywhere(red);
    // The run boundaries 42, 85, 128, 170, 212, 255 and the column after each,
    // at x = 393 - u on the top row, where t equals the ramp t0.
    QTest::newRow("saturation 1: u 42 ends run 1") << Saturation(1) << pixel(351, 10) << Everywhere({255, 0, 252});
    QTest::newRow("saturation 1: u 43 starts run 2") << Saturation(1) << pixel(350, 10) << Everywhere({249, 0, 255});
    // t0 = 507 - 510 = -3. Red is the middle here and is stored as 0; blue is the maximum.
    QTest::newRow("saturation 1: u 85, middle -3 stored as 0")
        << Saturation(1) << pixel(308, 10) << Everywhere({0, 0, 255});
    QTest::newRow("saturation 1: u 86 starts run 3") << Saturation(1) << pixel(307, 10) << Everywhere({0, 0, 255});
    QTest::newRow("saturation 1: u 128 ends run 3") << Saturation(1) << pixel(265, 10) << Everywhere({0, 252, 255});
    QTest::newRow("saturation 1: u 129 starts run 4") << Saturation(1) << pixel(264, 10) << Everywhere({0, 255, 249});
    // t0 = 1023 - 1020 = 3, with green the maximum and blue the middle at 3.
    QTest::newRow("saturation 1: u 170 ends run 4") << Saturation(1) << pixel(223, 10) << Everywhere({0, 255, 3});
    QTest::newRow("saturation 1: u 171 starts run 5") << Saturation(1) << pixel(222, 10) << Everywhere({0, 255, 0});
    // t0 = 6 * (212 - 171) = 246, with red the middle.
    QTest::newRow("saturation 1: u 212 ends run 5") << Saturation(1) << pixel(181, 10) << Everywhere({246, 255, 0});
    QTest::newRow("saturation 1: u 213 starts run 6") << Saturation(1) << pixel(180, 10) << Everywhere({255, 249, 0});

    QTest::newRow("brightness 1: bottom row white") << Brightness(1) << bottomRow << Everywhere(white);
    // With b = 0 the maximum, minimum and middle are all 0 in every pixel.
    QTest::newRow("brightness 0: all black") << Brightness(0) << Field << Everywhere(black);
    QTest::newRow("brightness 1: top row hue at full saturation") << Brightness(1) << pixel(393, 10) << Everywhere(red);
    // u 85: t = round(-3 f + i) is -3, -2, -1 in the top three rows.
    QTest::newRow("brightness 1: u 85, row 0 middle below 0")
        << Brightness(1) << pixel(308, 10) << Everywhere({0, 0, 255});
    // Green, the minimum, is i * b = 1, and red's middle of -2 is stored as 0.
    QTest::newRow("brightness 1: u 85, row 1 middle below 0")
        << Brightness(1) << pixel(308, 11) << Everywhere({0, 1, 255});
    QTest::newRow("brightness 1: u 85, row 2 middle below 0")
        << Brightness(1) << pixel(308, 12) << Everywhere({0, 2, 255});
    // b = 0.5: the maximum 127.5 rounds to 128 and is never snapped.
    QTest::newRow("brightness 0.5, web colours: right edge of the top row")
        << Brightness(0.5f, true) << pixel(393, 10) << Everywhere({128, 0, 0});
    // u 0 in row i: minimum and middle are both i / 2; 25.5 and 76.5 are halves.
    QTest::newRow("brightness 0.5: row 51, 25.5 to even")
        << Brightness(0.5f) << pixel(393, 61) << Everywhere({128, 26, 26});
    QTest::newRow("brightness 0.5: row 153, 76.5 to even")
        << Brightness(0.5f) << pixel(393, 163) << Everywhere({128, 76, 76});
    QTest::newRow("brightness 0.5, web colours: row 51, 0.5 of 51 to even")
        << Brightness(0.5f, true) << pixel(393, 61) << Everywhere({128, 0, 0});
    QTest::newRow("brightness 0.5, web colours: row 153, 1.5 of 51 to even")
        << Brightness(0.5f, true) << pixel(393, 163) << Everywhere({128, 102, 102});
    // At i = 255, t = 255, so the minimum, middle and maximum are all 127.5, which goes to 128.
    QTest::newRow("brightness 0.5: bottom row grey") << Brightness(0.5f) << bottomRow << Everywhere(Grey(128));
}

void TestPickerField::fieldPixels()
{
    QFETCH(Painting, painting);
    QFETCH(QRect, area);
    QFETCH(PixelRule, expected);
    PickerTestForm form;
    painting();
    const QString mismatch = form.FirstMismatch(area, expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// 0.3 and 0.77 are not quarters, so no exact rule is written for them; only the web-level property
// is checked.
void TestPickerField::webColoursAreWebLevels_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::newRow("hue red") << Hue(255, 0, 0, true);
    QTest::newRow("hue azure") << Hue(0, 128, 255, true);
    QTest::newRow("hue of no particular colour") << Hue(200, 30, 77, true);
    QTest::newRow("saturation 0.3") << Saturation(0.3f, true);
    QTest::newRow("saturation 0.77") << Saturation(0.77f, true);
}

void TestPickerField::webColoursAreWebLevels()
{
    QFETCH(Painting, painting);
    PickerTestForm form;
    painting();
    // Every field pixel, all three channels.
    for (int y = Field.top(); y <= Field.bottom(); ++y)
        for (int x = Field.left(); x <= Field.right(); ++x) {
            const Rgb c = form.At(x, y);
            QVERIFY2(IsWebLevel(c.red) && IsWebLevel(c.green) && IsWebLevel(c.blue),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Describe(c))));
        }
}

void TestPickerField::paintsOnlyTheFieldAndItsFrame_data() { AddPainterRows(); }

void TestPickerField::paintsOnlyTheFieldAndItsFrame()
{
    QFETCH(Painting, painting);
    PickerTestForm form;
    form.SetBackColor(Background);
    // Taken before painting: the background with the sunken edge drawn at FieldFrame, which is how
    // the painter must leave everything outside Field.
    const QImage expected = WithSunkenEdge(form.Image(), FieldFrame);
    painting();
    // The selection frame is drawn once per painting, and anything it draws outside Field also
    // counts as a change.
    QCOMPARE(form.selFrameCalls, 1);
    const QString changed = ChangedOutside(form, Field, expected);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestPickerField::leavesDrawingState_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<int>("drawWidth");
    QTest::newRow("hue sets width 1") << Hue(255, 0, 0) << 1;
    QTest::newRow("saturation sets width 1") << Saturation(0.5f) << 1;
    QTest::newRow("brightness keeps the width") << Brightness(0.5f) << 3;
}

void TestPickerField::leavesDrawingState()
{
    QFETCH(Painting, painting);
    QFETCH(int, drawWidth);
    PickerTestForm form;
    // State that differs from the defaults is set first, so the test sees what each painter puts
    // back. The mode must come back as vbCopyPen, and the width as 1 for hue and saturation only.
    form.SetDrawMode(forms::vbInvert);
    form.SetDrawWidth(3);
    painting();
    QCOMPARE(form.DrawMode(), int{forms::vbCopyPen});
    QCOMPARE(form.DrawWidth(), drawWidth);
}

void TestPickerField::failingFrameIsSkipped_data() { AddPainterRows(); }

void TestPickerField::failingFrameIsSkipped()
{
    QFETCH(Painting, painting);
    PickerTestForm form;
    form.SetBackColor(Background);
    // DrawSelFrame raises an error here, yet the painting must still finish.
    form.failSelFrame = true;
    painting();
    QCOMPARE(form.selFrameCalls, 1);
    // Bottom-left is black for hue and saturation and grey 128 for brightness 0.5, never RGB(1, 2,
    // 3).
    QVERIFY(form.Point(Field.left(), Field.bottom()) != Background);
    // The raised error has been cleared, not left in vb::Err().
    QCOMPARE(vb::Err().Number, 0);
}

void TestPickerField::drawDIB24PlacesTheImage_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("as it is") << 3 << 2;
    // A negative width or height mirrors the image along that axis.
    QTest::newRow("mirrored left to right") << -3 << 2;
    QTest::newRow("mirrored top to bottom") << 3 << -2;
    QTest::newRow("mirrored both ways") << -3 << -2;
}

void TestPickerField::drawDIB24PlacesTheImage()
{
    QFETCH(int, w);
    QFETCH(int, h);
    // 3 x 2 pixels, rows bottom-up, each row's 9 bytes padded to 12.
    const auto colourOf = [](int column, int rowFromBottom) {
        return Rgb{10 + 40 * column, 20 + 100 * rowFromBottom, 77};
    };
    // Two rows of 12 bytes; the 0xEE padding must never reach the screen.
    std::array<uint8_t, 24> pixels;
    pixels.fill(0xEE);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rgb c = colourOf(column, row);
            // Within a pixel the bytes run blue, green, red, and row 0 is the bottom row.
            uint8_t* pixel = pixels.data() + 12 * row + 3 * column;
            pixel[0] = static_cast<uint8_t>(c.blue);
            pixel[1] = static_cast<uint8_t>(c.green);
            pixel[2] = static_cast<uint8_t>(c.red);
        }
    constexpr int x = 50;
    constexpr int y = 60;
    // The image's first column at x either way; its bottom row at y + h - 1,
    // or at y - |h| + 1 when mirrored.
    const auto screenX = [=](int column) { return w > 0 ? x + column : x - column; };
    const auto screenY = [=](int rowFromBottom) {
        // With h = 2 the bottom row is at 61 and the top at 60; with h = -2 the bottom row is at
        // 59 and the next at 60.
        return h > 0 ? y + h - 1 - rowFromBottom : y + h + 1 + rowFromBottom;
    };

    PickerTestForm form;
    form.SetBackColor(Background);
    DrawDIB24(form.hDC(), pixels.data(), x, y, w, h, false);

    QRect covered;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(form.At(screenX(column), screenY(row)), colourOf(column, row));
            covered |= QRect(screenX(column), screenY(row), 1, 1);
        }
    // Six distinct pixels make a 3 x 2 block, so no two columns or rows were drawn on the same
    // spot.
    QCOMPARE(covered.size(), QSize(3, 2));
    // Apart from those six pixels, an 11 x 9 window around (x, y) stays Background.
    for (int py = y - 4; py <= y + 4; ++py)
        for (int px = x - 5; px <= x + 5; ++px)
            if (!covered.contains(px, py))
                QCOMPARE(form.Point(px, py), Background);
}

void TestPickerField::drawDIB24WithoutHalftoneLeavesPalettesAlone()
{
    PickerTestForm form;
    const win32::HDC hdc = form.hDC();
    // A palette selected before the blit, to check that DrawDIB24 leaves it selected.
    const win32::HPALETTE selected = win32::CreateHalftonePalette(hdc);
    win32::SelectPalette(hdc, selected, false);
    const std::array<uint8_t, 4> pixel{1, 2, 3, 0};

    // No heap allocation may happen during the blit.
    uint64_t before = bench::AllocationCount();
    DrawDIB24(hdc, pixel.data(), 0, 0, 1, 1, false);
    QCOMPARE(bench::AllocationCount() - before, uint64_t{0});
    QCOMPARE(hdc->palette, selected);

    // The same blit through a halftone palette puts the selected palette
    // back afterwards, and allocates nothing either.
    before = bench::AllocationCount();
    DrawDIB24(hdc, pixel.data(), 0, 0, 1, 1, true);
    QCOMPARE(bench::AllocationCount() - before, uint64_t{0});
    QCOMPARE(hdc->palette, selected);

    // Bytes 1, 2, 3 are blue, green and red, so the pixel reads back as red 3, green 2, blue 1.
    QCOMPARE(form.At(0, 0), (Rgb{3, 2, 1}));
    // Deleted after the last check that compares against it.
    win32::DeleteObject(selected);
}

QTEST_MAIN(TestPickerField)
#include "tst_pickerfield.moc"
