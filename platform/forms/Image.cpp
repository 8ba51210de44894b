#include "Image.h"

#include <QPixmap>

namespace forms {

Image::Image(QWidget* container)
    : StaticControl(container)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::SetPicture(const QImage& picture)
{
    mPicture = picture;
    setPixmap(QPixmap::fromImage(picture));
    fitPicture();
}

void Image::SetStretch(bool stretch)
{
    setScaledContents(stretch);
    fitPicture();
}

void Image::fitPicture()
{
    if (!hasScaledContents() && !mPicture.isNull())
        resize(mPicture.size());
}

} // namespace forms
