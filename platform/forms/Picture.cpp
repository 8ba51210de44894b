#include "Picture.h"

#include "vb/Error.h"

#include <QFileInfo>
#include <QImageReader>

namespace forms {

QImage LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrFileNotFound);
    QImage picture = QImageReader(path).read();
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    return picture;
}

} // namespace forms
