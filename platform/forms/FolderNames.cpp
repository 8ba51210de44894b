#include "FolderNames.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace forms {

namespace {

// Making, removing or renaming an entry moves the folder's modification and
// change times.
struct FolderState {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool operator==(const FolderState& a, const FolderState& b)
{
    return a.device == b.device && a.inode == b.inode && a.modified == b.modified && a.changed == b.changed;
}

struct Reading {
    QByteArray folder;
    FolderState state;
    FolderEntries entries;
};

// The last folder read in this turn of the event loop.
std::optional<Reading>& LastReading()
{
    static std::optional<Reading> last;
    return last;
}

// Kept until the event loop runs again, on the thread of the application
// object alone. A folder changed in the clock tick it was read in keeps
// nothing: a change in the same tick would leave its times as they were.
void Keep(Reading reading, const timespec& readFrom)
{
    std::optional<Reading>& last = LastReading();
    last.reset();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread() || !Before(reading.state.modified, readFrom)
        || !Before(reading.state.changed, readFrom))
        return;
    QTimer::singleShot(0, application, [] { LastReading().reset(); });
    last = std::move(reading);
}

enum class Kind { File, Folder, Other };

// The entry's kind as the folder gives it; a link, or an entry of a file
// system that does not say, is looked up.
Kind KindOf(int folder, const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG: return Kind::File;
    case DT_DIR: return Kind::Folder;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return Kind::Other;
    }
    struct stat target;
    if (::fstatat(folder, entry.d_name, &target, 0) != 0)
        return Kind::Other;
    return S_ISREG(target.st_mode) ? Kind::File : S_ISDIR(target.st_mode) ? Kind::Folder : Kind::Other;
}

// A name's sort key: the name decoded and lowered as QString does it, its
// UTF-16 units each written as UTF-8 writes a character of that value, so
// that the keys' byte order is the order of the lowered QStrings. An ASCII
// name is lowered as it stands.
void AppendSortKey(QByteArray& keys, QByteArrayView name)
{
    if (std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; })) {
        for (const char c : name)
            keys += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        return;
    }
    for (const QChar unit : QString::fromUtf8(name).toLower()) {
        const char16_t u = unit.unicode();
        if (u < 0x80) {
            keys += char(u);
        } else if (u < 0x800) {
            keys += char(0xC0 | (u >> 6));
            keys += char(0x80 | (u & 0x3F));
        } else {
            keys += char(0xE0 | (u >> 12));
            keys += char(0x80 | ((u >> 6) & 0x3F));
            keys += char(0x80 | (u & 0x3F));
        }
    }
}

// An entry's name and key in the packed bytes of all of them, with the key's
// first bytes at hand: most comparisons end there.
struct Sortable {
    quint64 keyStart;
    qsizetype name;
    qsizetype key;
    int nameSize;
    int keySize;
};

// The first eight bytes of the key, the first the highest; a shorter key is
// padded with zeros, which no key holds.
quint64 KeyStart(QByteArrayView key)
{
    quint64 start = 0;
    for (qsizetype i = 0; i < 8; ++i)
        start = start << 8 | (i < key.size() ? uchar(key[i]) : 0);
    return start;
}

// The entries by key, then by the name's bytes, packed in that order.
PackedNames Sorted(std::vector<Sortable>& entries, const QByteArray& names, const QByteArray& keys)
{
    std::sort(entries.begin(), entries.end(), [&](const Sortable& a, const Sortable& b) {
        if (a.keyStart != b.keyStart)
            return a.keyStart < b.keyStart;
        const int byKey = QByteArrayView(keys.constData() + a.key, a.keySize)
                              .compare(QByteArrayView(keys.constData() + b.key, b.keySize));
        if (byKey != 0)
            return byKey < 0;
        return QByteArrayView(names.constData() + a.name, a.nameSize)
                   .compare(QByteArrayView(names.constData() + b.name, b.nameSize))
            < 0;
    });
    PackedNames sorted;
    qsizetype bytes = 0;
    for (const Sortable& entry : entries)
        bytes += entry.nameSize + 1;
    sorted.reserve(qsizetype(entries.size()), bytes);
    for (const Sortable& entry : entries)
        sorted.append(QByteArrayView(names.constData() + entry.name, entry.nameSize));
    return sorted;
}

FolderEntries Read(DIR* dir)
{
    QByteArray names, keys;
    std::vector<Sortable> files, folders;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const Kind kind = KindOf(fd, *entry);
        if (kind == Kind::Other)
            continue;
        const QByteArrayView name(entry->d_name);
        const qsizetype nameAt = names.size(), keyAt = keys.size();
        names.append(name);
        AppendSortKey(keys, name);
        const QByteArrayView key(keys.constData() + keyAt, keys.size() - keyAt);
        (kind == Kind::File ? files : folders)
            .push_back({KeyStart(key), nameAt, keyAt, int(name.size()), int(key.size())});
    }
    return {Sorted(files, names, keys), Sorted(folders, names, keys)};
}

} // namespace

void PackedNames::reserve(qsizetype names, qsizetype bytes)
{
    mStarts.reserve(names);
    mPacked.reserve(bytes);
}

void PackedNames::append(QByteArrayView name)
{
    mStarts.append(mPacked.size());
    mPacked.append(name);
    mPacked.append('\0');
}

FolderEntries FolderNames(const QByteArray& folder)
{
    struct stat found;
    if (::stat(folder.constData(), &found) != 0)
        return {};
    const FolderState state{found.st_dev, found.st_ino, found.st_mtim, found.st_ctim};
    const std::optional<Reading>& last = LastReading();
    if (last && last->folder == folder && last->state == state)
        return last->entries;
    timespec readFrom;
    ::clock_gettime(CLOCK_REALTIME_COARSE, &readFrom);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return {};
    FolderEntries entries = Read(dir);
    ::closedir(dir);
    Keep({folder, state, entries}, readFrom);
    return entries;
}

} // namespace forms
