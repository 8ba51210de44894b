#include "ScaledPicture.h"

#include "Thumbnails.h"
#include "vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace viewer {

namespace {

// A header with its metadata: photo editors write megabytes of it.
constexpr qint64 HeaderBytes = 16 << 20;
// The processor time of one picture's reading, several times what a
// progressive photo of 18 megapixels takes; counted on the reading thread, so
// that a busy machine does not cut a picture short.
constexpr double BudgetSeconds = 2;

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A file that reads as ended at its limit, or once the thread that reads it
// has spent its time budget since it was opened.
class BoundedFile : public QFile {
public:
    explicit BoundedFile(const QString& path)
        : QFile(path)
    {
        if (!QFileInfo(path).isFile())
            vb::Raise(vb::ErrFileNotFound);
        // Unbuffered, the position is that of the data read.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        mBytes = QFile::size();
    }

    void SetLimit(qint64 bytes) { mLimit = bytes; }

    qint64 size() const override { return std::min(mBytes, mLimit); }
    bool atEnd() const override { return pos() >= size() || ThreadSeconds() - mStart > BudgetSeconds; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (atEnd())
            return 0;
        return QFile::readData(data, std::min(maxSize, size() - pos()));
    }

private:
    const double mStart = ThreadSeconds();
    qint64 mBytes = 0;
    qint64 mLimit = HeaderBytes;
};

QSize HeaderSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        vb::Raise(vb::ErrInvalidPicture);
    return size;
}

// What a picture of `size` may read: its pixels uncompressed, at four bytes
// each, after its header; no compressed picture needs more.
qint64 PictureBytes(QSize size) { return HeaderBytes + 4 * qint64(size.width()) * size.height(); }

} // namespace

QSize PictureSize(const QString& path)
{
    BoundedFile file(path);
    QImageReader reader(&file);
    // Chosen by the name alone, a handler reports a size for a file it
    // cannot read.
    reader.setDecideFormatFromContent(true);
    return HeaderSize(reader);
}

ScaledPicture LoadScaledPicture(const QString& path, QSize box)
{
    BoundedFile file(path);
    QImageReader reader(&file);
    const QSize size = HeaderSize(reader);
    file.SetLimit(PictureBytes(size));
    const QSizeF fit = FitThumbnail(size.width(), size.height(), QSizeF(box));
    const QSize scaled(int(std::ceil(fit.width())), int(std::ceil(fit.height())));
    if (scaled.width() < size.width() && scaled.height() < size.height()) {
        reader.setScaledSize(scaled);
        // A low quality lets the JPEG decoder take its fast transform, which
        // a picture this small does not show.
        reader.setQuality(25);
    }
    ScaledPicture result{reader.read(), size};
    if (result.picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return result;
}

} // namespace viewer
