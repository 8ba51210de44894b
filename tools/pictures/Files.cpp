/*
 * Writes generated files to disk and turns every failure into a std::runtime_error whose message
 * names the path. saveImage encodes the image in memory and hands the bytes to saveBytes, which
 * first creates the target's folder chain and then writes the whole file.
 */
#include "Files.h"

#include "vb/FileAside.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstring>
#include <stdexcept>

namespace files {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, reason).toStdString());
}

void makeFolderFor(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a real failure to create it
    // throws.
    if (!QDir().mkpath(folder))
        fail(path, QStringLiteral("cannot create %1").arg(folder));
}

} // namespace

void saveImage(const QImage& image, const QString& path, const char* format, int quality)
{
    // Encoding into memory first means a failed encode throws before any file or folder is
    // touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        fail(path, writer.errorString());
    saveBytes(bytes, path);
}

void saveBytes(const QByteArray& bytes, const QString& path)
{
    makeFolderFor(path);
    int error = 0;
    // The code left in error is read as a C library error number, so the message carries its text.
    if (!vb::WriteFileWhole(path, bytes, &error))
        fail(path, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace files
