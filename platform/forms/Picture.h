#pragma once
// Pictures loaded from files.

#include <QImage>
#include <QString>

namespace forms {

// The picture in a JPEG, BMP, GIF, PNG, ICO or CUR file. Raises error 53
// (File not found) when there is no such file and 481 (Invalid picture) when
// it cannot be read as a picture. An empty path gives an empty picture.
QImage LoadPicture(const QString& path = {});

} // namespace forms
