#pragma once
// Files that are replaced whole: written aside, then put in place of the old
// file only when every write, the flush to disk and the close succeeded. On
// any failure the file aside is removed and the old file stays as it was.
//
// Every file the program writes goes through here (vb::Open for Output,
// pictures saved, capture bitmaps). QSaveFile is not used: it renames the file
// aside over the old one even when its final flush failed (a full disk).

#include <QByteArray>
#include <QString>

namespace vb {

// Writes `bytes` as the whole new content of `path`. Returns false, with the
// old file (or none) left untouched, when anything failed; `error` then holds
// the failing call's errno.
bool WriteFileWhole(const QString& path, const QByteArray& bytes, int* error = nullptr);

// Removes the files aside in `folder` that a writer killed between its
// writes and its rename left behind, and nothing else: regular files named
// "NAME.aside-XXXXXXXX.part", X a lower-case hexadecimal digit. Call it only
// while no other writer of the folder runs.
void RemoveStaleAsides(const QString& folder);

// The same for a file written piece by piece.
class FileAside {
public:
    // Creates the file aside in the target's folder, "NAME.aside-XXXXXXXX.part"
    // beside NAME; check IsOpen().
    explicit FileAside(const QString& path);
    // Removes the file aside unless it was committed.
    ~FileAside();
    FileAside(const FileAside&) = delete;
    FileAside& operator=(const FileAside&) = delete;

    bool IsOpen() const { return mFd >= 0; }
    // Appends; false when this or an earlier write failed. One failed write
    // fails the whole file: Commit() then refuses.
    bool Write(const QByteArray& bytes);
    // Flushes to disk, closes and renames over the target. False leaves the
    // target as it was.
    bool Commit();
    // The errno of the first failure, 0 while none.
    int Error() const { return mError; }

private:
    void Fail(int error);
    void Discard();

    QByteArray mTarget;
    QByteArray mAside;
    int mFd = -1;
    int mError = 0;
};

} // namespace vb
