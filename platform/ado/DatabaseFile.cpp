#include "DatabaseFile.h"

#include <QFile>
#include <QFileInfo>

namespace ado {

namespace {

constexpr qint64 kVersionOffset = 0x14;
constexpr int kJet3 = 0;
constexpr qint64 kJet3PageSize = 2048;
constexpr qint64 kLaterPageSize = 4096;
// The header page, a usage page and the system catalog's definition page.
constexpr qint64 kLeastPages = 3;

bool HasAccessSignature(const QByteArray& header)
{
    return header.mid(4, 16) == QByteArray("Standard Jet DB\0", 16)
        || header.mid(4, 16) == QByteArray("Standard ACE DB\0", 16);
}

} // namespace

QString DatabaseFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The file does not exist.");
    if (!info.isFile())
        return QStringLiteral("The path names a folder, not a file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file cannot be read: %1.").arg(file.errorString());
    const qint64 size = file.size();
    if (size == 0)
        return QStringLiteral("The file is empty.");

    const QByteArray header = file.read(kVersionOffset + 1);
    if (header.size() <= kVersionOffset || !HasAccessSignature(header))
        return QStringLiteral("The file is not an Access database.");

    const qint64 pageSize = header[kVersionOffset] == kJet3 ? kJet3PageSize : kLaterPageSize;
    if (size % pageSize != 0 || size < kLeastPages * pageSize)
        return QStringLiteral("The file is truncated: %1 bytes is not a whole database of %2-byte pages.")
            .arg(size)
            .arg(pageSize);
    return {};
}

} // namespace ado
