#include "Picture.h"

#include "Metafile.h"
#include "vb/Error.h"
#include "vb/FileAside.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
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

// Raises error 70 (Permission denied) when the file at `path` may not be
// opened for reading. Asked of the file itself: access() answers for the
// real user, who may have rights that this process does not.
void RequireReadable(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    else if (errno == EACCES || errno == EPERM)
        vb::Raise(vb::ErrPermissionDenied);
}

// The metafile at `path`, if it is one; a null image otherwise. A file larger
// than a bitmap may be is not read.
QImage ReadMetafile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !IsMetafile(file.peek(18)))
        return {};
    if (file.size() > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    return PlayMetafile(file.readAll());
}

} // namespace

QImage ReadPicture(const QString& path)
{
    QImageReader named;
    ReadAsNamed(named, path);
    QImage picture = named.read();
    if (picture.isNull())
        picture = QImageReader(path).read();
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
    QImage picture = named.read();
    if (picture.isNull() && device.seek(0))
        picture = QImageReader(&device).read();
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
    RequireReadable(path);
    QImage picture = ReadPicture(path);
    if (picture.isNull())
        picture = ReadMetafile(path);
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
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
