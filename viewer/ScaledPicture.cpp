#include "ScaledPicture.h"

#include "Thumbnails.h"
#include "forms/Picture.h"
#include "forms/PictureFile.h"
#include "vb/Error.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace viewer {

namespace {

// The processor time of one picture's reading, several times what a
// progressive photo of 18 megapixels takes.
constexpr double BudgetSeconds = 2;

class ThumbnailFile : public forms::PictureFile {
public:
    explicit ThumbnailFile(const QByteArray& path)
        : PictureFile(path)
    {
        LimitTime(BudgetSeconds);
    }
};

QSize HeaderSize(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        vb::Raise(vb::ErrInvalidPicture);
    return size;
}

} // namespace

QSize PictureSize(const QByteArray& path)
{
    ThumbnailFile file(path);
    // Chosen by the name alone, a handler reports a size for a file it
    // cannot read.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return HeaderSize(reader);
}

ScaledPicture LoadScaledPicture(const QByteArray& path, QSize box)
{
    ThumbnailFile file(path);
    // Read as its name's suffix says, and failing that as its content shows.
    QImageReader reader(&file, QFileInfo(QFile::decodeName(path)).suffix().toLower().toLatin1());
    const QSize size = HeaderSize(reader);
    file.AdmitPicture(size);
    const QSizeF fit = FitThumbnail(size.width(), size.height(), QSizeF(box));
    const QSize scaled(int(std::ceil(fit.width())), int(std::ceil(fit.height())));
    if (scaled.width() < size.width() && scaled.height() < size.height()) {
        reader.setScaledSize(scaled);
        // A low quality lets the JPEG decoder take its fast transform, which
        // a picture this small does not show.
        reader.setQuality(25);
    }
    ScaledPicture result{forms::ReadFilled(reader), size};
    if (result.picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return result;
}

} // namespace viewer
