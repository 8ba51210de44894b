// Pictures decoded at their thumbnail's size, and the files that cannot be.

#include "vb/Error.h"
#include "viewer/ScaledPicture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// At 15 twips a pixel, 705 / 15 = 47 and 615 / 15 = 41.
const QSize Box(47, 41); // the thumbnail box, 705 x 615 twips

// A picture whose left half is red and right half blue, so a decoded one
// shows whether it kept its sides.
QImage Halves(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Blue starts at width / 2, so for an odd width the middle column is blue.
    for (int y = 0; y < size.height(); ++y)
        for (int x = size.width() / 2; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

// Returns the vb::Error number, or 0 when loading succeeds. Exceptions of other types propagate
// out of the test.
int RaisedNumber(const QString& path)
{
    try {
        viewer::LoadScaledPicture(QFile::encodeName(path), Box);
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestScaledPicture : public QObject {
    Q_OBJECT

private slots:
    // The directory lives as long as the test object and is removed with it.
    void initTestCase() { QVERIFY(mDir.isValid()); }
    void decodedAtTheSlotSize_data();
    void decodedAtTheSlotSize();
    void unreadable_data();
    void unreadable();

private:
    QTemporaryDir mDir;
};

void TestScaledPicture::decodedAtTheSlotSize_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("decoded");
    // The expected sizes keep each aspect ratio: 2:1 gives 47 x 24. The 1.1:1 row expects a height
    // of 43, above the box's 41, so the decoded size is not required to fit inside the box.
    QTest::newRow("JPEG 2:1") << "jpg" << QSize(1600, 800) << QSize(47, 24);
    QTest::newRow("JPEG 1:2") << "jpg" << QSize(400, 800) << QSize(21, 41);
    QTest::newRow("BMP 1.1:1") << "bmp" << QSize(440, 400) << QSize(47, 43);
    QTest::newRow("PNG square") << "png" << QSize(300, 300) << QSize(41, 41);
    QTest::newRow("smaller than the box: kept") << "jpg" << QSize(20, 10) << QSize(20, 10);
}

void TestScaledPicture::decodedAtTheSlotSize()
{
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(QSize, decoded);
    // The suffix picks the format that save() writes.
    const QString path = mDir.filePath(QStringLiteral("p.") + format);
    QVERIFY(Halves(size).save(path));
    const viewer::ScaledPicture loaded = viewer::LoadScaledPicture(QFile::encodeName(path), Box);
    // size reports the file's own dimensions, not the decoded ones.
    QCOMPARE(loaded.size, size);
    QCOMPARE(loaded.picture.size(), decoded);
    const QColor left = loaded.picture.pixelColor(0, decoded.height() / 2);
    const QColor right = loaded.picture.pixelColor(decoded.width() - 1, decoded.height() / 2);
    // The loose thresholds tolerate JPEG softening while still catching a picture that came out
    // mirrored.
    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
}

void TestScaledPicture::unreadable_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<int>("error");
    QByteArray jpeg;
    {
        // The buffer writes into jpeg and is closed when the block ends.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        Halves(QSize(64, 64)).save(&buffer, "JPEG");
    }
    QTest::newRow("no such file") << QByteArray() << int(vb::ErrFileNotFound);
    QTest::newRow("text named .jpg") << QByteArray("not a picture\n") << int(vb::ErrInvalidPicture);
    QTest::newRow("JPEG cut inside its header") << jpeg.left(120) << int(vb::ErrInvalidPicture);
    QTest::newRow("JPEG of its marker only") << jpeg.left(2) << int(vb::ErrInvalidPicture);
}

void TestScaledPicture::unreadable()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    const QString path = mDir.filePath(QStringLiteral("bad.jpg"));
    // Every row uses the same bad.jpg, so the previous row's file is removed; the "no such file"
    // row relies on this.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QCOMPARE(RaisedNumber(path), error);
}

QTEST_MAIN(TestScaledPicture)
#include "tst_scaledpicture.moc"
