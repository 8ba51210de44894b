// The slider painters, read back from the form's surface.

#include "PickerTestForm.h"

#include "colour/PickerSlider.h"
#include "forms/Application.h"

// The program calls this before its QApplication exists; so does this test.
[[maybe_unused]] static const bool InitialisedFirst = (forms::InitApplication(), true);

namespace {

// The strip the painters fill: 15 pixels wide and 256 tall from (405, 10). Every rule turns a form
// y into a row by subtracting its top, so rows run 0 to 255.
constexpr QRect Strip(405, 10, 15, 256);
// The sunken edge expected around the strip, as a Win32 rectangle. It starts one pixel left of and
// above Strip and ends beyond its right and bottom sides.
constexpr win32::RECT SliderEdge{404, 9, 421, 268};
// Set as the form's back colour before the expected image is taken, so any pixel a painter touches
// outside its strip and edge differs from it.
constexpr int32_t Background = RGB(1, 2, 3);

// Each Painting captures its arguments by value and sets gWebOnly just before it paints, so a row
// never runs with the flag an earlier row left. Nothing is drawn until the test calls it, after
// its form exists.
Painting HueSlider(bool webOnly = false)
{
    return [=] {
        gWebOnly = webOnly;
        PaintSliderH();
    };
}

Painting SaturationSlider(int r, int g, int b, float brightness, bool webOnly = false)
{
    // The device context is fetched inside the lambda at call time, from the canvas of the form
    // the test has built by then.
    return [=] {
        gWebOnly = webOnly;
        PaintSliderS(Canvas().Surface().hDC(), r, g, b, brightness);
    };
}

Painting BrightnessSlider(int r, int g, int b, bool webOnly = false)
{
    return [=] {
        gWebOnly = webOnly;
        PaintSliderB(Canvas().Surface().hDC(), r, g, b);
    };
}

// Snaps a level to the web palette; the rows of sliderRows_data expect 252 to become 255 and 60 to
// become 51.
int64_t WebLevel(int64_t v) { return SnapRatio(v, 1); }

// The hue slider's runs in whole numbers: 255 - 6 (y - 42.5) is 510 - 6y,
// 6 (y - 85) is 6y - 510, and so on.
PixelRule HueSliderRule(bool webOnly)
{
    // The column is ignored because every pixel of a row has one colour. Row 43 gives 510 - 258 =
    // 252 red with full blue, and row 255 gives 1530 - 1530 = 0 green, back to pure red.
    return [=](int, int y) {
        const int row = y - Strip.top();
        const auto level = [=](int v) { return static_cast<int>(webOnly ? WebLevel(v) : v); };
        // The ends at rows 42, 85, 127, 170 and 212 split the 256 rows into six runs of 42 or 43
        // rows. 6 * 42 = 252 keeps the last row of run 1 within 255.
        if (row <= 42)
            return Rgb{255, 0, level(6 * row)};
        if (row <= 85)
            return Rgb{level(510 - 6 * row), 0, 255};
        if (row <= 127)
            return Rgb{0, level(6 * row - 510), 255};
        if (row <= 170)
            return Rgb{0, 255, level(1020 - 6 * row)};
        if (row <= 212)
            return Rgb{level(6 * row - 1020), 255, 0};
        return Rgb{255, level(1530 - 6 * row), 0};
    };
}

// Row j: c (255 - j) / 255 + j, times b = bQuarters / 4, in exact fractions.
PixelRule SaturationSliderRule(int r, int g, int b, int bQuarters, bool webOnly)
{
    return [=](int, int y) {
        const int j = y - Strip.top();
        const auto channel = [=](int c) {
            // The blend is rounded to a whole level first and only then scaled by the brightness,
            // taken in quarters so both steps stay in integers. At the bottom row, j = 255, the
            // blend is 255 * 255 / 255 = 255 for any channel, so red at brightness 1 (4 quarters)
            // becomes white: 255 * 4 / 4.
            const int64_t quarters = RoundRatio(int64_t{c} * (255 - j) + 255 * j, 255) * bQuarters;
            // Web mode hands the quarters and their divisor to SnapRatio instead of rounding them
            // to a level.
            return static_cast<int>(webOnly ? SnapRatio(quarters, 4) : RoundRatio(quarters, 4));
        };
        return Rgb{channel(r), channel(g), channel(b)};
    };
}

// Row j: c (255 - j) / 255.
PixelRule BrightnessSliderRule(int r, int g, int b, bool webOnly)
{
    return [=](int, int y) {
        const int j = y - Strip.top();
        const auto channel = [=](int c) {
            // Darkens toward black: a channel of 255 at row 100 gives 255 * 155 / 255 = 155, and
            // every channel reaches 0 at row 255. Web mode snaps the level after it has been
            // rounded.
            const int64_t level = RoundRatio(int64_t{c} * (255 - j), 255);
            return static_cast<int>(webOnly ? WebLevel(level) : level);
        };
        return Rgb{channel(r), channel(g), channel(b)};
    };
}

// One pixel high and the strip's width, so sliderRows checks a single row across every column.
QRect StripRow(int row) { return QRect(Strip.left(), Strip.top() + row, Strip.width(), 1); }

} // namespace

class TestPickerSlider : public QObject {
    Q_OBJECT

private slots:
    void sliderRows_data();
    void sliderRows();
    void sliderFollowsItsRule_data();
    void sliderFollowsItsRule();
    void paintsOnlyTheStripAndItsEdge_data();
    void paintsOnlyTheStripAndItsEdge();
    void outOfRangeInputsRaiseOverflow_data();
    void outOfRangeInputsRaiseOverflow();
    void hueSliderSkipsAChannelThatFails();
};

void TestPickerSlider::sliderRows_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<int>("row");
    QTest::addColumn<Rgb>("expected");

    QTest::newRow("hue row 0") << HueSlider() << 0 << Rgb{255, 0, 0};
    QTest::newRow("hue row 42, end of run 1") << HueSlider() << 42 << Rgb{255, 0, 252};
    QTest::newRow("hue row 43, start of run 2") << HueSlider() << 43 << Rgb{252, 0, 255};
    QTest::newRow("hue row 85") << HueSlider() << 85 << Rgb{0, 0, 255};
    QTest::newRow("hue row 127, end of run 3") << HueSlider() << 127 << Rgb{0, 252, 255};
    QTest::newRow("hue row 128, start of run 4") << HueSlider() << 128 << Rgb{0, 255, 252};
    QTest::newRow("hue row 170") << HueSlider() << 170 << Rgb{0, 255, 0};
    QTest::newRow("hue row 212, end of run 5") << HueSlider() << 212 << Rgb{252, 255, 0};
    QTest::newRow("hue row 213, start of run 6") << HueSlider() << 213 << Rgb{255, 252, 0};
    QTest::newRow("hue row 255") << HueSlider() << 255 << Rgb{255, 0, 0};
    QTest::newRow("hue row 43, web colours: 252 snaps to 255") << HueSlider(true) << 43 << Rgb{255, 0, 255};
    QTest::newRow("hue row 10, web colours: 60 snaps to 51") << HueSlider(true) << 10 << Rgb{255, 0, 51};

    QTest::newRow("saturation of red: top row red") << SaturationSlider(255, 0, 0, 1) << 0 << Rgb{255, 0, 0};
    QTest::newRow("saturation of red: bottom row white") << SaturationSlider(255, 0, 0, 1) << 255 << Rgb{255, 255, 255};
    QTest::newRow("saturation at brightness 0: top row black") << SaturationSlider(255, 0, 0, 0) << 0 << Rgb{0, 0, 0};
    QTest::newRow("saturation at brightness 0: bottom row black")
        << SaturationSlider(255, 0, 0, 0) << 255 << Rgb{0, 0, 0};

    QTest::newRow("brightness of orange: top row orange") << BrightnessSlider(255, 128, 0) << 0 << Rgb{255, 128, 0};
    QTest::newRow("brightness of orange: bottom row black") << BrightnessSlider(255, 128, 0) << 255 << Rgb{0, 0, 0};
    // 128 * 155 / 255 = 77.8.
    QTest::newRow("brightness of orange: row 100") << BrightnessSlider(255, 128, 0) << 100 << Rgb{155, 78, 0};
}

void TestPickerSlider::sliderRows()
{
    QFETCH(Painting, painting);
    QFETCH(int, row);
    QFETCH(Rgb, expected);
    // The form is built before painting() runs, because the paintings reach their canvas only when
    // called, not when they are made in the data function.
    PickerTestForm form;
    painting();
    // The rule ignores its position and expects one colour all along the row. FirstMismatch
    // returns text for the first pixel that differs and an empty string when none does.
    const QString mismatch = form.FirstMismatch(StripRow(row), [=](int, int) { return expected; });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPickerSlider::sliderFollowsItsRule_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<PixelRule>("rule");
    // Each painting is paired with a rule given the same inputs, with brightness in quarters: 1 is
    // 4, 0.5 is 2 and 0.75 is 3.
    QTest::newRow("hue") << HueSlider() << HueSliderRule(false);
    QTest::newRow("hue, web colours") << HueSlider(true) << HueSliderRule(true);
    QTest::newRow("saturation of red") << SaturationSlider(255, 0, 0, 1) << SaturationSliderRule(255, 0, 0, 4, false);
    QTest::newRow("saturation at brightness 0")
        << SaturationSlider(255, 0, 0, 0) << SaturationSliderRule(255, 0, 0, 0, false);
    // At brightness 0.5 the top row's red of 51 comes to 102 quarters, or 25.5 levels, so this row
    // checks how a half is rounded.
    QTest::newRow("saturation at brightness 0.5, halves to even")
        << SaturationSlider(51, 153, 204, 0.5f) << SaturationSliderRule(51, 153, 204, 2, false);
    QTest::newRow("saturation at brightness 0.75, web colours")
        << SaturationSlider(0, 128, 255, 0.75f, true) << SaturationSliderRule(0, 128, 255, 3, true);
    QTest::newRow("brightness of orange") << BrightnessSlider(255, 128, 0) << BrightnessSliderRule(255, 128, 0, false);
    QTest::newRow("brightness of orange, web colours")
        << BrightnessSlider(255, 128, 0, true) << BrightnessSliderRule(255, 128, 0, true);
    QTest::newRow("brightness of no particular colour")
        << BrightnessSlider(17, 200, 99) << BrightnessSliderRule(17, 200, 99, false);
}

void TestPickerSlider::sliderFollowsItsRule()
{
    QFETCH(Painting, painting);
    QFETCH(PixelRule, rule);
    PickerTestForm form;
    painting();
    // Unlike sliderRows, this walks the whole strip, all 256 rows, against the rule.
    const QString mismatch = form.FirstMismatch(Strip, rule);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPickerSlider::paintsOnlyTheStripAndItsEdge_data()
{
    QTest::addColumn<Painting>("painting");
    QTest::newRow("hue") << HueSlider();
    QTest::newRow("saturation") << SaturationSlider(255, 0, 0, 1);
    QTest::newRow("brightness") << BrightnessSlider(255, 128, 0);
}

void TestPickerSlider::paintsOnlyTheStripAndItsEdge()
{
    QFETCH(Painting, painting);
    PickerTestForm form;
    // The back colour is set before the image is taken, so the expected picture is that colour
    // with only the sunken edge drawn at SliderEdge.
    form.SetBackColor(Background);
    const QImage expected = WithSunkenEdge(form.Image(), SliderEdge);
    painting();
    // Only pixels outside Strip are compared, so inside it the slider may paint what it likes.
    // Around it, the painted edge must match what WithSunkenEdge drew.
    const QString changed = ChangedOutside(form, Strip, expected);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void TestPickerSlider::outOfRangeInputsRaiseOverflow_data()
{
    QTest::addColumn<Painting>("painting");
    // Each row goes past one end of a range: brightness 0 to 1, or a channel 0 to 255.
    QTest::newRow("saturation at brightness 2") << SaturationSlider(255, 0, 0, 2);
    QTest::newRow("saturation at brightness -1") << SaturationSlider(255, 0, 0, -1);
    QTest::newRow("brightness of red 300") << BrightnessSlider(300, 0, 0);
    QTest::newRow("brightness of red -5") << BrightnessSlider(-5, 0, 0);
}

void TestPickerSlider::outOfRangeInputsRaiseOverflow()
{
    QFETCH(Painting, painting);
    PickerTestForm form;
    // Stays 0 when nothing is thrown, so a painter that quietly accepts the inputs fails the
    // comparison. An exception of another type escapes and fails the case.
    int raised = 0;
    try {
        painting();
    } catch (const vb::Error& e) {
        raised = e.number();
    }
    QCOMPARE(raised, int{vb::ErrOverflow});
}

void TestPickerSlider::hueSliderSkipsAChannelThatFails()
{
    PickerTestForm form;
    // A run width of 300 makes run 1 end at row 50, where 6y passes 255 from
    // row 43 on: those rows keep their other channels and a blue of 0.
    gPickerRect.Bottom = gPickerRect.Top + 300;
    PaintSliderH();
    // Row 42 is still in range at 6 * 42 = 252, so it paints as in the ordinary slider.
    QCOMPARE(form.At(Strip.left(), Strip.top() + 42), (Rgb{255, 0, 252}));
    for (int row = 43; row <= 50; ++row)
        QCOMPARE(form.At(Strip.left(), Strip.top() + row), (Rgb{255, 0, 0}));
    // Run 2 from row 51: 255 - 6 (51 - 50).
    QCOMPARE(form.At(Strip.left(), Strip.top() + 51), (Rgb{249, 0, 255}));
    // The skipped channels leave no error number behind for whatever runs after the painter.
    QCOMPARE(vb::Err().Number, 0);
}

QTEST_MAIN(TestPickerSlider)
#include "tst_pickerslider.moc"
