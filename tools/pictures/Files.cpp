#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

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
    if (!QDir().mkpath(folder))
        fail(path, QStringLiteral("cannot create %1").arg(folder));
}

}  // namespace

void saveImage(const QImage& image, const QString& path, const char* format, int quality)
{
    makeFolderFor(path);
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        fail(path, writer.errorString());
}

void saveBytes(const QByteArray& bytes, const QString& path)
{
    makeFolderFor(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(path, file.errorString());
}

}  // namespace files
