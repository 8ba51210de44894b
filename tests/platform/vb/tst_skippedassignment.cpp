// A statement skipped under ResumeNext leaves what it would have assigned as
// it was. The compiler must not drop the first value of a variable that a
// later, failing call would have overwritten: the program reads such values
// after a skipped read (a picture's size, a colour channel).

#include "skipped_read.h"

#include "vb/Error.h"

#include <QtTest>

namespace {

// As the program writes it: a default, a trapped read, the value used.
double AreaOfExtent(bool fails)
{
    Extent extent;
    vb::ResumeNext trap;
    trap([&] { extent = ReadExtent(fails); });
    return Area(extent.width, extent.height);
}

} // namespace

class TestSkippedAssignment : public QObject {
    Q_OBJECT

private slots:
    void aSkippedReadKeepsTheDefault_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<double>("area");
        QTest::newRow("read") << false << 12.0;
        QTest::newRow("skipped") << true << 1.0;
    }

    void aSkippedReadKeepsTheDefault()
    {
        QFETCH(bool, fails);
        QFETCH(double, area);
        QCOMPARE(AreaOfExtent(fails), area);
    }
};

QTEST_MAIN(TestSkippedAssignment)
#include "tst_skippedassignment.moc"
