#pragma once
// The fuzzer's input as a file: the readers under test take a path.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// One file for the run, removed when the fuzzer ends.
struct FuzzFilePath {
    QString path;
    ~FuzzFilePath() { QFile::remove(path); }
};

inline void WriteFuzzFile(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

// The input as the one file of a harness named `name`.
inline QString FuzzFile(const uint8_t* data, size_t size, const char* name)
{
    static const FuzzFilePath file_{
        QDir::temp().filePath(QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(getpid()))};
    WriteFuzzFile(file_.path, data, size);
    return file_.path;
}
