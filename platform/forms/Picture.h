#pragma once
// Pictures loaded from files.

#include <QImage>
#include <QString>

namespace forms {

// The picture in a JPEG, BMP, GIF, PNG, ICO or CUR file. Raises error 53
// (File not found) when there is no such file and 481 (Invalid picture) when
// it cannot be read as a picture. An empty path gives an empty picture.
QImage LoadPicture(const QString& path = {});

// Writes `picture` to `path` as a Windows bitmap, whatever the name's
// extension. The old file is replaced only once the new one is complete;
// a failure raises the error and leaves it whole.
void SavePicture(const QImage& picture, const QString& path);

} // namespace forms
