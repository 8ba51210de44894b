#pragma once
// A folder read as the system names its entries: QDir would decode each name
// and find no entry by it when the name is not UTF-8.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace forms {

// Names packed one after another, each ended by a NUL that its view leaves
// out: a big folder's names take two blocks of memory, not one each.
class PackedNames {
public:
    qsizetype size() const { return mStarts.size(); }
    // The name's bytes; data() is ended by a NUL.
    QByteArrayView operator[](qsizetype index) const
    {
        const qsizetype end = index + 1 < mStarts.size() ? mStarts[index + 1] : mPacked.size();
        return {mPacked.constData() + mStarts[index], end - mStarts[index] - 1};
    }
    void reserve(qsizetype names, qsizetype bytes);
    void append(QByteArrayView name);

private:
    QByteArray mPacked;
    QList<qsizetype> mStarts;
};

// The entries of a folder that are not hidden and lead to a file or to a
// folder (links followed), each kind sorted by name without regard to case,
// as QDir::Name | QDir::IgnoreCase sorts.
struct FolderEntries {
    PackedNames files;
    PackedNames folders;
};

// Reads `folder` with one pass over its entries. A folder asked for again in
// the same turn of the event loop, and unchanged since, is not read again:
// the lists that show one folder read it once between them.
FolderEntries FolderNames(const QByteArray& folder);

} // namespace forms
