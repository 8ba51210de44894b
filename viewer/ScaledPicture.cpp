#include "ScaledPicture.h"

#include "Thumbnails.h"
#include "vb/Error.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace viewer {

namespace {

QSize HeaderSize(const QString& path, QImageReader& reader)
{
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrFileNotFound);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        vb::Raise(vb::ErrInvalidPicture);
    return size;
}

} // namespace

QSize PictureSize(const QString& path)
{
    QImageReader reader(path);
    // Chosen by the name alone, a handler reports a size for a file it
    // cannot read.
    reader.setDecideFormatFromContent(true);
    return HeaderSize(path, reader);
}

ScaledPicture LoadScaledPicture(const QString& path, QSize box)
{
    QImageReader reader(path);
    const QSize size = HeaderSize(path, reader);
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
