/*
 * Generates synthetic photo-like images and writes eight of them as JPEGs, once per process. They
 * go into a temporary folder held by a function-local static and removed with it at exit.
 * PhotoFolder and PhotoFiles expose that folder. TimedFolder and TimedFiles switch to an
 * environment-named folder when one is set.
 */
#include "Photos.h"

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>

namespace bench {

QImage PhotoLike(int seed)
{
    QImage image(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
    std::mt19937 noise(seed);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Red ramps across the width, shifted by 40 per seed and wrapped to a byte. For
            // example, seed 7 at x=0 gives 280 & 255 = 24.
            const int r = (x * 255 / PhotoWidth + seed * 40) & 0xFF;
            const int g = y * 255 / PhotoHeight;
            const int b = int(127 + 120 * std::sin((x + y) / 180.0));
            const int n = grain(noise);
            // The same noise value goes to all three channels, each clamped to 0..255.
            row[x] = qRgb(std::clamp(r + n, 0, 255), std::clamp(g + n, 0, 255), std::clamp(b + n, 0, 255));
        }
    }
    return image;
}

namespace {

struct Folder {
    Folder()
    {
        for (int i = 0; i < 8; ++i) {
            files << dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
            QImageWriter writer(files.last(), "jpeg");
            writer.setQuality(90);
            // Files 4 to 7 are written progressive, files 0 to 3 baseline.
            writer.setProgressiveScanWrite(i >= 4);
            writer.write(PhotoLike(i));
        }
    }
    QTemporaryDir dir;
    QStringList files;
};

const Folder& Photos()
{
    // The first call writes all eight files; later calls reuse them.
    static const Folder folder;
    return folder;
}

} // namespace

QString PhotoFolder() { return Photos().dir.path(); }

QStringList PhotoFiles() { return Photos().files; }

QString TimedFolder()
{
    const QString named = qEnvironmentVariable("TINTOVANE_BENCH_PHOTOS");
    return named.isEmpty() ? PhotoFolder() : QDir(named).absolutePath();
}

QStringList TimedFiles()
{
    // An unset or empty variable both fall back to the generated photos.
    if (qEnvironmentVariableIsEmpty("TINTOVANE_BENCH_PHOTOS"))
        return PhotoFiles();
    // The file list's pattern and order.
    const QDir folder(TimedFolder());
    QStringList files;
    for (const QString& name :
         folder
             .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif")}, QDir::Files,
                        QDir::Name | QDir::IgnoreCase)
             .mid(0, 8))
        files << folder.filePath(name);
    return files;
}

} // namespace bench
