/*
 * Packs one image into the bytes of a .cur file. The layout is a directory of one entry holding
 * the hot spot, a 40-byte bitmap header, the colour pixels as BGRA rows from bottom to top, and a
 * one-bit mask with a bit set for each fully transparent pixel. encode measures the pixel data
 * first, because the directory entry states the bitmap's size before the bitmap is written.
 */
#include "CurFile.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>

namespace curfile {

namespace {

constexpr quint16 kCursorType = 2;
// The six-byte directory header plus one 16-byte entry; this is also the offset at which the
// bitmap begins.
constexpr quint32 kDirectorySize = 6 + 16;
constexpr quint32 kInfoHeaderSize = 40;

// Rows of a bitmap are stored bottom-up, each padded to four bytes.
int maskRowBytes(int width) { return (width + 31) / 32 * 4; }

void writeDirectory(QDataStream& out, const QImage& image, QPoint hotSpot, quint32 bitmapBytes)
{
    out << quint16(0) << kCursorType << quint16(1);
    out << quint8(image.width()) << quint8(image.height()) << quint8(0) << quint8(0);
    out << quint16(hotSpot.x()) << quint16(hotSpot.y()) << bitmapBytes << kDirectorySize;
}

// The height counts the colour image and the mask stacked, as icon bitmaps do.
void writeInfoHeader(QDataStream& out, const QImage& image, quint32 pixelBytes)
{
    out << kInfoHeaderSize << qint32(image.width()) << qint32(2 * image.height());
    out << quint16(1) << quint16(32) << quint32(0) << pixelBytes;
    out << qint32(0) << qint32(0) << quint32(0) << quint32(0);
}

void writeColours(QDataStream& out, const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out << quint8(qBlue(pixel)) << quint8(qGreen(pixel)) << quint8(qRed(pixel)) << quint8(qAlpha(pixel));
        }
}

void writeMask(QDataStream& out, const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes(image.width()), '\0');
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
}

} // namespace

QByteArray encode(const QImage& source, QPoint hotSpot)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // For a 32 x 32 image: 4096 colour bytes plus 4 mask bytes per row for 32 rows, 4224 in all.
    // With the header, the directory then states 4264.
    const auto pixelBytes = quint32(image.width() * image.height() * 4 + maskRowBytes(image.width()) * image.height());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeDirectory(out, image, hotSpot, kInfoHeaderSize + pixelBytes);
    writeInfoHeader(out, image, pixelBytes);
    writeColours(out, image);
    writeMask(out, image);
    return bytes;
}

} // namespace curfile
