// The main window's pictures as the build leaves them: in the program folder,
// and in the design folder that is compiled into the program.

#include <QtTest>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

namespace {

// PROGRAM_DIR is supplied by the build as a string macro; every programFile path is resolved
// against this folder, so a relative value depends on the working directory the test runs in.
const QDir kProgramFolder(QStringLiteral(PROGRAM_DIR));

QString programFile(const QString& relativePath) { return kProgramFolder.filePath(relativePath); }

// Builds a fresh QDir from DESIGN_DIR on each call, unlike programFile's shared constant; only the
// resulting path string is used.
QString designFile(const QString& relativePath) { return QDir(QStringLiteral(DESIGN_DIR)).filePath(relativePath); }

// Reads by content, so a PNG named .jpg does not pass for a JPEG.
QImage readImage(const QString& path, QByteArray* format)
{
    QImageReader reader(path);
    // format() is taken before read() so it reports what the bytes are, not what the suffix
    // claims; a file Qt cannot identify gives an empty format and a null image.
    reader.setDecideFormatFromContent(true);
    *format = reader.format();
    return reader.read();
}

// A pixel counts as opaque at alpha 128 or more; images without an alpha channel report 255 for
// every pixel, so all of their pixels count.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) >= 128;
    return count;
}

// Only alpha exactly 0 counts, so half-transparent edge pixels are counted by neither this nor
// opaquePixels.
int transparentPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) == 0;
    return count;
}

int distinctOpaqueColours(const QImage& image)
{
    // The set holds whole QRgb values with alpha, so one RGB colour at two opacities counts twice.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// Mean absolute difference per channel on a 0..255 scale, ignoring alpha. b must be at least as
// large as a. Example: two 684 x 394 images that differ by 3 in red everywhere give 3 x 269,496 /
// (3 x 269,496) = 1.0. A zero-sized a divides 0 by 0, giving NaN, which fails any comparison with
// a threshold.
qreal meanDifference(const QImage& a, const QImage& b)
{
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return qreal(total) / (3.0 * a.width() * a.height());
}

// The fields of a .cur file's header, its one directory entry and its bitmap header.
struct CursorHeader {
    quint16 reserved = 0, type = 0, count = 0;
    quint8 width = 0, height = 0;
    QPoint hotSpot;
    quint32 bitmapBytes = 0, bitmapOffset = 0;
    qint32 bitmapWidth = 0, bitmapHeight = 0;
    quint16 bitsPerPixel = 0;
};

// Reads the 6-byte file header, then the single 16-byte directory entry, whose two 16-bit fields
// after the reserved byte carry the cursor's hot spot. It then jumps to the bitmap and reads the
// leading fields of its 40-byte info header. Nothing is bounds-checked, so callers compare the
// fields against the byte count before trusting them.
CursorHeader readCursorHeader(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    CursorHeader h;
    quint8 colourCount, entryReserved;
    quint16 hotX, hotY;
    in >> h.reserved >> h.type >> h.count >> h.width >> h.height >> colourCount >> entryReserved;
    in >> hotX >> hotY >> h.bitmapBytes >> h.bitmapOffset;
    h.hotSpot = QPoint(hotX, hotY);
    // bitmapOffset counts from the start of the file, so the seek is absolute.
    in.device()->seek(h.bitmapOffset);
    quint32 infoSize;
    quint16 planes;
    in >> infoSize >> h.bitmapWidth >> h.bitmapHeight >> planes >> h.bitsPerPixel;
    return h;
}

// Whether the AND mask marks exactly the pixels without alpha as transparent.
bool maskMatchesAlpha(const QByteArray& bytes, const CursorHeader& h)
{
    // Uses width for both sides and assumes a square 32-bit image; cursorFile checks 32 x 32 and
    // 32 bits before calling this.
    const int size = h.width;
    // 40 skips the bitmap info header, the same 40 that cursorFile adds into bitmapBytes.
    const char* colours = bytes.constData() + h.bitmapOffset + 40;
    const char* mask = colours + size * size * 4;
    // Mask rows are padded to whole 32-bit words: 32 pixels need (32 + 31) / 32 x 4 = 4 bytes, and
    // 33 would need 8.
    const int maskRow = (size + 31) / 32 * 4;
    for (int row = 0; row < size; ++row)
        for (int x = 0; x < size; ++x) {
            // Byte 3 of each 4-byte pixel is alpha. The colour and mask planes are indexed by the
            // same row, so their row order does not need flipping.
            const bool clear = quint8(colours[(row * size + x) * 4 + 3]) == 0;
            // The high bit is the leftmost pixel: x = 10 reads byte 1 with bit 0x80 >> 2 = 0x20.
            const bool masked = quint8(mask[row * maskRow + x / 8]) & (0x80 >> (x % 8));
            if (clear != masked)
                return false;
        }
    return true;
}

// Uniting a null QRect with a 1 x 1 rect gives that rect, so the result is the smallest box around
// the opaque pixels, or a null rect when there are none.
QRect opaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage readCursor(const QString& path)
{
    // The format is forced to "cur" rather than guessed. Converting to ARGB32 makes pixel() carry
    // real alpha; a failed read stays a null image.
    QImageReader reader(path, "cur");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class WindowPictures : public QObject {
    Q_OBJECT

private slots:
    void background_data();
    void background();
    void backgroundsTellTheViewsApart();
    void toolButton_data();
    void toolButton();
    void cursorFile_data();
    void cursorFile();
    void handPointsWithItsHotSpot();
    void pickerRingCentresOnItsHotSpotAndLeavesItClear();
};

void WindowPictures::background_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("picker view") << "Images/main1.jpg";
    QTest::newRow("custom palette view") << "Images/main2.jpg";
    QTest::newRow("safe palette view") << "Images/main4.jpg";
    QTest::newRow("image viewer") << "Images/main.jpg";
    QTest::newRow("About view") << "Images/main3.jpg";
}

// A JPEG of the client area in light, nearly neutral tones that leave the colours shown to stand out.
void WindowPictures::background()
{
    QFETCH(QString, file);
    QByteArray format;
    const QImage image = readImage(programFile(file), &format);
    QCOMPARE(format, QByteArray("jpeg"));
    QCOMPARE(image.size(), QSize(684, 394));
    qint64 value = 0, saturation = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            value += colour.value();
            saturation += colour.hsvSaturation();
        }
    const qint64 pixels = qint64(image.width()) * image.height();
    // Integer division truncates, so an average value of 190.9 becomes 190 and fails.
    QVERIFY2(value / pixels > 190, "the background is not light");
    // Grey pixels have saturation 0, so the average stays near 0 for a neutral picture.
    QVERIFY2(saturation / pixels < 30, "the background is not calm");
}

void WindowPictures::backgroundsTellTheViewsApart()
{
    // These are the background_data files in the same order. A missing file loads as a null image,
    // which meanDifference turns into NaN, so that pair fails.
    const QStringList files{"main1.jpg", "main2.jpg", "main4.jpg", "main.jpg", "main3.jpg"};
    QList<QImage> images;
    for (const QString& file : files)
        images << QImage(programFile("Images/" + file)).convertToFormat(QImage::Format_RGB32);
    // Five images give ten unordered pairs, each compared once.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(meanDifference(images[i], images[j]) > 1.0,
                     qPrintable(files[i] + " looks the same as " + files[j]));
}

void WindowPictures::toolButton_data()
{
    QTest::addColumn<QString>("resting");
    QTest::addColumn<QSize>("restingSize");
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QSize>("hoverSize");
    // The Add hover image keeps the resting size, which the >= check in toolButton allows.
    QTest::newRow("Add") << "imgADD" << QSize(55, 24) << "cmdADD" << QSize(55, 24);
    QTest::newRow("Exit") << "imgExit" << QSize(28, 29) << "cmdExit" << QSize(36, 36);
    QTest::newRow("Pallette") << "imgPreset" << QSize(40, 35) << "cmdPreset" << QSize(47, 41);
    QTest::newRow("Capture") << "imgCapture" << QSize(32, 35) << "cmdCapture" << QSize(41, 40);
    QTest::newRow("Hide") << "imgHide" << QSize(26, 26) << "cmdHide" << QSize(30, 30);
    QTest::newRow("Picker") << "imgPicker" << QSize(34, 35) << "cmdPicker" << QSize(42, 40);
    QTest::newRow("Load") << "imageLoad" << QSize(37, 35) << "cmdLoad" << QSize(40, 35);
    QTest::newRow("Save") << "imgSave" << QSize(35, 35) << "cmdSave" << QSize(37, 39);
    QTest::newRow("Copy") << "imgCopy" << QSize(33, 35) << "cmdCopy" << QSize(36, 37);
    QTest::newRow("Print") << "imgPrint" << QSize(33, 35) << "cmdPrint" << QSize(41, 40);
    QTest::newRow("Rect") << "imgRect" << QSize(29, 35) << "cmdRect" << QSize(37, 40);
    QTest::newRow("Help") << "imgHelp" << QSize(31, 35) << "cmdHelp" << QSize(36, 37);
}

// Both images are transparent PNGs of their control's size, the hover one no smaller,
// and each shows an icon: enough opaque pixels, in more than one colour.
void WindowPictures::toolButton()
{
    QFETCH(QString, resting);
    QFETCH(QSize, restingSize);
    QFETCH(QString, hover);
    QFETCH(QSize, hoverSize);
    // Checks the table row itself, before any file is opened.
    QVERIFY(hoverSize.width() >= restingSize.width() && hoverSize.height() >= restingSize.height());
    for (const auto& [name, size] : {std::pair{resting, restingSize}, std::pair{hover, hoverSize}}) {
        QByteArray format;
        const QImage image = readImage(designFile("Buttons/" + name + ".png"), &format);
        QCOMPARE(format, QByteArray("png"));
        QCOMPARE(image.size(), size);
        QVERIFY2(image.hasAlphaChannel() && transparentPixels(image) > 0, qPrintable(name + " has no transparency"));
        // Opaque pixels must exceed a twentieth of the area: for 55 x 24 = 1320, at least 67.
        QVERIFY2(opaquePixels(image) * 20 > size.width() * size.height(), qPrintable(name + " is nearly blank"));
        QVERIFY2(distinctOpaqueColours(image) > 1, qPrintable(name + " is one flat colour"));
    }
}

void WindowPictures::cursorFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("hotSpot");
    // The hand is read from the program folder and the picker from the design folder, matching
    // where the build places each.
    QTest::newRow("hand") << programFile("Hand.cur") << QPoint(12, 1);
    QTest::newRow("picker") << designFile("Picker.cur") << QPoint(15, 15);
}

// A one-image 32 x 32 cursor of 32 bits a pixel whose header and mask agree with its pixels,
// and which Qt reads.
void WindowPictures::cursorFile()
{
    QFETCH(QString, file);
    QFETCH(QPoint, hotSpot);
    QFile cursor(file);
    QVERIFY(cursor.open(QIODevice::ReadOnly));
    const QByteArray bytes = cursor.readAll();
    const CursorHeader h = readCursorHeader(bytes);
    QCOMPARE(h.reserved, quint16(0));
    // Type 2 marks a cursor, where 1 would be an icon.
    QCOMPARE(h.type, quint16(2));
    QCOMPARE(h.count, quint16(1));
    QCOMPARE(QSize(h.width, h.height), QSize(32, 32));
    QCOMPARE(h.hotSpot, hotSpot);
    // The bitmap must end exactly at the end of the file, with nothing missing and nothing after
    // it.
    QCOMPARE(qint64(h.bitmapOffset) + h.bitmapBytes, qint64(bytes.size()));
    // The bitmap height counts the colour plane and the AND mask together, so a 32-pixel cursor
    // records 64.
    QCOMPARE(QSize(h.bitmapWidth, h.bitmapHeight), QSize(32, 64));
    QCOMPARE(h.bitsPerPixel, quint16(32));
    // 40 header bytes + 4096 colour bytes + 32 mask rows of 4 bytes = 4264.
    QCOMPARE(h.bitmapBytes, quint32(40 + 32 * 32 * 4 + 32 * 4));
    // Runs only after the size and byte-count checks, so the mask reads stay inside bytes.
    QVERIFY(maskMatchesAlpha(bytes, h));

    const QImage image = readCursor(file);
    QCOMPARE(image.size(), QSize(32, 32));
    // The bottom-left corner must be see-through.
    QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
    // More than 40 of the 1024 pixels must be opaque.
    QVERIFY(opaquePixels(image) > 40);
}

// The fingertip is the hand's topmost point, and the hot spot lies on it.
void WindowPictures::handPointsWithItsHotSpot()
{
    const QImage hand = readCursor(programFile("Hand.cur"));
    const QPoint hotSpot(12, 1);
    // The topmost opaque row must be the hot spot's row.
    QCOMPARE(opaqueBounds(hand).top(), hotSpot.y());
    QVERIFY(qAlpha(hand.pixel(hotSpot)) >= 128);
}

// The ring surrounds the hot spot evenly and keeps the picked pixel itself visible.
void WindowPictures::pickerRingCentresOnItsHotSpotAndLeavesItClear()
{
    const QImage picker = readCursor(designFile("Picker.cur"));
    const QPoint hotSpot(15, 15);
    const QRect bounds = opaqueBounds(picker);
    // QRect::center takes (left + right) / 2 with integer division, so a ring spanning columns
    // 2..28 or 0..30 both centre on 15.
    QCOMPARE(bounds.center(), hotSpot);
    QCOMPARE(bounds.width(), bounds.height());
    // The hot spot pixel must be fully transparent, not merely faint.
    QCOMPARE(qAlpha(picker.pixel(hotSpot)), 0);
}

QTEST_MAIN(WindowPictures)
#include "tst_window_pictures.moc"
