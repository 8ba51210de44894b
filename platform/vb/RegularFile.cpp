/*
 * Opens a named file for reading only after checking, by stat before the open and fstat after it,
 * that a regular file stands there. Each errno or file kind is mapped to a FileOpening.
 */
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

FileOpening OpeningFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return FileOpening::Missing;
    case EACCES:
    case EPERM: return FileOpening::Denied;
    case EISDIR: return FileOpening::Folder;
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV: return FileOpening::NotAFile;
    default: return FileOpening::Failed;
    }
}

FileOpening Kind(mode_t mode)
{
    if (S_ISREG(mode))
        return FileOpening::Opened;
    return S_ISDIR(mode) ? FileOpening::Folder : FileOpening::NotAFile;
}

} // namespace

FileOpening OpenRegularFile(QFile& file, const QByteArray& nativePath, QIODevice::OpenMode mode)
{
    struct stat named;
    if (::stat(nativePath.constData(), &named) != 0)
        return OpeningFailure(errno);
    if (const FileOpening kind = Kind(named.st_mode); kind != FileOpening::Opened)
        return kind;
    // Without waiting, and asked again of what was opened: another file may
    // have taken the name's place since.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return OpeningFailure(errno);
    struct stat opened;
    const FileOpening kind = ::fstat(fd, &opened) == 0 ? Kind(opened.st_mode) : FileOpening::Failed;
    if (kind != FileOpening::Opened) {
        ::close(fd);
        return kind;
    }
    // On success QFile owns the descriptor through AutoCloseHandle; on failure it is still held
    // here and must be closed.
    if (!file.open(fd, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileOpening::Failed;
    }
    return FileOpening::Opened;
}

FileOpening OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode)
{
    return OpenRegularFile(file, QFile::encodeName(path), mode);
}

} // namespace vb
