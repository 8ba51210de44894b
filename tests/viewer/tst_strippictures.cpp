// The strip's pictures decoded side by side: the same pictures in the same
// slots as decoded one by one, handed out in slot order, a fill's pictures
// dropped at the next fill, unchanged files not read again, files that only
// begin like pictures read within bounds, and the memory of a fill's decodes
// given back once it is done.

#include "BytesRead.h"
#include "forms/Application.h"
#include "vb/Error.h"
#include "viewer/ScaledPicture.h"
#include "viewer/StripPictures.h"

#include <QImageWriter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {

const QSize Box(47, 41); // the thumbnail box, 705 x 615 twips

struct Arrival {
    int slot;
    QImage picture;
};

// A picture that differs from row to row and column to column, so that two
// decodes compare equal only when they are the same.
QImage Gradient(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 255 / size.width() + seed * 50) & 0xFF, y * 255 / size.height(), seed * 30));
    return image;
}

QByteArray Jpeg(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

bool Write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The slot's picture as a one-by-one fill gives it.
QImage OneByOne(const QByteArray& path)
{
    try {
        return viewer::LoadScaledPicture(path, Box).picture;
    } catch (const vb::Error&) {
        return {};
    }
}

QSize HeaderSize(const QByteArray& path)
{
    try {
        return viewer::PictureSize(path);
    } catch (const vb::Error&) {
        return {};
    }
}

// The pages of this process in memory (VmRSS of /proc/self/status), in bytes;
// -1 where the system gives no count.
qint64 ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

int NotReady(const std::vector<viewer::StripPictures::Thumbnail>& thumbnails)
{
    return int(std::count_if(thumbnails.begin(), thumbnails.end(), [](const auto& t) { return !t.ready; }));
}

} // namespace

class TestStripPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sameSlotsAsOneByOne();
    void aNewFillDropsTheOneBefore_data();
    void aNewFillDropsTheOneBefore();
    void anUnchangedFileIsNotReadAgain();
    void aHugeFileIsReadWithinBounds_data();
    void aHugeFileIsReadWithinBounds();
    void aFillGivesItsMemoryBack();

private:
    QList<QByteArray> Folder(const QString& name) const;
    void Settle(const std::vector<viewer::StripPictures::Thumbnail>& thumbnails);
    QTemporaryDir mDir;
    std::unique_ptr<viewer::StripPictures> mStrip; // a new one for each test
    QList<Arrival> mArrivals;
};

void TestStripPictures::initTestCase()
{
    // The heap as the program has it.
    forms::PrepareHeap();
    QVERIFY(mDir.isValid());
    QDir root(mDir.path());
    for (const char* folder : {"mixed", "other", "changed", "huge", "progressive"})
        QVERIFY(root.mkdir(QLatin1String(folder)));
    const QString mixed = mDir.filePath("mixed/");
    const QByteArray baseline = Jpeg(Gradient(QSize(640, 400), 1), false);
    QVERIFY(Write(mixed + "a_baseline.jpg", baseline));
    QVERIFY(Write(mixed + "b_progressive.jpg", Jpeg(Gradient(QSize(1600, 1200), 2), true)));
    QVERIFY(Gradient(QSize(300, 200), 3).save(mixed + "c_picture.bmp"));
    QVERIFY(Write(mixed + "d_cut_header.jpg", baseline.left(120)));
    QVERIFY(Write(mixed + "e_text.jpg", "not a picture\n"));
    QVERIFY(Write(mixed + "f_progressive_tall.jpg", Jpeg(Gradient(QSize(900, 1800), 4), true)));
    QVERIFY(Write(mixed + "g_empty.jpg", {}));
    QVERIFY(Write(mixed + "h_cut_data.jpg", baseline.left(baseline.size() / 2)));
    for (int i = 0; i < 5; ++i)
        QVERIFY(
            Write(mDir.filePath(QStringLiteral("other/%1.jpg").arg(i)), Jpeg(Gradient(QSize(200, 150), 5 + i), i % 2)));
}

void TestStripPictures::init()
{
    mArrivals.clear();
    mStrip = std::make_unique<viewer::StripPictures>(Box);
    mStrip->Arrived = [this](int slot, const QImage& picture) { mArrivals.append({slot, picture}); };
}

QList<QByteArray> TestStripPictures::Folder(const QString& name) const
{
    const QDir folder(mDir.filePath(name));
    QList<QByteArray> paths;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name))
        paths << QFile::encodeName(folder.filePath(file));
    return paths;
}

// Waits for every decode of `thumbnails` and for what they hand out.
void TestStripPictures::Settle(const std::vector<viewer::StripPictures::Thumbnail>& thumbnails)
{
    for (const auto& thumbnail : thumbnails)
        viewer::StripPictures::Awaited(thumbnail.picture);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void TestStripPictures::sameSlotsAsOneByOne()
{
    const QList<QByteArray> paths = Folder("mixed");
    QCOMPARE(paths.size(), 8);
    const std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStrip->Fill(paths);
    QCOMPARE(int(thumbnails.size()), 8);
    QTRY_COMPARE(mArrivals.size(), NotReady(thumbnails));
    Settle(thumbnails);
    QCOMPARE(mArrivals.size(), NotReady(thumbnails));
    for (int i = 1; i < mArrivals.size(); ++i)
        QVERIFY2(mArrivals[i - 1].slot < mArrivals[i].slot, "handed out in slot order");
    for (int s = 0; s < 8; ++s) {
        const QString name = QFileInfo(QFile::decodeName(paths[s])).fileName();
        QCOMPARE(thumbnails[s].size, HeaderSize(paths[s]));
        const auto arrived = std::find_if(mArrivals.begin(), mArrivals.end(),
                                          [s](const Arrival& a) { return a.slot == s; });
        QCOMPARE(arrived == mArrivals.end(), thumbnails[s].ready);
        const QImage shown = thumbnails[s].ready ? viewer::StripPictures::Awaited(thumbnails[s].picture)
                                                 : arrived->picture;
        QVERIFY2(shown == OneByOne(paths[s]), qPrintable(name));
        QCOMPARE(viewer::StripPictures::Awaited(thumbnails[s].picture), shown);
    }
    // What the folder holds: pictures where they can be read, none elsewhere.
    for (const int s : {0, 1, 2, 5, 7})
        QVERIFY2(!thumbnails[s].picture.result().isNull(), paths[s].constData());
    for (const int s : {3, 4, 6}) {
        QVERIFY2(!thumbnails[s].size.isValid(), paths[s].constData());
        QVERIFY(viewer::StripPictures::Awaited(thumbnails[s].picture).isNull());
    }
}

void TestStripPictures::aNewFillDropsTheOneBefore_data()
{
    QTest::addColumn<bool>("afterAnArrival");
    QTest::newRow("before any picture arrived") << false;
    QTest::newRow("after the first picture arrived") << true;
}

void TestStripPictures::aNewFillDropsTheOneBefore()
{
    QFETCH(bool, afterAnArrival);
    const std::vector<viewer::StripPictures::Thumbnail> before = mStrip->Fill(Folder("mixed"));
    if (afterAnArrival)
        QTRY_VERIFY(!mArrivals.isEmpty());
    mArrivals.clear();
    const QList<QByteArray> paths = Folder("other");
    const std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStrip->Fill(paths);
    QTRY_COMPARE(mArrivals.size(), NotReady(thumbnails));
    Settle(before);
    QCOMPARE(mArrivals.size(), NotReady(thumbnails));
    for (const Arrival& arrival : mArrivals) {
        QVERIFY(arrival.slot < paths.size());
        QVERIFY(arrival.picture == OneByOne(paths[arrival.slot]));
    }
}

void TestStripPictures::anUnchangedFileIsNotReadAgain()
{
    const QByteArray path = QFile::encodeName(mDir.filePath("changed/one.bmp"));
    const QImage red = Gradient(QSize(120, 60), 1);
    const QImage blue = Gradient(QSize(120, 60), 3);
    QVERIFY(red.save(QFile::decodeName(path)));
    std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStrip->Fill({path});
    const QImage first = viewer::StripPictures::Awaited(thumbnails[0].picture);
    QCOMPARE(first, OneByOne(path));
    // Another picture in the same bytes at the same time of change: the same file to the strip.
    struct stat saved, resaved;
    QCOMPARE(::stat(path.constData(), &saved), 0);
    QVERIFY(blue.save(QFile::decodeName(path)));
    QCOMPARE(::stat(path.constData(), &resaved), 0);
    QCOMPARE(resaved.st_size, saved.st_size);
    timespec times[2] = {saved.st_atim, saved.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    thumbnails = mStrip->Fill({path});
    QVERIFY(thumbnails[0].ready);
    QCOMPARE(viewer::StripPictures::Awaited(thumbnails[0].picture), first);
    // A new time of change: read anew.
    times[1].tv_sec += 2;
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    thumbnails = mStrip->Fill({path});
    QVERIFY(viewer::StripPictures::Awaited(thumbnails[0].picture) == OneByOne(path));
    QVERIFY(viewer::StripPictures::Awaited(thumbnails[0].picture) != first);
}

void TestStripPictures::aHugeFileIsReadWithinBounds_data()
{
    QTest::addColumn<int>("kept"); // bytes of a JPEG before the zeros; -1: half of it
    QTest::addColumn<bool>("hasSize");
    QTest::newRow("a JPEG cut in its data, then zeros") << -1 << true;
    QTest::newRow("a JPEG's first bytes, then zeros") << 20 << false;
}

void TestStripPictures::aHugeFileIsReadWithinBounds()
{
    QFETCH(int, kept);
    QFETCH(bool, hasSize);
    const QByteArray jpeg = Jpeg(Gradient(QSize(1000, 1000), 2), false);
    const QString path = mDir.filePath("huge/huge.jpg");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(jpeg.left(kept < 0 ? jpeg.size() / 2 : kept)) > 0);
        // Sparse: 10 GB that take no room on the disk.
        QVERIFY(file.resize(qint64(10) << 30));
    }
    const qint64 start = BytesRead();
    QVERIFY(start >= 0);
    const std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStrip->Fill({QFile::encodeName(path)});
    QCOMPARE(thumbnails[0].size.isValid(), hasSize);
    QCOMPARE(viewer::StripPictures::Awaited(thumbnails[0].picture).isNull(), !hasSize);
    const qint64 read = BytesRead() - start;
    // The header's bound and, past it, the bound of a 1000 x 1000 picture.
    QVERIFY2(read < (qint64(64) << 20), qPrintable(QString::number(read)));
    // Unchanged: not read again.
    const qint64 again = BytesRead();
    QVERIFY(mStrip->Fill({QFile::encodeName(path)})[0].ready);
    QVERIFY2(BytesRead() - again < 4096, qPrintable(QString::number(BytesRead() - again)));
    QVERIFY(QFile::remove(path));
}

// A progressive JPEG's decode holds every coefficient of the picture, three
// bytes a pixel with the colour at half resolution, on the worker that
// decodes it.
void TestStripPictures::aFillGivesItsMemoryBack()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer's allocator keeps freed blocks in its quarantine");
#endif
    constexpr int Pictures = 4;
    {
        const QByteArray photo = Jpeg(Gradient(QSize(3000, 2000), 6), true);
        for (int i = 0; i < Pictures; ++i)
            QVERIFY(Write(mDir.filePath(QStringLiteral("progressive/%1.jpg").arg(i)), photo));
    }
    // The workers started and the decoder loaded by a fill before.
    Settle(mStrip->Fill(Folder("other")));
    const qint64 before = ResidentBytes();
    if (before < 0)
        QSKIP("no resident set size in /proc/self/status");
    const std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStrip->Fill(Folder("progressive"));
    Settle(thumbnails);
    for (const auto& thumbnail : thumbnails)
        QVERIFY(!viewer::StripPictures::Awaited(thumbnail.picture).isNull());
    // Kept, one decode's coefficients alone would be 18 MB.
    const qint64 kept = ResidentBytes() - before;
    QVERIFY2(kept < (qint64(8) << 20), qPrintable(QString::number(kept)));
}

QTEST_GUILESS_MAIN(TestStripPictures)
#include "tst_strippictures.moc"
