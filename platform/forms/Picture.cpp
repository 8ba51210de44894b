#include "Picture.h"

#include "Metafile.h"
#include "PictureFile.h"
#include "vb/Error.h"
#include "vb/FileAside.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace forms {

namespace {

// The metafile in `file`, if it is one; a null image otherwise. A file larger
// than a bitmap may be is not read.
QImage ReadMetafile(PictureFile& file)
{
    const qint64 largest = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!file.seek(0) || !IsMetafile(file.peek(18)) || file.Bytes() > largest)
        return {};
    file.Admit(largest);
    return PlayMetafile(file.readAll());
}

// Whether a header's `size` claims more than the allocation limit admits:
// not every decoder (GIF's) keeps to that limit.
bool Oversized(QSize size) { return size.isValid() && qint64(size.width()) * size.height() * 4 > kLargestPictureBytes; }

// The reader's picture from `file`, or a null one when its header is
// oversized; read on past the header only as far as the picture its header
// describes may take.
QImage ReadBounded(QImageReader& reader, PictureFile& file)
{
    const QSize size = reader.size();
    if (Oversized(size))
        return {};
    if (size.isValid())
        file.AdmitPicture(size);
    else
        file.Admit(PictureFile::kHeaderBytes + kLargestPictureBytes);
    return ReadFilled(reader);
}

// Whether `device` holds a Windows bitmap, which only the BMP reader reads:
// asked of its start, wherever a reader has read to.
bool IsBitmap(QIODevice& device)
{
    const qint64 at = device.pos();
    const bool bitmap = device.seek(0) && device.peek(2) == "BM";
    device.seek(at);
    return bitmap;
}

// The bytes of `gif` with its first image's own colour table made the
// screen's, when it has one and the screen has a table too; empty when not.
// Qt's GIF reader fills the screen around such an image from the image's
// table before it has read it, with whatever that memory held; with the
// table as the screen's, it fills from the table as read. Only the first
// image is ever read, so the other images' colours do not matter.
QByteArray WithFirstTableGlobal(const QByteArray& gif)
{
    constexpr qsizetype ScreenEnd = 13, DescriptorBytes = 10;
    constexpr uchar HasTable = 0x80, TableSize = 0x07;
    if (gif.size() < ScreenEnd || !(uchar(gif[10]) & HasTable))
        return {};
    const auto tableBytes = [](uchar flags) { return qsizetype(3) << ((flags & TableSize) + 1); };
    const qsizetype screenTableEnd = ScreenEnd + tableBytes(uchar(gif[10]));
    // Past the extensions, each a label and blocks that end with an empty one.
    qsizetype at = screenTableEnd;
    while (at + 1 < gif.size() && gif[at] == '!') {
        at += 2;
        while (at < gif.size() && gif[at] != 0)
            at += 1 + uchar(gif[at]);
        ++at;
    }
    if (at + DescriptorBytes > gif.size() || gif[at] != ',')
        return {};
    const uchar imageFlags = uchar(gif[at + DescriptorBytes - 1]);
    if (!(imageFlags & HasTable))
        return {};
    const qsizetype imageTable = at + DescriptorBytes;
    QByteArray table = gif.mid(imageTable, tableBytes(imageFlags));
    table.resize(tableBytes(imageFlags), '\0');

    QByteArray moved = gif.left(10);
    moved += char((uchar(gif[10]) & ~TableSize) | (imageFlags & TableSize));
    moved += gif.mid(11, 2) + table + gif.mid(screenTableEnd, imageTable - 1 - screenTableEnd);
    moved += char(imageFlags & ~(HasTable | TableSize));
    moved += gif.mid(imageTable + tableBytes(imageFlags));
    return moved;
}

// The GIF `reader` reads as WithFirstTableGlobal gives it, its device read to
// the end and left where it was; empty when it is no such GIF. The GIF
// reader, once chosen, reads a file whatever its first bytes say.
QByteArray WithFirstTableGlobal(QImageReader& reader)
{
    QIODevice* device = reader.device();
    if (reader.format() != "gif" || !device)
        return {};
    const qint64 at = device->pos();
    QByteArray gif;
    if (device->seek(0))
        gif = WithFirstTableGlobal(device->readAll());
    device->seek(at);
    return gif;
}

// The picture in `file`: read as the format its `name` gives, then as its
// content shows, then as a metafile; raises 481 (Invalid picture).
QImage ReadOpenedPicture(PictureFile& file, const QString& name)
{
    QImageReader named(&file, QFileInfo(name).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage picture = ReadBounded(named, file);
    if (picture.isNull() && file.seek(0)) {
        QImageReader detected(&file);
        picture = ReadBounded(detected, file);
    }
    if (picture.isNull())
        picture = ReadMetafile(file);
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
}

} // namespace

QImage ReadFilled(QImageReader& reader)
{
    if (const QByteArray gif = WithFirstTableGlobal(reader); !gif.isEmpty()) {
        QBuffer bytes;
        bytes.setData(gif);
        bytes.open(QIODevice::ReadOnly);
        QImageReader moved(&bytes, reader.format());
        moved.setAutoDetectImageFormat(reader.autoDetectImageFormat());
        moved.setScaledSize(reader.scaledSize());
        moved.setQuality(reader.quality());
        return moved.read();
    }
    QImage picture;
    const QSize size = reader.size();
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    const bool admitted = size.isValid() && !Oversized(size)
        && (limit == 0 || qint64(size.width()) * size.height() * 4 <= limit);
    if (admitted && reader.device() && IsBitmap(*reader.device())) {
        picture = QImage(size, reader.imageFormat());
        picture.fill(0);
    }
    if (!reader.read(&picture))
        return {};
    return picture;
}

QImage ReadPicture(const QString& path)
{
    try {
        return LoadPicture(path);
    } catch (const vb::Error&) {
        return {};
    }
}

QSize ReadPictureSize(const QString& path)
{
    try {
        const std::unique_ptr<PictureFile> file = PictureFile::Open(path);
        QImageReader named(file.get(), QFileInfo(path).suffix().toLower().toLatin1());
        named.setAutoDetectImageFormat(false);
        return named.size();
    } catch (const vb::Error&) {
        return {};
    }
}

QImage LoadPictureAt(const QByteArray& nativePath)
{
    if (nativePath.isEmpty())
        return {};
    PictureFile file(nativePath);
    return ReadOpenedPicture(file, QFile::decodeName(nativePath));
}

QImage LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    const std::unique_ptr<PictureFile> file = PictureFile::Open(path);
    return ReadOpenedPicture(*file, path);
}

void SavePicture(const QImage& picture, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        vb::Raise(vb::ErrPathNotFound);
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    // Opaque formats are written as 24-bit bitmaps.
    const QImage opaque = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(opaque) || !vb::WriteFileWhole(path, bytes))
        vb::Raise(vb::ErrPathFileAccess);
}

QImage PictureFromObject(const win32::IPicture& picture) { return picture.Pixels(); }

} // namespace forms
