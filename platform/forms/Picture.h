#pragma once
// Pictures loaded from files.

#include "win32/Ole.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace forms {

// The most memory a decoded picture may take (QImageReader's allocation
// limit, which InitApplication sets): a 16000 x 12000 photo at four bytes a
// pixel (JPEG, BMP and PNG decode to 32-bit images), 768,000,000 bytes, in
// whole MiB. Qt's own limit of 128 MiB refuses anything over 33.5
// megapixels; a header that claims more than ours, a decompression bomb's
// 65500 x 65500, is refused before anything is allocated.
constexpr qint64 kLargestPictureBytes = qint64(16000) * 12000 * 4;
constexpr int kPictureLimitMiB = int((kLargestPictureBytes + (qint64(1) << 20) - 1) >> 20);

// The picture in a JPEG, BMP, GIF, PNG, ICO, CUR or WMF file. Raises error 53
// (File not found) when there is no such file, 70 (Permission denied) when it
// may not be read and 481 (Invalid picture) when it cannot be read as a
// picture. An empty path gives an empty picture.
QImage LoadPicture(const QString& path = {});
// The same for a file named by its bytes as the system gives them, which
// need not be UTF-8 (a name a file list shows with replaced bytes).
QImage LoadPictureAt(const QByteArray& nativePath);

// The picture in the file at `path` as LoadPicture reads it; a null image
// when it cannot be read.
QImage ReadPicture(const QString& path);
// The size in the header of the file at `path`, read as the format its suffix
// names; an invalid size when it cannot be read so.
QSize ReadPictureSize(const QString& path);

// The reader's picture, or a null one, with no pixel left as the memory
// held it. Qt's BMP reader writes only the pixels its file holds (not the
// rows past a cut, nor those an RLE picture skips) into the picture it is
// given, so it is given one of the size and format it reads with every pixel
// 0 (black, or the first colour of its table). Its GIF reader fills the
// screen around a first image with a colour table of its own from that
// table before it has read it, so it is given the table as the screen's.
QImage ReadFilled(QImageReader& reader);

// Saves `picture` as a Windows bitmap, 24 bits a pixel. The file is written
// aside and replaces the old one only once wholly written; on failure the
// old file stays. Raises error 76 (Path not found) when the folder is
// missing, 481 (Invalid picture) when `picture` has no pixels and 75
// (Path/File access error) when the file cannot be written.
void SavePicture(const QImage& picture, const QString& path);

// The forms runtime's picture of a system picture object: its pixels, kept
// after the object (and the bitmap it owns) is released.
QImage PictureFromObject(const win32::IPicture& picture);

} // namespace forms
