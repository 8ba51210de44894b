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

// The metafile in `file`, if it is one; a null image otherwise. A file larger
// than a bitmap may be is not read.
QImage ReadMetafile(QFile& file)
{
    if (!file.seek(0) || !IsMetafile(file.peek(18)))
        return {};
    if (file.size() > qint64(QImageReader::allocationLimit()) * 1024 * 1024)
        return {};
    return PlayMetafile(file.readAll());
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

// The picture in the open `file`: read as the format its `name` gives, then
// as its content shows, then as a metafile; raises 481 (Invalid picture).
QImage ReadOpenedPicture(QFile& file, const QString& name)
{
    QImageReader named(&file, QFileInfo(name).suffix().toLower().toLatin1());
    named.setAutoDetectImageFormat(false);
    QImage picture = ReadBounded(named);
    if (picture.isNull() && file.seek(0)) {
        QImageReader detected(&file);
        picture = ReadBounded(detected);
    }
    if (picture.isNull())
        picture = ReadMetafile(file);
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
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
    // Asked of the file itself: access() answers for the real user, who may
    // have rights that this process does not.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        vb::Raise(errno == EACCES || errno == EPERM ? vb::ErrPermissionDenied : vb::ErrInvalidPicture);
    QFile device;
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        vb::Raise(vb::ErrInvalidPicture);
    }
    return ReadOpenedPicture(device, QFile::decodeName(nativePath));
}

QImage LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!path.startsWith(QLatin1Char(':')))
        return LoadPictureAt(QFile::encodeName(path));
    // A picture built into the program.
    QFile device(path);
    if (!device.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrFileNotFound);
    return ReadOpenedPicture(device, path);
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
