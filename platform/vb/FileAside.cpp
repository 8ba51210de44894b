#include "FileAside.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

constexpr int kNameAttempts = 100;

// "NAME.aside-XXXXXXXX.part": the target's name, eight hexadecimal digits.
QByteArray AsideName(const QByteArray& target)
{
    return target + ".aside-" + QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0')
        + ".part";
}

bool IsAsideName(const char* name)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.aside-[0-9a-f]{8}\\.part$"));
    return pattern.match(QFile::decodeName(name)).hasMatch();
}

// Opens a new file beside `target`, named after it, created by us alone.
int CreateAside(const QByteArray& target, QByteArray& aside)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        aside = AsideName(target);
        const int fd = ::open(aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

FileAside::FileAside(const QString& path)
    : mTarget(QFile::encodeName(path))
{
    mFd = CreateAside(mTarget, mAside);
    if (mFd < 0) {
        mError = errno;
        return;
    }
    // A replaced file keeps its permissions.
    struct stat old;
    if (::stat(mTarget.constData(), &old) == 0 && ::fchmod(mFd, old.st_mode & 07777) != 0)
        Fail(errno);
}

FileAside::~FileAside() { Discard(); }

void FileAside::Fail(int error)
{
    if (mError == 0)
        mError = error;
}

void FileAside::Discard()
{
    if (mFd >= 0)
        ::close(mFd);
    mFd = -1;
    if (!mAside.isEmpty())
        ::unlink(mAside.constData());
    mAside.clear();
}

bool FileAside::Write(const QByteArray& bytes)
{
    if (mFd < 0 || mError != 0)
        return false;
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    // A short write goes on with the rest; the next call reports why it stopped.
    while (left > 0) {
        const ssize_t written = ::write(mFd, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : EIO);
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

bool FileAside::Commit()
{
    if (mFd < 0 || mError != 0) {
        Discard();
        return false;
    }
    // File systems that cannot sync (EINVAL) hold nothing back to report.
    if (::fsync(mFd) != 0 && errno != EINVAL)
        Fail(errno);
    const int fd = mFd;
    mFd = -1;
    if (::close(fd) != 0)
        Fail(errno);
    if (mError == 0 && ::rename(mAside.constData(), mTarget.constData()) != 0)
        Fail(errno);
    if (mError != 0) {
        Discard();
        return false;
    }
    mAside.clear();
    return true;
}

void RemoveStaleAsides(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        struct stat file;
        // Regular files only; a link of the same name is not ours.
        if (IsAsideName(entry->d_name) && ::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(file.st_mode))
            ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, int* error)
{
    FileAside file(path);
    const bool written = file.Write(bytes) && file.Commit();
    if (error)
        *error = file.Error();
    return written;
}

} // namespace vb
