#include "Picture.h"

#include "vb/Error.h"
#include "vb/FileAside.h"

#include <QBuffer>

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

void SavePicture(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        vb::Raise(vb::ErrInvalidPicture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        vb::Raise(vb::ErrInvalidPicture);
    vb::WriteFileWhole(path, bytes);
}

} // namespace forms
