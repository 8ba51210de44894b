#pragma once
// Files read by name are opened without waiting. A FIFO in a file's place
// holds open() until a writer comes, a device or a socket may never end: only
// a regular file is opened, and whatever else stands there reads as a file
// that cannot be read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vb {

enum class FileOpening {
    Opened, // a regular file, now open to read
    Missing, // nothing of that name
    Denied, // it may not be read
    Folder, // a folder of that name
    NotAFile, // a FIFO, a device or a socket
    Failed, // any other failure
};

// Opens the regular file at `nativePath` (its name's bytes, which need not be
// UTF-8) into `file` to read, with `mode` added to ReadOnly. Anything but a
// regular file is refused before it is opened: opening a device may act on it.
FileOpening OpenRegularFile(QFile& file, const QByteArray& nativePath, QIODevice::OpenMode mode = {});
FileOpening OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = {});

} // namespace vb
