/*
 * Checks the colour conversions against worked values. It covers packing and splitting colour
 * values with red in the low byte, RGB to hue, saturation and brightness and back, CMYK, hex text
 * and the 216 web-safe colours by index. Each data function lists inputs and exact outputs, and
 * its test slot fetches them and compares. everyWebColourSurvivesTheRoundTrip walks every colour
 * whose channels are multiples of 51 through RGBToHSB and back.
 */
#include "colour/Conversions.h"
#include "colour/Notation.h"

#include <QtTest>

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void rgbCapsEachChannel_data();
    void rgbCapsEachChannel();
    void splitRGB_data();
    void splitRGB();
    void rgbToHSB_data();
    void rgbToHSB();
    void hsbToRGB_data();
    void hsbToRGB();
    void hsbToRGBLeavesItsArgument();
    void everyWebColourSurvivesTheRoundTrip();
    void rgbToCMYK_data();
    void rgbToCMYK();
    void strRev_data();
    void strRev();
    void getHexVal_data();
    void getHexVal();
    void getSafeColor_data();
    void getSafeColor();
};

void TestConversions::rgbCapsEachChannel_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("colour");
    // 18 + 256 * 52 + 65536 * 86, with red in the low byte and blue in the high byte.
    QTest::newRow("in range") << 18 << 52 << 86 << 0x563412;
    // Each channel is held to 0..255 on its own, so 300 red gives 0xFF and never 0x12C with a 1
    // spilling into green.
    QTest::newRow("red 300 stays red") << 300 << 0 << 0 << 0x0000FF;
    QTest::newRow("green 300 never carries into blue") << 0 << 300 << 0 << 0x00FF00;
    QTest::newRow("blue 999") << 1 << 2 << 999 << 0xFF0201;
    // A value below 0 becomes 0, so -5 green leaves 0x00 in the middle byte.
    QTest::newRow("a negative channel is none") << 10 << -5 << 20 << 0x14000A;
}

void TestConversions::rgbCapsEachChannel()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(int, colour);
    QCOMPARE(RGB(r, g, b), colour);
}

void TestConversions::splitRGB_data()
{
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("bytes") << 0x123456 << 0x56 << 0x34 << 0x12;
    QTest::newRow("white") << 0xFFFFFF << 255 << 255 << 255;
    QTest::newRow("black") << 0 << 0 << 0 << 0;
    QTest::newRow("blue only") << 0xFF0000 << 0 << 0 << 255;
}

void TestConversions::splitRGB()
{
    QFETCH(int, colour);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    // The outputs start at -1, so a channel that SplitRGB never writes shows up as a mismatch.
    int16_t R = -1, G = -1, B = -1;
    SplitRGB(colour, R, G, B);
    QCOMPARE(R, r);
    QCOMPARE(G, g);
    QCOMPARE(B, b);
}

void TestConversions::rgbToHSB_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("v");
    // Black has no defined hue or saturation; both come out as 0.
    QTest::newRow("black") << 0 << 0 << 0 << 0.0f << 0.0f << 0.0f;
    QTest::newRow("white") << 255 << 255 << 255 << 0.0f << 0.0f << 100.0f;
    // Brightness is max / 255 * 100: 128 / 255 gives 50.19608 in single precision.
    QTest::newRow("grey 128") << 128 << 128 << 128 << 0.0f << 0.0f << 50.19608f;
    QTest::newRow("red") << 255 << 0 << 0 << 0.0f << 100.0f << 100.0f;
    QTest::newRow("cyan") << 0 << 255 << 255 << 180.0f << 100.0f << 100.0f;
    // Red is the maximum, so hue = 60 * (g - b) / (max - min) = 60 * 128 / 255, which is 30.117645
    // as a float.
    QTest::newRow("orange") << 255 << 128 << 0 << 30.117645f << 100.0f << 100.0f;
    // Blue is the maximum: hue = 240 + 60 * (51 - 102) / 102 = 210, saturation = 102 / 153,
    // brightness = 153 / 255.
    QTest::newRow("steel blue") << 51 << 102 << 153 << 210.0f << 66.666664f << 60.0f;
    // Red and green are both the maximum, and the red formula gives 60 * (255 - 0) / 255 = 60.
    QTest::newRow("yellow tie goes to red") << 255 << 255 << 0 << 60.0f << 100.0f << 100.0f;
    // 60 * (0 - 4) / 255 is about -0.94, and a hue below 0 has 360 added, giving 359.05884.
    QTest::newRow("magenta side wraps below 0") << 255 << 0 << 4 << 359.05884f << 100.0f << 100.0f;
}

void TestConversions::rgbToHSB()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(float, h);
    QFETCH(float, s);
    QFETCH(float, v);
    const HSBColor hsb = RGBToHSB(RGB(r, g, b));
    // Exact single-precision results (QCOMPARE on floats would be fuzzy).
    QVERIFY2(hsb.H == h && hsb.S == s && hsb.B == v,
             qPrintable(QString("got (%1, %2, %3)").arg(hsb.H, 0, 'g', 9).arg(hsb.S, 0, 'g', 9).arg(hsb.B, 0, 'g', 9)));
}

void TestConversions::hsbToRGB_data()
{
    QTest::addColumn<float>("h");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("v");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    // 30 degrees is halfway from red to yellow: green = 255 * 30 / 60 = 127.5, stored as 128.
    QTest::newRow("127.5 rounds to 128") << 30.0f << 100.0f << 100.0f << 255 << 128 << 0;
    QTest::newRow("grey") << 0.0f << 0.0f << 50.0f << 128 << 128 << 128;
    // V = 127.5 rounds to 128 and the minimum 127.5 * 0.5 = 63.75 rounds to 64; in cyan, green and
    // blue take the maximum.
    QTest::newRow("dark cyan") << 180.0f << 50.0f << 50.0f << 64 << 128 << 128;
    // 360 wraps to the red sector instead of opening a seventh one.
    QTest::newRow("hue 360 is hue 0") << 360.0f << 100.0f << 100.0f << 255 << 0 << 0;
    QTest::newRow("hue 0") << 0.0f << 100.0f << 100.0f << 255 << 0 << 0;
    QTest::newRow("magenta") << 300.0f << 100.0f << 100.0f << 255 << 0 << 255;
    // In the last sector, falling back from magenta, blue = 255 * (360 - 359) / 60 = 4.25, so 4.
    QTest::newRow("hue 359") << 359.0f << 100.0f << 100.0f << 255 << 0 << 4;
    // Zero brightness gives black whatever the hue and saturation.
    QTest::newRow("black") << 200.0f << 100.0f << 0.0f << 0 << 0 << 0;
    QTest::newRow("hue 120") << 120.0f << 100.0f << 100.0f << 0 << 255 << 0;
    QTest::newRow("hue 240") << 240.0f << 100.0f << 100.0f << 0 << 0 << 255;
}

void TestConversions::hsbToRGB()
{
    QFETCH(float, h);
    QFETCH(float, s);
    QFETCH(float, v);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    int16_t R, G, B;
    HSBToRGB(HSBColor{h, s, v}, R, G, B);
    QCOMPARE(R, r);
    QCOMPARE(G, g);
    QCOMPARE(B, b);
}

void TestConversions::hsbToRGBLeavesItsArgument()
{
    // HSBToRGB gets a non-const copy, and the test fails if the H, S or B it was given comes back
    // changed.
    const HSBColor hsb{123.4f, 56.7f, 89.1f};
    HSBColor copy = hsb;
    int16_t R, G, B;
    HSBToRGB(copy, R, G, B);
    QCOMPARE(copy.H, hsb.H);
    QCOMPARE(copy.S, hsb.S);
    QCOMPARE(copy.B, hsb.B);
}

void TestConversions::everyWebColourSurvivesTheRoundTrip()
{
    // Six levels per channel make 216 colours, and each must come back exact after the trip
    // through floats.
    for (int r = 0; r <= 255; r += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int b = 0; b <= 255; b += 51) {
                int16_t R, G, B;
                HSBToRGB(RGBToHSB(RGB(r, g, b)), R, G, B);
                QVERIFY2(
                    R == r && G == g && B == b,
                    qPrintable(
                        QString("(%1, %2, %3) came back as (%4, %5, %6)").arg(r).arg(g).arg(b).arg(R).arg(G).arg(B)));
            }
}

void TestConversions::rgbToCMYK_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("cmyk");
    // K = 1 - max / 255 = 0, and M = (255 - 128) / 255 = 49.8 %, which rounds to 50.
    QTest::newRow("orange") << 255 << 128 << 0 << QList<int>{0, 50, 100, 0};
    QTest::newRow("grey") << 128 << 128 << 128 << QList<int>{0, 0, 0, 50};
    QTest::newRow("black") << 0 << 0 << 0 << QList<int>{0, 0, 0, 100};
    QTest::newRow("white") << 255 << 255 << 255 << QList<int>{0, 0, 0, 0};
    // K = 1 - 30 / 255 = 88 %. C = 1 - 10 / 255 - K is about 7.8 %, so 8, and M is about 3.9 %, so
    // 4. Dividing by 1 - K would have given 67 and 33.
    QTest::newRow("remainders not rescaled") << 10 << 20 << 30 << QList<int>{8, 4, 0, 88};
}

void TestConversions::rgbToCMYK()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QList<int>, cmyk);
    const CMYKColor c = RGBToCMYK(r, g, b);
    QCOMPARE((QList<int>{c.C, c.M, c.Y, c.K}), cmyk);
}

void TestConversions::strRev_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reversed");
    QTest::newRow("hex") << "FF8000"
                         << "0008FF";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("one") << "A"
                         << "A";
}

void TestConversions::strRev()
{
    QFETCH(QString, text);
    QFETCH(QString, reversed);
    QCOMPARE(StrRev(text), reversed);
}

void TestConversions::getHexVal_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("hex");
    // Each channel is two upper-case digits, red first and zero-padded, so 8 becomes "08".
    QTest::newRow("padded") << 255 << 8 << 0 << "FF0800";
    QTest::newRow("black") << 0 << 0 << 0 << "000000";
    QTest::newRow("capitals") << 171 << 205 << 239 << "ABCDEF";
}

void TestConversions::getHexVal()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, hex);
    QString out;
    GetHexVal(r, g, b, out);
    QCOMPARE(out, hex);
}

void TestConversions::getSafeColor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("hex");
    const QList<int> untouched{-1, -1, -1};
    // Index n counts from 1 in base 6 over red, green and blue, with blue changing fastest. n - 1
    // = 1 gives blue 51, 6 gives green 51, 36 gives red 51 and 215 gives white.
    QTest::newRow("1 black") << 1 << 0 << QList<int>{0, 0, 0} << "000000";
    QTest::newRow("2 blue 51") << 2 << 0x330000 << QList<int>{0, 0, 51} << "000033";
    QTest::newRow("7 green 51") << 7 << 0x003300 << QList<int>{0, 51, 0} << "003300";
    QTest::newRow("37 red 51") << 37 << 0x000033 << QList<int>{51, 0, 0} << "330000";
    QTest::newRow("216 white") << 216 << 0xFFFFFF << QList<int>{255, 255, 255} << "FFFFFF";
    // Outside 1..216 the result is 0, and r, g, b and the hex text keep their -1 and "unchanged".
    QTest::newRow("217 outside") << 217 << 0 << untouched << "unchanged";
    QTest::newRow("0 outside") << 0 << 0 << untouched << "unchanged";
}

void TestConversions::getSafeColor()
{
    QFETCH(int, index);
    QFETCH(int, colour);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, hex);
    int16_t r = -1, g = -1, b = -1;
    QString hexVal = "unchanged";
    QCOMPARE(GetSafeColor(index, r, g, b, hexVal), colour);
    QCOMPARE((QList<int>{r, g, b}), rgb);
    QCOMPARE(hexVal, hex);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
