#include "FileAside.h"

#include "Error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

void WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    QByteArray aside = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                         + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(aside.data());
    if (fd < 0)
        Raise(ErrPathFileAccess);
    // mkstemp makes the file private; a saved file gets the usual mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = ::fchmod(fd, 0666 & ~mask) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(aside.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        ::unlink(aside.constData());
        Raise(ErrPathFileAccess);
    }
}

} // namespace vb
