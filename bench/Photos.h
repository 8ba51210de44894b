#pragma once
// A folder of eight photo-like 12-megapixel JPEGs, made once per process.

#include <QImage>
#include <QStringList>

namespace bench {

constexpr int PhotoWidth = 4000;
constexpr int PhotoHeight = 3000;

// Smooth gradients under fine noise, so that a JPEG decoder has the work of
// a real photo; `seed` varies them.
QImage PhotoLike(int seed);

// The folder and its eight files, photo0.jpg to photo7.jpg.
QString PhotoFolder();
QStringList PhotoFiles();

} // namespace bench
