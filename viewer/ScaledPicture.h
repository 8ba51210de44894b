#pragma once
// Pictures decoded at the size they are shown at: a JPEG decoder scales while
// it decodes, so a thumbnail of a large photo costs a fraction of reading it
// whole. The reading is bounded in bytes (see forms::PictureFile) and in
// time, so that a file which only begins like a picture costs no more than a
// picture would.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace viewer {

struct ScaledPicture {
    QImage picture; // at most the size asked for, proportions kept
    QSize size; // the picture's own size in the file
};

// The size of the picture in the file at `path` (its name's bytes, which
// need not be UTF-8), from its header alone. Raises error 53 when there is no
// such file, 70 when it may not be read and 481 when it holds no picture of a
// size.
QSize PictureSize(const QByteArray& path);

// The picture in the file at `path`, decoded to fit `box` (pixels) as a
// thumbnail fits its slot (see FitThumbnail), never larger than it is.
// Raises error 53 when there is no such file, 70 when it may not be read and
// 481 when it cannot be read as a picture.
ScaledPicture LoadScaledPicture(const QByteArray& path, QSize box);

} // namespace viewer
