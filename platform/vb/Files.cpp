#include "Files.h"

#include "Error.h"
#include "Strings.h"

#include <QFile>
#include <QSaveFile>
#include <map>
#include <memory>

namespace vb {

namespace {

constexpr int kLastFileNumber = 255;

std::map<int, std::unique_ptr<QFileDevice>>& OpenFiles()
{
    static std::map<int, std::unique_ptr<QFileDevice>> files;
    return files;
}

QFileDevice& FileFor(int fileNumber)
{
    const auto found = OpenFiles().find(fileNumber);
    if (found == OpenFiles().end())
        Raise(ErrBadFileNumber);
    return *found->second;
}

} // namespace

int FreeFile()
{
    for (int n = 1; n <= kLastFileNumber; ++n) {
        if (!OpenFiles().count(n))
            return n;
    }
    Raise(ErrTooManyFiles);
}

void Open(const QString& path, OpenMode mode, int fileNumber)
{
    if (fileNumber < 1 || fileNumber > kLastFileNumber)
        Raise(ErrBadFileNumber);
    if (OpenFiles().count(fileNumber))
        Raise(ErrFileAlreadyOpen);

    std::unique_ptr<QFileDevice> file;
    if (mode == OpenMode::Input) {
        if (!QFile::exists(path))
            Raise(ErrFileNotFound);
        file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly))
            Raise(ErrPathFileAccess);
    } else {
        file = std::make_unique<QSaveFile>(path);
        if (!file->open(QIODevice::WriteOnly))
            Raise(ErrPathNotFound);
    }
    OpenFiles()[fileNumber] = std::move(file);
}

void PrintNumber(int fileNumber, double value)
{
    const QByteArray line = (Str(value) + QStringLiteral(" \r\n")).toLatin1();
    if (FileFor(fileNumber).write(line) != line.size())
        Raise(ErrPathFileAccess);
}

QString LineInput(int fileNumber)
{
    QFileDevice& file = FileFor(fileNumber);
    if (file.atEnd())
        Raise(ErrPastEndOfFile);
    QByteArray line;
    char c;
    while (file.getChar(&c)) {
        if (c == '\n')
            break;
        if (c == '\r') {
            char next;
            if (file.peek(&next, 1) == 1 && next == '\n')
                file.getChar(&next);
            break;
        }
        line.append(c);
    }
    return QString::fromLatin1(line);
}

bool EndOfFile(int fileNumber)
{
    return FileFor(fileNumber).atEnd();
}

void Close(int fileNumber)
{
    const auto found = OpenFiles().find(fileNumber);
    if (found == OpenFiles().end())
        Raise(ErrBadFileNumber);
    std::unique_ptr<QFileDevice> file = std::move(found->second);
    OpenFiles().erase(found);
    if (auto* output = dynamic_cast<QSaveFile*>(file.get()); output && !output->commit())
        Raise(ErrPathFileAccess);
}

} // namespace vb
