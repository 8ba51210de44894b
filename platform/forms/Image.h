#pragma once
// An image control: a picture shown on its container, transparent where the
// picture is.

#include "StaticControl.h"

#include <QImage>

#include <functional>

namespace forms {

class Image : public StaticControl {
    Q_OBJECT

public:
    explicit Image(QWidget* container);

    // A deferred picture is read here if it has not been yet.
    const QImage& Picture() const;
    void SetPicture(const QImage& picture);
    // A picture of `size` that `read` gives only when it is first shown or
    // asked for: a picture set in place of it before then is never read.
    // `read` gives an empty picture when it cannot.
    void SetDeferredPicture(QSize size, std::function<QImage()> read);
    // A picture of `size` on its way: nothing is shown until SetPicture puts
    // it in; asked for before then, `wait` gives it.
    void SetAwaitedPicture(QSize size, std::function<QImage()> wait);
    // True: the picture is scaled to the control. False (the default): the
    // control takes the picture's size.
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show(const QImage& picture) const;
    void fitPicture();

    mutable QImage mPicture;
    mutable std::function<QImage()> mRead;
    bool mReadWhenShown = false;
    QSize mSize;
};

} // namespace forms
