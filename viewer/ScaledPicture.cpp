#include "ScaledPicture.h"

#include "Thumbnails.h"
#include "vb/Error.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

namespace viewer {

ScaledPicture LoadScaledPicture(const QString& path, QSize box)
{
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrFileNotFound);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        vb::Raise(vb::ErrInvalidPicture);
    const QSizeF fit = FitThumbnail(size.width(), size.height(), QSizeF(box));
    const QSize scaled(int(std::ceil(fit.width())), int(std::ceil(fit.height())));
    if (scaled.width() < size.width() && scaled.height() < size.height())
        reader.setScaledSize(scaled);
    ScaledPicture result{reader.read(), size};
    if (result.picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return result;
}

} // namespace viewer
