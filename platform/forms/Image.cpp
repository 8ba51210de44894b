/*
 * An image control keeps its picture as a QImage and shows it as the label's pixmap. A picture may
 * instead come from a reader that runs when Picture is called, or at the first paint for a
 * deferred one.
 */
#include "Image.h"

#include <QPixmap>

namespace forms {

Image::Image(QWidget* container)
    : StaticControl(container)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

const QImage& Image::Picture() const
{
    // std::exchange empties mRead before the call, so each reader runs at most once.
    if (mRead)
        show(std::exchange(mRead, nullptr)());
    return mPicture;
}

void Image::SetPicture(const QImage& picture)
{
    // A picture set directly drops any pending reader, which is then never run.
    mRead = nullptr;
    mSize = picture.size();
    show(picture);
    fitPicture();
}

void Image::SetDeferredPicture(QSize size, std::function<QImage()> read)
{
    SetAwaitedPicture(size, std::move(read));
    mReadWhenShown = true;
}

void Image::SetAwaitedPicture(QSize size, std::function<QImage()> wait)
{
    mRead = std::move(wait);
    mReadWhenShown = false;
    mSize = size;
    mPicture = QImage();
    setPixmap(QPixmap());
    fitPicture();
}

void Image::SetStretch(bool stretch)
{
    setScaledContents(stretch);
    fitPicture();
}

void Image::paintEvent(QPaintEvent* event)
{
    if (mReadWhenShown)
        Picture();
    StaticControl::paintEvent(event);
}

void Image::show(const QImage& picture) const
{
    mPicture = picture;
    // The label draws a pixmap; the control keeps its picture.
    const_cast<Image*>(this)->setPixmap(QPixmap::fromImage(picture));
}

void Image::fitPicture()
{
    // Unstretched, the control takes the picture's size; an invalid or empty size leaves it
    // unchanged.
    if (!hasScaledContents() && mSize.isValid() && !mSize.isEmpty())
        resize(mSize);
}

} // namespace forms
