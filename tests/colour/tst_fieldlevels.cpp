// The field painters' web levels without a division, against the division.

#include "colour/FieldLevels.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// 51 * round(v / 51), half to even, stored as a byte: the division itself.
uint8_t DividedWebLevel(double v)
{
    const double level = 51 * std::nearbyint(v / 51);
    return static_cast<uint8_t>(std::max(level, 0.0));
}

double Next(double v, int ulps)
{
    const double towards = ulps > 0 ? std::numeric_limits<double>::infinity()
                                    : -std::numeric_limits<double>::infinity();
    for (int n = 0; n < std::abs(ulps); ++n)
        v = std::nextafter(v, towards);
    return v;
}

} // namespace

class TestFieldLevels : public QObject {
    Q_OBJECT

private slots:
    void boundaryIsTheDivisionsOwn_data();
    void boundaryIsTheDivisionsOwn();
    void withoutDivisionEqualsDivision_data();
    void withoutDivisionEqualsDivision();
};

void TestFieldLevels::boundaryIsTheDivisionsOwn_data()
{
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("%d", k) << k;
}

// The fast level counts the boundaries v has reached; the division's level
// never falls as v grows. So if each boundary is exactly where the division's
// level steps up, the two agree for every double below the last.
void TestFieldLevels::boundaryIsTheDivisionsOwn()
{
    QFETCH(int, k);
    const double boundary = field_levels::LeastWebMultiple(k);
    QCOMPARE(std::nearbyint(boundary / 51), double(k));
    QCOMPARE(std::nearbyint(Next(boundary, -1) / 51), double(k - 1));
    QVERIFY(std::abs(boundary - (51 * k - 25.5)) < 1e-12);
    if (k == 6)
        QCOMPARE(boundary, field_levels::WebLevelsEnd);
}

void TestFieldLevels::withoutDivisionEqualsDivision_data()
{
    QTest::addColumn<double>("centre");
    QTest::addColumn<int>("ulps");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("steps");
    for (int k = 0; k <= 5; ++k)
        QTest::addRow("around %g", 51 * k + 25.5) << 51 * k + 25.5 << 4096 << 0.0 << 0;
    QTest::newRow("-30 to 280 by 1/1024") << -30.0 << 0 << 1 / 1024.0 << 310 * 1024;
    QTest::newRow("every sixteenth from -3") << -3.0 << 0 << 1 / 16.0 << (280 + 3) * 16;
}

void TestFieldLevels::withoutDivisionEqualsDivision()
{
    QFETCH(double, centre);
    QFETCH(int, ulps);
    QFETCH(double, step);
    QFETCH(int, steps);
    QString mismatch;
    const auto check = [&](double v) {
        const uint8_t expected = DividedWebLevel(v);
        // Past the end, the one left for values a field does not make.
        const uint8_t fast = v < field_levels::WebLevelsEnd ? field_levels::StoredWebLevelInField(v) : expected;
        const uint8_t divided = field_levels::StoredWebLevel(v);
        if (mismatch.isEmpty() && (fast != expected || divided != expected))
            mismatch = QStringLiteral("%1: %2 without the division, %3 with ours, %4 expected")
                           .arg(v, 0, 'g', 17)
                           .arg(fast)
                           .arg(divided)
                           .arg(expected);
    };
    for (int n = -ulps; n <= ulps; ++n)
        check(Next(centre, n));
    for (int n = 0; n < steps; ++n)
        check(centre + n * step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_APPLESS_MAIN(TestFieldLevels)
#include "tst_fieldlevels.moc"
