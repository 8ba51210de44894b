#pragma once
// Sequential text files addressed by file number.

#include <QString>

namespace vb {

enum class OpenMode { Input, Output };

// The lowest file number not in use (1 to 255); error 67 when all are taken.
int FreeFile();

// Opens `path` under `fileNumber`. Input raises 53 when the file is missing.
// Output writes aside (vb::FileAside): the file at `path` is replaced whole
// when the number is closed, and only when every write succeeded.
void Open(const QString& path, OpenMode mode, int fileNumber);

// Print # of a number: its sign blank, digits, one trailing blank, CR LF
// (255 is written " 255 "). A failed write raises 61 (Disk full) or 75, and
// the file then never replaces the old one.
void PrintNumber(int fileNumber, double value);

// The longest line Line Input # returns, far longer than any line the
// program's files hold.
constexpr qsizetype kLongestLine = 64 * 1024;

// Line Input #: the next line without its CR, LF or CR LF ending; error 62
// past the last line. A line longer than kLongestLine is passed over and
// raises 14 (Out of string space): memory and time stay small whatever the file.
QString LineInput(int fileNumber);

// EOF(n): true when no further line can be read.
bool EndOfFile(int fileNumber);

// Closes the number; an output file then takes the place of the old one.
// A write, flush or close that failed leaves the old file as it was and
// raises 61 (Disk full) or 75.
void Close(int fileNumber);

} // namespace vb
