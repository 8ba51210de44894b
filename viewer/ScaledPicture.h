#pragma once
// Pictures decoded at the size they are shown at: a JPEG decoder scales while
// it decodes, so a thumbnail of a large photo costs a fraction of reading it
// whole. The reading is bounded: past a budget of bytes and time the file
// reads as ended, so that one which only begins like a picture (a 10 GB file
// after a JPEG header) costs no more than a picture would.

#include <QImage>
#include <QSize>
#include <QString>

namespace viewer {

struct ScaledPicture {
    QImage picture; // at most the size asked for, proportions kept
    QSize size; // the picture's own size in the file
};

// The size of the picture in the file at `path`, from its header alone.
// Raises error 53 when there is no such file and 481 when it holds no
// picture of a size.
QSize PictureSize(const QString& path);

// The picture in the file at `path`, decoded to fit `box` (pixels) as a
// thumbnail fits its slot (see FitThumbnail), never larger than it is.
// Raises error 53 when there is no such file and 481 when it cannot be read
// as a picture.
ScaledPicture LoadScaledPicture(const QString& path, QSize box);

} // namespace viewer
