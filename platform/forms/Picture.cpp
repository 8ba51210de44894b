#include "Picture.h"

#include "vb/Error.h"
#include "vb/FileAside.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

// Asked for a format it builds in (PNG, BMP), Qt's detection loads every
// image plugin to ask each of them; a reader of the named format alone does not.
void ReadAsNamed(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

// The reader's picture, or a null one when its header claims more than the
// allocation limit admits: not every decoder (GIF's) keeps to that limit.
QImage ReadBounded(QImageReader& reader)
{
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > kLargestPictureBytes)
        return {};
    return reader.read();
}

} // namespace

QImage ReadPicture(const QString& path)
{
    QImageReader named;
    ReadAsNamed(named, path);
    QImage picture = ReadBounded(named);
    if (picture.isNull()) {
        QImageReader detected(path);
        picture = ReadBounded(detected);
    }
    return picture;
}

QSize ReadPictureSize(const QString& path)
{
    QImageReader named;
    ReadAsNamed(named, path);
    return named.size();
}

QImage LoadPictureAt(const QByteArray& nativePath)
{
    if (nativePath.isEmpty())
        return {};
    struct stat file;
    if (::stat(nativePath.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        vb::Raise(vb::ErrFileNotFound);
    QFile device;
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        vb::Raise(vb::ErrInvalidPicture);
    }
    // As ReadPicture: the format the name gives, then the content's.
    QImageReader named(&device, QFileInfo(QFile::decodeName(nativePath)).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage picture = ReadBounded(named);
    if (picture.isNull() && device.seek(0)) {
        QImageReader detected(&device);
        picture = ReadBounded(detected);
    }
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
}

QImage LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrFileNotFound);
    QImage picture = ReadPicture(path);
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
}

void SavePicture(const QImage& picture, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        vb::Raise(vb::ErrPathNotFound);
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
