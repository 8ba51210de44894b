#pragma once

// Writing the generated files; any failure ends the build step.

#include <QByteArray>
#include <QString>

class QImage;

namespace files {

// Throws std::runtime_error naming the file when it cannot be written.
void saveImage(const QImage& image, const QString& path, const char* format, int quality = -1);
void saveBytes(const QByteArray& bytes, const QString& path);

} // namespace files
