/*
 * Builds a test's program folder from the build folder by copying the database file and the Images
 * and Sounds trees, stopping at the first copy that fails.
 */
#include "ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The target keeps the file's path below `from`: from/a/b.wav lands at to/a/b.wav, its
        // folder made first.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

bool CopyProgramFolder(const QString& built, const QString& folder)
{
    // QFile::copy never overwrites, so a folder already holding the database gives false.
    return QFile::copy(built + QStringLiteral("/PantoneConv.mdb"), folder + QStringLiteral("/PantoneConv.mdb"))
        && CopyTree(built + QStringLiteral("/Images"), folder + QStringLiteral("/Images"))
        && CopyTree(built + QStringLiteral("/Sounds"), folder + QStringLiteral("/Sounds"));
}
