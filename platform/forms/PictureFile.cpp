/*
 * Opens a picture file and bounds what Qt's readers can take from it. size() reports the lesser of
 * the file's real size and a byte limit, which is the 16 MiB header until Admit or AdmitPicture
 * raises it. atEnd and readData stop at that limit, or once the reading thread's processor time
 * since opening exceeds the set seconds. A reader therefore sees a cut file rather than a huge or
 * slow one.
 */
#include "PictureFile.h"

#include "vb/Error.h"
#include "vb/RegularFile.h"

#include <algorithm>
#include <ctime>

namespace forms {

namespace {

double ThreadSeconds()
{
    timespec now{};
    // Measures only this thread's processor time, not the wall clock.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

PictureFile::PictureFile(const QByteArray& nativePath)
    : mOpened(ThreadSeconds())
{
    // Unbuffered, the position is that of the data read. Asked of the file
    // itself, the rights are this process's, not the real user's.
    switch (vb::OpenRegularFile(*this, nativePath, QIODevice::Unbuffered)) {
    case vb::FileOpening::Opened: break;
    case vb::FileOpening::Missing:
    case vb::FileOpening::Folder: vb::Raise(vb::ErrFileNotFound);
    case vb::FileOpening::Denied: vb::Raise(vb::ErrPermissionDenied);
    case vb::FileOpening::NotAFile:
    case vb::FileOpening::Failed: vb::Raise(vb::ErrInvalidPicture);
    }
    // Taken once at open; size() bounds it by mLimit.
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

std::unique_ptr<PictureFile> PictureFile::Open(const QString& path)
{
    // A leading ':' is Qt's resource prefix; other paths go through QFile::encodeName to the
    // system's bytes.
    if (path.startsWith(QLatin1Char(':')))
        return std::make_unique<PictureFile>(path);
    return std::make_unique<PictureFile>(QFile::encodeName(path));
}

// For example, 1000 x 800 admits 16 MiB + 3,200,000 bytes.
void PictureFile::AdmitPicture(QSize size) { Admit(kHeaderBytes + 4 * qint64(size.width()) * size.height()); }

void PictureFile::Admit(qint64 bytes) { mLimit = bytes; }

void PictureFile::LimitTime(double seconds) { mSeconds = seconds; }

qint64 PictureFile::size() const { return std::min(mBytes, mLimit); }

bool PictureFile::atEnd() const { return pos() >= size() || OutOfTime(); }

qint64 PictureFile::readData(char* data, qint64 maxSize)
{
    if (atEnd())
        return 0;
    // Clipped at size(). With a 16 MiB limit on a 10 GB file, a read at 16 MiB returns 0.
    return QFile::readData(data, std::min(maxSize, size() - pos()));
}

// The default of infinity is never exceeded.
bool PictureFile::OutOfTime() const { return ThreadSeconds() - mOpened > mSeconds; }

} // namespace forms
