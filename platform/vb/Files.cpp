/*
 * Keeps a table of open file numbers, each holding either a QFile opened to read or a FileAside
 * written to, and maps the language's file statements onto it. Open adds an entry only once the
 * file is open. LineInput, EndOfFile and PrintNumber look the number up and raise a file-mode
 * error when the entry is of the other kind. Close removes the entry before it commits an output
 * file.
 */
#include "Files.h"

#include "Error.h"
#include "FileAside.h"
#include "RegularFile.h"
#include "Strings.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <memory>

namespace vb {

namespace {

constexpr int kLastFileNumber = 255;
// LineInput peeks at most this many bytes at a time, held in one stack array, whatever the length
// of the line.
constexpr qint64 kReadChunk = 16 * 1024;

// One open file number: a file read, or a file written aside.
struct OpenFile {
    std::unique_ptr<QFile> input;
    std::unique_ptr<FileAside> output;
};

// Created on first use and keyed by file number, so FreeFile's scan and Open's duplicate check are
// both lookups in this one table.
std::map<int, OpenFile>& OpenFiles()
{
    static std::map<int, OpenFile> files;
    return files;
}

OpenFile& FileFor(int fileNumber)
{
    const auto found = OpenFiles().find(fileNumber);
    if (found == OpenFiles().end())
        Raise(ErrBadFileNumber);
    return found->second;
}

QFile& InputFor(int fileNumber)
{
    OpenFile& file = FileFor(fileNumber);
    if (!file.input)
        Raise(ErrBadFileMode);
    return *file.input;
}

[[noreturn]] void RaiseWriteError(int error)
{
    // ENOSPC, EFBIG and EDQUOT all mean no room is left, so they map to Disk full; any other errno
    // maps to the path/file access error.
    const bool full = error == ENOSPC || error == EFBIG || error == EDQUOT;
    Raise(full ? ErrDiskFull : ErrPathFileAccess);
}

// Moves past a line ending: CR, LF or CR LF.
void SkipLineEnd(QFile& file)
{
    char c;
    // An LF is consumed alone; a CR also takes an LF right after it, so "a\r\nb" gives one line
    // end, not an empty line between.
    if (file.getChar(&c) && c == '\r') {
        char next;
        if (file.peek(&next, 1) == 1 && next == '\n')
            file.getChar(&next);
    }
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

    // Built locally and moved into the table only at the end: when opening raises, the unique
    // pointers release what was made and the number stays free.
    OpenFile file;
    if (mode == OpenMode::Input) {
        file.input = std::make_unique<QFile>();
        const FileOpening opening = OpenRegularFile(*file.input, path);
        if (opening == FileOpening::Missing)
            Raise(ErrFileNotFound);
        if (opening != FileOpening::Opened)
            Raise(ErrPathFileAccess);
    } else {
        file.output = std::make_unique<FileAside>(path);
        if (!file.output->IsOpen())
            Raise(file.output->Error() == ENOENT ? ErrPathNotFound : ErrPathFileAccess);
    }
    OpenFiles()[fileNumber] = std::move(file);
}

void PrintNumber(int fileNumber, double value)
{
    OpenFile& file = FileFor(fileNumber);
    if (!file.output)
        Raise(ErrBadFileMode);
    // 255 is written as " 255 \r\n": Str supplies the sign blank, then one more blank and CR LF
    // follow.
    if (!file.output->Write((Str(value) + QStringLiteral(" \r\n")).toLatin1()))
        RaiseWriteError(file.output->Error());
}

QString LineInput(int fileNumber)
{
    QFile& file = InputFor(fileNumber);
    if (file.atEnd())
        Raise(ErrPastEndOfFile);
    // A line too long to hold is passed over in chunks, never held whole.
    QByteArray line;
    bool tooLong = false;
    std::array<char, kReadChunk> chunk;
    // Each pass peeks up to 16 KiB, keeps the bytes before any CR or LF, and skips past them. A
    // 100000-byte line takes seven passes, and the fifth takes the kept length from 65536 to
    // 81920, past kLongestLine, so from then on nothing is kept.
    for (;;) {
        const qint64 got = file.peek(chunk.data(), kReadChunk);
        if (got <= 0)
            break;
        const char* begin = chunk.data();
        const char* end = std::find_if(begin, begin + got, [](char c) { return c == '\r' || c == '\n'; });
        const qint64 taken = end - begin;
        tooLong = tooLong || line.size() + taken > kLongestLine;
        if (tooLong)
            line.clear();
        else
            line.append(begin, taken);
        file.skip(taken);
        // A line end inside the chunk ends the line. A chunk without one means the line runs on,
        // or the last line has no ending and the next peek returns 0.
        if (taken < got) {
            SkipLineEnd(file);
            break;
        }
    }
    if (tooLong)
        Raise(ErrOutOfStringSpace);
    return QString::fromLatin1(line);
}

bool EndOfFile(int fileNumber) { return InputFor(fileNumber).atEnd(); }

void Close(int fileNumber)
{
    const auto found = OpenFiles().find(fileNumber);
    if (found == OpenFiles().end())
        Raise(ErrBadFileNumber);
    // Moved out and erased first, so the number is free again even when Commit fails and raises.
    OpenFile file = std::move(found->second);
    OpenFiles().erase(found);
    if (file.output && !file.output->Commit())
        RaiseWriteError(file.output->Error());
}

} // namespace vb
