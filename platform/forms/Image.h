#pragma once
// An image control: a picture shown on its container, transparent where the
// picture is.

#include "StaticControl.h"

#include <QImage>

namespace forms {

class Image : public StaticControl {
    Q_OBJECT

public:
    explicit Image(QWidget* container);

    const QImage& Picture() const { return mPicture; }
    void SetPicture(const QImage& picture);
    // True: the picture is scaled to the control. False (the default): the
    // control takes the picture's size.
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool stretch);

private:
    void fitPicture();

    QImage mPicture;
};

} // namespace forms
