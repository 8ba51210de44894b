#pragma once
// A folder of eight photo-like 12-megapixel JPEGs, made once per process, and
// the folder a benchmark times its thumbnails on.

#include <QImage>
#include <QStringList>

namespace bench {

constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;

// Smooth gradients under fine noise, so that a JPEG decoder has the work of
// a real photo; `seed` varies them.
QImage PhotoLike(int seed);

// The folder and its eight files, photo0.jpg to photo7.jpg; the last four
// are progressive JPEGs, as cameras and editors write many.
QString PhotoFolder();
QStringList PhotoFiles();

// The folder named by the environment variable TINTOVANE_BENCH_PHOTOS and its
// first eight pictures as the file list shows them; without it, PhotoFolder().
QString TimedFolder();
QStringList TimedFiles();

} // namespace bench
