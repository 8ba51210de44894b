#pragma once
// Files replaced whole: written aside, renamed over the old one only once
// every write, the flush to disk and the close have succeeded.

#include <QByteArray>
#include <QString>

namespace vb {

// Replaces the file at `path` with `bytes`. A failure raises 75 (Path/File
// access error) and leaves the old file as it was.
void WriteFileWhole(const QString& path, const QByteArray& bytes);

} // namespace vb
