// How a picture fits its thumbnail slot, and where the slots stand.

#include "viewer/Thumbnails.h"

#include <QtTest>

namespace {

// The box every fit is checked against; a picture with no size gets it whole.
const QSizeF Box(705, 615);
constexpr double CaptionHeight = 195;

// The strip as designed, every slot 615 high.
std::array<viewer::StripSlot, viewer::SlotCount> DesignStrip()
{
    std::array<viewer::StripSlot, viewer::SlotCount> strip;
    // Slot 0 has its icon at 15 and its caption at 660. Each later slot i has its icon at 900 * i
    // and its caption at 1560 + 900 * (i - 1), so slot 2 sits at 1800 and 2460 until a layout
    // moves it.
    for (int i = 0; i < viewer::SlotCount; ++i)
        strip[i] = {i == 0 ? 15.0 : 900.0 * i, 615, i == 0 ? 660.0 : 1560.0 + 900 * (i - 1), CaptionHeight};
    return strip;
}

} // namespace

class TestStrip : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void filledStrip_data();
    void filledStrip();
};

// The rows expect a wider-than-high picture to take the 705 width, even where its height then
// passes 615 (110 x 100 gives 705 x 640.9). A square or higher one takes the 615 height, so 99 x
// 100 gives 615 * 99 / 100 = 608.85 wide.
void TestStrip::fit_data()
{
    QTest::addColumn<QSizeF>("picture");
    QTest::addColumn<QSizeF>("slot");
    QTest::newRow("landscape 2:1") << QSizeF(200, 100) << QSizeF(705, 352.5);
    QTest::newRow("portrait 1:2") << QSizeF(100, 200) << QSizeF(307.5, 615);
    QTest::newRow("1.1:1 ends taller than the box") << QSizeF(110, 100) << QSizeF(705, 705 / 1.1);
    QTest::newRow("square takes the height") << QSizeF(300, 300) << QSizeF(615, 615);
    QTest::newRow("slightly higher than wide") << QSizeF(99, 100) << QSizeF(608.85, 615);
    QTest::newRow("no picture takes the box") << QSizeF(0, 0) << Box;
}

void TestStrip::fit()
{
    QFETCH(QSizeF, picture);
    QFETCH(QSizeF, slot);
    const QSizeF fitted = viewer::FitThumbnail(picture.width(), picture.height(), Box);
    QCOMPARE(fitted.width(), slot.width());
    QCOMPARE(fitted.height(), slot.height());
}

void TestStrip::filledStrip_data()
{
    QTest::addColumn<QList<double>>("heights"); // of the slots filled, one pass after each
    QTest::addColumn<QList<double>>("iconTops");
    QTest::addColumn<QList<double>>("captionTops");
    // The expected tops keep one spacing: a caption 20 below its icon's bottom, slot 1's icon 260
    // below slot 0's caption, and each later icon 215 below the caption before it. For example 15
    // + 352.5 + 20 = 387.5, then 387.5 + 260 = 647.5. iconTops has one entry more than heights,
    // for the first unfilled slot, which moves too.
    QTest::newRow("four square pictures")
        << QList<double>{615, 615, 615, 615} << QList<double>{15, 910, 1760, 2610, 3460}
        << QList<double>{650, 1545, 2395, 3245};
    QTest::newRow("landscape 2:1 then portrait")
        << QList<double>{352.5, 615} << QList<double>{15, 647.5, 1497.5} << QList<double>{387.5, 1282.5};
    QTest::newRow("one 1.1:1 picture") << QList<double>{705 / 1.1} << QList<double>{15, 705 / 1.1 + 295}
                                       << QList<double>{705 / 1.1 + 35};
}

void TestStrip::filledStrip()
{
    QFETCH(QList<double>, heights);
    QFETCH(QList<double>, iconTops);
    QFETCH(QList<double>, captionTops);
    auto strip = DesignStrip();
    for (int s = 0; s < heights.size(); ++s) {
        strip[s].iconHeight = heights[s];
        viewer::LayOutStrip(strip);
    }
    for (int i = 0; i < iconTops.size(); ++i)
        QCOMPARE(strip[i].iconTop, iconTops[i]);
    for (int i = 0; i < captionTops.size(); ++i)
        QCOMPARE(strip[i].captionTop, captionTops[i]);
}

// Builds no application object; the functions tested here are called directly.
QTEST_APPLESS_MAIN(TestStrip)
#include "tst_strip.moc"
