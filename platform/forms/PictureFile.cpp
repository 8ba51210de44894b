#include "PictureFile.h"

#include "vb/Error.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms {

namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

PictureFile::PictureFile(const QByteArray& nativePath)
    : mOpened(ThreadSeconds())
{
    struct stat file;
    if (::stat(nativePath.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        vb::Raise(vb::ErrFileNotFound);
    // Asked of the file itself: access() answers for the real user, who may
    // have rights that this process does not.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        vb::Raise(errno == EACCES || errno == EPERM ? vb::ErrPermissionDenied : vb::ErrInvalidPicture);
    // Unbuffered, the position is that of the data read.
    if (!open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        vb::Raise(vb::ErrInvalidPicture);
    }
    mBytes = QFile::size();
}

PictureFile::PictureFile(const QString& builtInPath)
    : QFile(builtInPath)
    , mOpened(ThreadSeconds())
{
    if (!open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        vb::Raise(vb::ErrFileNotFound);
    mBytes = QFile::size();
}

void PictureFile::AdmitPicture(QSize size) { Admit(kHeaderBytes + 4 * qint64(size.width()) * size.height()); }

void PictureFile::Admit(qint64 bytes) { mLimit = bytes; }

void PictureFile::LimitTime(double seconds) { mSeconds = seconds; }

qint64 PictureFile::size() const { return std::min(mBytes, mLimit); }

bool PictureFile::atEnd() const { return pos() >= size() || OutOfTime(); }

qint64 PictureFile::readData(char* data, qint64 maxSize)
{
    if (atEnd())
        return 0;
    return QFile::readData(data, std::min(maxSize, size() - pos()));
}

bool PictureFile::OutOfTime() const { return ThreadSeconds() - mOpened > mSeconds; }

} // namespace forms
