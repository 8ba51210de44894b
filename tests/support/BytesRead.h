#pragma once
// What this process has read from files so far, all its threads together:
// the kernel's count (rchar of /proc/self/io); -1 where it keeps none.

#include <QByteArray>
#include <QFile>

inline qint64 BytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
