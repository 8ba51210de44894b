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
