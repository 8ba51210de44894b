// The stretched copy of the viewport: which source pixel each target pixel
// shows, what it leaves alone, and what it reports painted.

#include "viewer/StretchNearest.h"

#include <QtTest>

namespace {

// Its blue, 0x56, never occurs in Numbered pixels, whose blue is 200, so an untouched pixel cannot
// be mistaken for a copied one.
constexpr QRgb Untouched = 0xFF123456;

// A source whose pixel (x, y) is coloured (x, y, 200), so a target pixel
// tells which source pixel it shows.
QImage Numbered(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 200));
    return image;
}

QImage Target(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

// The source pixel a target pixel shows, or (-1, -1) when left alone.
QPoint Shows(const QImage& target, int x, int y)
{
    const QRgb pixel = target.pixel(x, y);
    return pixel == Untouched ? QPoint(-1, -1) : QPoint(qRed(pixel), qGreen(pixel));
}

} // namespace

class TestStretchNearest : public QObject {
    Q_OBJECT

private slots:
    void sampling_data();
    void sampling();
    void leftAlone_data();
    void leftAlone();
    void outsideTakesTheColourGiven_data();
    void outsideTakesTheColourGiven();
    void otherFormatsAreRead();
};

void TestStretchNearest::sampling_data()
{
    QTest::addColumn<QRectF>("from");
    QTest::addColumn<QRectF>("to");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("source");
    // Each row expects the source pixel under the target pixel's centre: floor(from.x + (t + 0.5)
    // x from.width / to.width). For example, at 500 % scrolled by 2.5, x = 0 gives 2.5 + 0.5 x 0.2
    // = 2.6, which selects column 2.
    QTest::newRow("1:1") << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10) << QPoint(7, 3) << QPoint(7, 3);
    QTest::newRow("200 %: pixel 5 shows 2")
        << QRectF(0, 0, 5, 5) << QRectF(0, 0, 10, 10) << QPoint(5, 5) << QPoint(2, 2);
    QTest::newRow("200 %: pixel 4 shows 2")
        << QRectF(0, 0, 5, 5) << QRectF(0, 0, 10, 10) << QPoint(4, 9) << QPoint(2, 4);
    QTest::newRow("50 %: the pixel under the centre")
        << QRectF(0, 0, 20, 20) << QRectF(0, 0, 10, 10) << QPoint(3, 0) << QPoint(7, 1);
    QTest::newRow("500 %, scrolled by 2.5 source pixels")
        << QRectF(2.5, 10, 4, 4) << QRectF(0, 0, 20, 20) << QPoint(0, 19) << QPoint(2, 13);
    QTest::newRow("500 %, scrolled: next column")
        << QRectF(2.5, 10, 4, 4) << QRectF(0, 0, 20, 20) << QPoint(3, 0) << QPoint(3, 10);
    QTest::newRow("5 %: twenty source pixels a pixel")
        << QRectF(0, 0, 200, 200) << QRectF(0, 0, 10, 10) << QPoint(2, 9) << QPoint(50, 190);
    // 76 / 15.2 = 5 source pixels per target pixel, so 14.5 x 5 = 72.5 selects pixel 72.
    QTest::newRow("fractional target of 15.2 pixels")
        << QRectF(0, 0, 76, 76) << QRectF(0, 0, 15.2, 15.2) << QPoint(14, 14) << QPoint(72, 72);
}

void TestStretchNearest::sampling()
{
    QFETCH(QRectF, from);
    QFETCH(QRectF, to);
    QFETCH(QPoint, at);
    QFETCH(QPoint, source);
    QImage target = Target(20, 20);
    viewer::StretchNearest(Numbered(220, 220), from, target, to);
    QCOMPARE(Shows(target, at.x(), at.y()), source);
}

void TestStretchNearest::leftAlone_data()
{
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<QRectF>("from");
    QTest::addColumn<QRectF>("to");
    QTest::addColumn<QRect>("painted");
    QTest::newRow("only the covered part of the target")
        << QSize(50, 50) << QRectF(0, 0, 4, 3) << QRectF(0, 0, 8, 6) << QRect(0, 0, 8, 6);
    QTest::newRow("a target beyond its image is clipped")
        << QSize(50, 50) << QRectF(0, 0, 50, 50) << QRectF(0, 0, 100, 100) << QRect(0, 0, 20, 20);
    QTest::newRow("beyond the source's right and bottom")
        << QSize(5, 4) << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10) << QRect(0, 0, 5, 4);
    QTest::newRow("before the source's left and top")
        << QSize(50, 50) << QRectF(-3, -2, 10, 10) << QRectF(0, 0, 10, 10) << QRect(3, 2, 7, 8);
    QTest::newRow("off the target") << QSize(50, 50) << QRectF(0, 0, 10, 10) << QRectF(30, 0, 10, 10) << QRect();
    QTest::newRow("no source") << QSize() << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10) << QRect();
    QTest::newRow("empty source rectangle") << QSize(50, 50) << QRectF(0, 0, 0, 10) << QRectF(0, 0, 10, 10) << QRect();
}

void TestStretchNearest::leftAlone()
{
    QFETCH(QSize, sourceSize);
    QFETCH(QRectF, from);
    QFETCH(QRectF, to);
    QFETCH(QRect, painted);
    QImage target = Target(20, 20);
    const QImage source = sourceSize.isValid() ? Numbered(sourceSize.width(), sourceSize.height()) : QImage();
    // The returned rect must equal painted, and every target pixel is checked against it.
    QCOMPARE(viewer::StretchNearest(source, from, target, to), painted);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x)
            QCOMPARE(target.pixel(x, y) != Untouched, painted.contains(x, y));
}

void TestStretchNearest::outsideTakesTheColourGiven_data()
{
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<QRectF>("from");
    QTest::addColumn<QRectF>("to");
    QTest::addColumn<QRect>("shown"); // the target pixels that show the source
    QTest::addColumn<QRect>("painted");
    QTest::newRow("beyond the source's right and bottom")
        << QSize(5, 4) << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10) << QRect(0, 0, 5, 4) << QRect(0, 0, 10, 10);
    QTest::newRow("before the source's left and top")
        << QSize(50, 50) << QRectF(-3, -2, 10, 10) << QRectF(0, 0, 10, 10) << QRect(3, 2, 7, 8) << QRect(0, 0, 10, 10);
    // Source x reaches 50 where 46.8 + (x + 0.5) x 0.2 = 50, which is x = 15.5, so target columns
    // 16 to 19 fall past the end.
    QTest::newRow("500 %, the last 4 columns past the end")
        << QSize(50, 50) << QRectF(46.8, 0, 4, 4) << QRectF(0, 0, 20, 20) << QRect(0, 0, 16, 20) << QRect(0, 0, 20, 20);
    QTest::newRow("all outside the source")
        << QSize(5, 5) << QRectF(10, 10, 5, 5) << QRectF(2, 2, 5, 5) << QRect() << QRect(2, 2, 5, 5);
    // Without a source, nothing is painted even when an outside colour is given.
    QTest::newRow("no source") << QSize() << QRectF(0, 0, 10, 10) << QRectF(0, 0, 10, 10) << QRect() << QRect();
}

void TestStretchNearest::outsideTakesTheColourGiven()
{
    QFETCH(QSize, sourceSize);
    QFETCH(QRectF, from);
    QFETCH(QRectF, to);
    QFETCH(QRect, shown);
    QFETCH(QRect, painted);
    // Differs from Untouched and from every Numbered colour, whose blue is 200.
    constexpr QRgb outside = 0xFF567890;
    QImage target = Target(20, 20);
    const QImage source = sourceSize.isValid() ? Numbered(sourceSize.width(), sourceSize.height()) : QImage();
    QCOMPARE(viewer::StretchNearest(source, from, target, to, outside), painted);
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // Shown pixels are compared against themselves, so this line only checks the outside
            // colour and untouched pixels; the next line checks that shown pixels are neither of
            // those.
            const QRgb expected = shown.contains(x, y) ? target.pixel(x, y)
                : painted.contains(x, y)               ? outside
                                                       : Untouched;
            QCOMPARE(target.pixel(x, y), expected);
            QCOMPARE(shown.contains(x, y), target.pixel(x, y) != outside && target.pixel(x, y) != Untouched);
        }
    }
}

void TestStretchNearest::otherFormatsAreRead()
{
    // A GIF's palette picture is read as its colours.
    QImage indexed = Numbered(4, 4).convertToFormat(QImage::Format_Indexed8);
    QImage target = Target(8, 8);
    viewer::StretchNearest(indexed, QRectF(0, 0, 4, 4), target, QRectF(0, 0, 8, 8));
    // At 200 %, target (7, 2) maps to source (3.75, 1.25), which selects (3, 1).
    QCOMPARE(target.pixel(7, 2), indexed.pixel(3, 1));
}

// No application object is created; QImage works without one.
QTEST_APPLESS_MAIN(TestStretchNearest)
#include "tst_stretchnearest.moc"
