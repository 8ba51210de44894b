// The picker's mappings between pixels and hue, saturation and brightness,
// on the main window's geometry: field (138, 10, 393, 265), slider
// (405, 10, 420, 265).

#include "colour/PickerMapping.h"
#include "vb/Error.h"

#include <QtTest>

namespace {

// The colour field is 255 pixels on each side, both from 138 to 393 and from 10 to 265, so each
// mapping divides by 255. Hue spans 0 to 360 across it and percent spans 0 to 100.
constexpr win32::RECT Field{138, 10, 393, 265};
constexpr win32::RECT Slider{405, 10, 420, 265};

// Lets one data-driven test run both the hue form (0 to 360) and the percent form (0 to 100) of
// each mapping.
enum class Value { Hue, Percent };

} // namespace

// Registers the enum with Qt's meta-type system so that QTest columns can hold it.
Q_DECLARE_METATYPE(Value)

class TestPickerMapping : public QObject {
    Q_OBJECT

private slots:
    void sliderY_data();
    void sliderY();
    void fieldX_data();
    void fieldX();
    void fieldY_data();
    void fieldY();
    void valueAtFieldX_data();
    void valueAtFieldX();
    void percentAtFieldY_data();
    void percentAtFieldY();
    void valueAtSliderY_data();
    void valueAtSliderY();
    void hitRules_data();
    void hitRules();
    void sliderClamp_data();
    void sliderClamp();
    void hueChannel_data();
    void hueChannel();
    void hueChannelOverflowsBeyond16Bits();
};

void TestPickerMapping::sliderY_data()
{
    QTest::addColumn<Value>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("y");
    // The slider's y is Top + 255 - value * 255 / 360 for hue. For hue 90 that is 10 + 255 - 63.75
    // = 201.25, and the fraction is kept as a float rather than rounded.
    QTest::newRow("hue 360 at the top") << Value::Hue << 360.0 << 10.0f;
    QTest::newRow("hue 0 at the bottom") << Value::Hue << 0.0 << 265.0f;
    QTest::newRow("hue 348 keeps its half") << Value::Hue << 348.0 << 18.5f;
    QTest::newRow("hue 90") << Value::Hue << 90.0 << 201.25f;
    QTest::newRow("hue 210.6") << Value::Hue << 210.6 << 115.825f;
    QTest::newRow("100 % at the top") << Value::Percent << 100.0 << 10.0f;
    QTest::newRow("0 % at the bottom") << Value::Percent << 0.0 << 265.0f;
    // Percent scales by 255 / 100, so 50 % gives 265 - 127.5 = 137.5.
    QTest::newRow("50 % keeps its half") << Value::Percent << 50.0 << 137.5f;
    QTest::newRow("1 %") << Value::Percent << 1.0 << 262.45f;
}

void TestPickerMapping::sliderY()
{
    QFETCH(Value, kind);
    QFETCH(double, value);
    QFETCH(float, y);
    // QCOMPARE on float values uses a fuzzy comparison, so 115.825f matches the computed 265 -
    // 149.175.
    QCOMPARE(kind == Value::Hue ? SliderYForHue(value, Slider.Top) : SliderYForPercent(value, Slider.Top), y);
}

void TestPickerMapping::fieldX_data()
{
    QTest::addColumn<Value>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("x");
    QTest::newRow("hue 0 at the left edge") << Value::Hue << 0.0 << 138;
    QTest::newRow("hue 360 at the right edge") << Value::Hue << 360.0 << 393;
    // The field's x is Left + hue * 255 / 360, with halves rounded to even. Hue 180 gives 265.5,
    // which becomes 266, while hue 12 gives 146.5, which becomes 146.
    QTest::newRow("hue 180: 265.5 to even") << Value::Hue << 180.0 << 266;
    QTest::newRow("hue 12: 146.5 to even") << Value::Hue << 12.0 << 146;
    QTest::newRow("hue 90: 201.75") << Value::Hue << 90.0 << 202;
    QTest::newRow("0 % at the left edge") << Value::Percent << 0.0 << 138;
    QTest::newRow("100 % at the right edge") << Value::Percent << 100.0 << 393;
    QTest::newRow("10 %: 163.5 to even") << Value::Percent << 10.0 << 164;
    QTest::newRow("30 %: 214.5 to even") << Value::Percent << 30.0 << 214;
}

void TestPickerMapping::fieldX()
{
    QFETCH(Value, kind);
    QFETCH(double, value);
    QFETCH(int, x);
    QCOMPARE(kind == Value::Hue ? FieldXForHue(value, Field.Left) : FieldXForPercent(value, Field.Left), x);
}

void TestPickerMapping::fieldY_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("y");
    // The field's y is counted up from Field.Bottom as Bottom - percent * 255 / 100. 50 % gives
    // 137.5, which rounds to even as 138.
    QTest::newRow("100 % at the top") << 100.0 << 10;
    QTest::newRow("0 % at the bottom") << 0.0 << 265;
    QTest::newRow("50 %: 137.5 to even") << 50.0 << 138;
    QTest::newRow("30 %: 188.5 to even") << 30.0 << 188;
    QTest::newRow("1 %: 262.45") << 1.0 << 262;
}

void TestPickerMapping::fieldY()
{
    QFETCH(double, value);
    QFETCH(int, y);
    QCOMPARE(FieldYForPercent(value, Field.Bottom), y);
}

void TestPickerMapping::valueAtFieldX_data()
{
    QTest::addColumn<Value>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    // Going back from pixel to value truncates rather than rounds. At x = 265 the hue is (265 -
    // 138) * 360 / 255 = 179.29, which gives 179.
    QTest::newRow("hue at the left edge") << Value::Hue << 138 << 0;
    QTest::newRow("hue at the right edge") << Value::Hue << 393 << 360;
    QTest::newRow("hue 1.41 down") << Value::Hue << 139 << 1;
    QTest::newRow("hue 179.29 down") << Value::Hue << 265 << 179;
    QTest::newRow("hue 358.59 down") << Value::Hue << 392 << 358;
    QTest::newRow("% at the left edge") << Value::Percent << 138 << 0;
    QTest::newRow("% at the right edge") << Value::Percent << 393 << 100;
    // At x = 140 the percent is 2 * 100 / 255 = 0.78, which truncates to 0. Only from x = 141 does
    // it reach 1.
    QTest::newRow("% 0.78 down") << Value::Percent << 140 << 0;
    QTest::newRow("% 1.18 down") << Value::Percent << 141 << 1;
    QTest::newRow("% 99.61 down") << Value::Percent << 392 << 99;
}

void TestPickerMapping::valueAtFieldX()
{
    QFETCH(Value, kind);
    QFETCH(int, x);
    QFETCH(int, value);
    QCOMPARE(kind == Value::Hue ? HueAtFieldX(x, Field.Left) : PercentAtFieldX(x, Field.Left), value);
}

void TestPickerMapping::percentAtFieldY_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("value");
    // The percent is (Top + 255 - y) * 100 / 255, truncated. At y = 137 that is 128 * 100 / 255 =
    // 50.2, which gives 50.
    QTest::newRow("top") << 10 << 100;
    QTest::newRow("bottom") << 265 << 0;
    QTest::newRow("0.39 down") << 264 << 0;
    QTest::newRow("99.61 down") << 11 << 99;
    QTest::newRow("50.20 down") << 137 << 50;
}

void TestPickerMapping::percentAtFieldY()
{
    QFETCH(int, y);
    QFETCH(int, value);
    QCOMPARE(PercentAtFieldY(y, Field.Top), value);
}

void TestPickerMapping::valueAtSliderY_data()
{
    QTest::addColumn<Value>("kind");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("value");
    QTest::newRow("hue at the top") << Value::Hue << 10.0 << 360;
    QTest::newRow("hue at the bottom") << Value::Hue << 265.0 << 0;
    QTest::newRow("hue half way") << Value::Hue << 137.5 << 180;
    // At y = 100 the hue is (265 - 100) * 360 / 255 = 232.94, which gives 232.
    QTest::newRow("hue 232.94 down") << Value::Hue << 100.0 << 232;
    QTest::newRow("hue 358.59 down") << Value::Hue << 11.0 << 358;
    // A fractional y is accepted: (265 - 264.6) * 360 / 255 = 0.56, which truncates to 0.
    QTest::newRow("hue 0.56 down, fractional y") << Value::Hue << 264.6 << 0;
    QTest::newRow("% at the top") << Value::Percent << 10.0 << 100;
    QTest::newRow("% at the bottom") << Value::Percent << 265.0 << 0;
    QTest::newRow("% 45.10 down") << Value::Percent << 150.0 << 45;
    QTest::newRow("% half way") << Value::Percent << 137.5 << 50;
}

void TestPickerMapping::valueAtSliderY()
{
    QFETCH(Value, kind);
    QFETCH(double, y);
    QFETCH(int, value);
    // Field.Top is passed here. It equals Slider.Top (10), so these rows hold for either
    // rectangle.
    QCOMPARE(kind == Value::Hue ? HueAtSliderY(y, Field.Top) : PercentAtSliderY(y, Field.Top), value);
}

void TestPickerMapping::hitRules_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("inField");
    QTest::addColumn<bool>("onSlider");
    // InRect includes both edges of the field, 138 to 393 and 10 to 265, with no rounding. Because
    // of this, 393.5 and 137.9 fall outside.
    QTest::newRow("field top left") << 138.0 << 10.0 << true << false;
    QTest::newRow("field bottom right") << 393.0 << 265.0 << true << false;
    QTest::newRow("left of the field") << 137.9 << 100.0 << false << false;
    QTest::newRow("field right edge plus a half") << 393.5 << 100.0 << false << false;
    QTest::newRow("x = 394") << 394.0 << 100.0 << false << false;
    QTest::newRow("above the field") << 200.0 << 9.99 << false << false;
    QTest::newRow("below the field") << 200.0 << 265.1 << false << false;
    // OnSlider reaches beyond the slider's own rectangle. It accepts x from 405 up to, but not
    // including, 431, and y from 8 up to, but not including, 268. These rows probe each side of
    // those limits.
    QTest::newRow("slider left column") << 405.0 << 100.0 << false << true;
    QTest::newRow("left of the slider") << 404.9 << 100.0 << false << false;
    QTest::newRow("x = 430") << 430.0 << 100.0 << false << true;
    QTest::newRow("x = 430.9") << 430.9 << 100.0 << false << true;
    QTest::newRow("x = 431") << 431.0 << 100.0 << false << false;
    QTest::newRow("two rows above the slider") << 410.0 << 8.0 << false << true;
    QTest::newRow("y = 7.9") << 410.0 << 7.9 << false << false;
    QTest::newRow("y = 267.9") << 410.0 << 267.9 << false << true;
    QTest::newRow("y = 268") << 410.0 << 268.0 << false << false;
}

void TestPickerMapping::hitRules()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(bool, inField);
    QFETCH(bool, onSlider);
    QCOMPARE(InRect(Field, x, y), inField);
    QCOMPARE(OnSlider(Slider, x, y), onSlider);
}

void TestPickerMapping::sliderClamp_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("clamped");
    // ClampToSlider limits y to the slider's Top and Bottom (10 to 265). A y inside that range
    // passes through unchanged, fraction included.
    QTest::newRow("8 to the top") << 8.0 << 10.0;
    QTest::newRow("9.5 to the top") << 9.5 << 10.0;
    QTest::newRow("267 to the bottom") << 267.0 << 265.0;
    QTest::newRow("inside, fraction kept") << 100.25 << 100.25;
}

void TestPickerMapping::sliderClamp()
{
    QFETCH(double, y);
    QFETCH(double, clamped);
    QCOMPARE(ClampToSlider(Slider, y), clamped);
}

void TestPickerMapping::hueChannel_data()
{
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    // The channel c is mixed toward 255 by the missing saturation, then scaled by the brightness
    // percentage, with halves rounded to even. For c = 0 and s = 50 that is 127.5, which gives
    // 128. At b = 50 the same value becomes 63.75, which gives 64.
    QTest::newRow("full channel stays") << 255 << 0 << 100 << 255;
    QTest::newRow("no saturation is white") << 0 << 0 << 100 << 255;
    QTest::newRow("full saturation keeps 0") << 0 << 100 << 100 << 0;
    QTest::newRow("127.5 to even") << 0 << 50 << 100 << 128;
    QTest::newRow("63.75 at half brightness") << 0 << 50 << 50 << 64;
    // With s = 90, 255 * 10 / 100 = 25.5 rounds to the even 26. With s = 70 the result is 76.5,
    // which gives 76.
    QTest::newRow("25.5 to even") << 0 << 90 << 100 << 26;
    QTest::newRow("76.5 to even") << 0 << 70 << 100 << 76;
    // The mix is applied first: 1 + 254 * 50 / 100 = 128. Full brightness then leaves it at 128.
    QTest::newRow("mixed then scaled") << 1 << 50 << 100 << 128;
    QTest::newRow("black at brightness 0") << 200 << 30 << 0 << 0;
}

void TestPickerMapping::hueChannel()
{
    QFETCH(int, c);
    QFETCH(int, s);
    QFETCH(int, b);
    QFETCH(int, expected);
    // The arguments and the result are 16-bit integers, matching HueChannelAt's signature.
    QCOMPARE(HueChannelAt(int16_t(c), int16_t(s), int16_t(b)), int16_t(expected));
}

void TestPickerMapping::hueChannelOverflowsBeyond16Bits()
{
    // 255 * 200 = 51000 does not fit.
    try {
        // Negative saturation makes 100 - s equal 200. The 16-bit intermediate then overflows and
        // raises vb::Error, so reaching QFAIL means no error was thrown.
        HueChannelAt(0, -100, 100);
        QFAIL("no overflow");
    } catch (const vb::Error& e) {
        QCOMPARE(e.number(), int32_t(vb::ErrOverflow));
    }
}

// Only pure mapping functions are tested here, so no QApplication is created.
QTEST_APPLESS_MAIN(TestPickerMapping)
#include "tst_pickermapping.moc"
