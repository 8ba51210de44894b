// The zoom bar's limits and the sizes of the shown image, in twips.

#include "viewer/Zoom.h"

#include <QtTest>

class TestZoomRules : public QObject {
    Q_OBJECT

private slots:
    void limitedMaximum_data();
    void limitedMaximum();
    void widthThenHeight_data();
    void widthThenHeight();
    void shownImage_data();
    void shownImage();
};

// The rows expect the maximum capped at 3200000 / size, rounded half to even and kept at least 1.
// At 36060 twips that is 88.74, so 89, though 89 % of 36060 is 32093, just over 32000. A size of
// 0, or a maximum already within the cap, stays as it is.
void TestZoomRules::limitedMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("limited");
    QTest::newRow("small picture keeps 500") << 500 << 4560.0 << 500;
    QTest::newRow("exactly 32000 at 500 %") << 500 << 6400.0 << 500;
    QTest::newRow("36060 twips: 88.74 gives 89") << 500 << 36060.0 << 89;
    QTest::newRow("7005 twips: 456.8 gives 457") << 500 << 7005.0 << 457;
    QTest::newRow("a half goes to the even 50") << 500 << 64000.0 << 50;
    QTest::newRow("a lowered maximum that fits stays") << 89 << 30000.0 << 89;
    QTest::newRow("no picture") << 500 << 0.0 << 500;
    QTest::newRow("too wide for 5 %: 4.27 gives 4") << 500 << 750060.0 << 4;
    QTest::newRow("2.5 goes to the even 2") << 500 << 1280000.0 << 2;
    QTest::newRow("0.51 gives 1") << 500 << 6274510.0 << 1;
    QTest::newRow("wide enough to round to 0 keeps 1") << 500 << 7000000.0 << 1;
}

void TestZoomRules::limitedMaximum()
{
    QFETCH(int, maximum);
    QFETCH(double, size);
    QFETCH(int, limited);
    QCOMPARE(int(viewer::LimitedMaximum(int16_t(maximum), size)), limited);
}

void TestZoomRules::widthThenHeight_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("maximum");
    // 500 % would put the height over the limit (107), 89 % does not.
    QTest::newRow("height within the width's maximum") << 36060.0 << 30000.0 << 89;
    // 3200000 / 39060 = 81.9 rounds to 82, under the width's 89, so the height lowers it. With a
    // width of 3000 the width leaves 500, and the height alone sets 82.
    QTest::newRow("height lowers it further") << 36060.0 << 39060.0 << 82;
    QTest::newRow("height alone") << 3000.0 << 39060.0 << 82;
}

void TestZoomRules::widthThenHeight()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(int, maximum);
    // The width's limit goes in as the height's maximum, so the smaller of the two limits wins.
    const int16_t afterWidth = viewer::LimitedMaximum(viewer::ZoomMaximum, width);
    QCOMPARE(int(viewer::LimitedMaximum(afterWidth, height)), maximum);
}

// The rows imply a viewport of 4125 x 3490 twips: the shown size is the zoomed one cut to it, and
// the scroll maximum is the zoomed size less the shown, rounded half to even. At 500 % the width
// gives 22800 - 4125 = 18675 and the height 15300 - 3490 = 11810. 50 % of 8253 is 4126.5, leaving
// 1.5, which gives 2.
void TestZoomRules::shownImage_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QSizeF>("shown");
    QTest::addColumn<int>("hMax");
    QTest::addColumn<int>("vMax");
    QTest::newRow("100 %: cut to the viewport's width") << 100 << 4560.0 << 3060.0 << QSizeF(4125, 3060) << 435 << 0;
    QTest::newRow("50 %: within the viewport") << 50 << 4560.0 << 3060.0 << QSizeF(2280, 1530) << 0 << 0;
    QTest::newRow("5 %: fractions of pixels") << 5 << 4560.0 << 3060.0 << QSizeF(228, 153) << 0 << 0;
    QTest::newRow("500 %") << 500 << 4560.0 << 3060.0 << QSizeF(4125, 3490) << 18675 << 11810;
    QTest::newRow("a half goes to the even 0") << 50 << 8251.0 << 100.0 << QSizeF(4125, 50) << 0 << 0;
    QTest::newRow("a half goes to the even 2") << 50 << 8253.0 << 100.0 << QSizeF(4125, 50) << 2 << 0;
    QTest::newRow("no picture") << 100 << 0.0 << 0.0 << QSizeF(0, 0) << 0 << 0;
}

void TestZoomRules::shownImage()
{
    QFETCH(int, zoom);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QSizeF, shown);
    QFETCH(int, hMax);
    QFETCH(int, vMax);
    const double zoomedW = viewer::Zoomed(int16_t(zoom), width);
    const double zoomedH = viewer::Zoomed(int16_t(zoom), height);
    const QSizeF box(viewer::Shown(zoomedW, viewer::ViewportWidth), viewer::Shown(zoomedH, viewer::ViewportHeight));
    QCOMPARE(box, shown);
    QCOMPARE(int(viewer::ScrollMaximum(zoomedW, box.width())), hMax);
    QCOMPARE(int(viewer::ScrollMaximum(zoomedH, box.height())), vMax);
}

QTEST_APPLESS_MAIN(TestZoomRules)
#include "tst_zoomrules.moc"
