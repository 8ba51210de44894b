#include "DatabaseFile.h"

#include "vb/RegularFile.h"

#include <QFile>

namespace ado {

namespace {

constexpr qint64 kVersionOffset = 0x14;
constexpr int kJet3 = 0;
constexpr qint64 kJet3PageSize = 2048;
constexpr qint64 kLaterPageSize = 4096;
// The header page, a usage page and the system catalog's definition page.
constexpr qint64 kLeastPages = 3;

constexpr char kTableDefinitionPage = 0x02;
constexpr int kUsedPagesMapOffset = 55; // in a Jet 4 table definition
constexpr int kRowCountOffset = 12; // in a Jet 4 data page
constexpr int kRowOffsetsStart = 14;
constexpr int kRowOffsetMask = 0x1FFF;
constexpr char kInlineMap = 0;

uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The bytes of row `row` of data page `page`, empty when there is none.
QByteArray PageRow(const QByteArray& file, uint32_t page, int row)
{
    const qsizetype base = qsizetype(page) * kLaterPageSize;
    if (base + kLaterPageSize > file.size())
        return {};
    const QByteArray data = file.mid(base, kLaterPageSize);
    const int rows = int(LittleEndian(data, kRowCountOffset, 2));
    if (row >= rows)
        return {};
    const auto start = LittleEndian(data, kRowOffsetsStart + 2 * row, 2) & kRowOffsetMask;
    const auto end = row == 0 ? kLaterPageSize
                              : LittleEndian(data, kRowOffsetsStart + 2 * (row - 1), 2) & kRowOffsetMask;
    return start < end ? data.mid(start, end - start) : QByteArray();
}

// The highest page an inline usage map marks as used, or -1.
qint64 LastMappedPage(const QByteArray& map)
{
    if (map.size() < 5 || map[0] != kInlineMap)
        return -1;
    const uint32_t first = LittleEndian(map, 1, 4);
    for (qsizetype byte = map.size() - 1; byte >= 5; --byte) {
        for (int bit = 7; bit >= 0; --bit) {
            if (map[byte] & (1 << bit))
                return first + (byte - 5) * 8 + bit;
        }
    }
    return -1;
}

// True when a table that lies in the file owns pages past its end: the file
// was cut at a page boundary, which the driver would read as a shorter table.
bool TablesReachPastTheEnd(const QByteArray& file)
{
    const qint64 pages = file.size() / kLaterPageSize;
    for (qint64 page = 1; page < pages; ++page) {
        const qsizetype base = page * kLaterPageSize;
        if (file[base] != kTableDefinitionPage)
            continue;
        const uint32_t map = LittleEndian(file, base + kUsedPagesMapOffset, 4);
        if (LastMappedPage(PageRow(file, map >> 8, map & 0xFF)) >= pages)
            return true;
    }
    return false;
}

bool HasAccessSignature(const QByteArray& header)
{
    return header.mid(4, 16) == QByteArray("Standard Jet DB\0", 16)
        || header.mid(4, 16) == QByteArray("Standard ACE DB\0", 16);
}

} // namespace

QString DatabaseFileProblem(const QString& path)
{
    QFile file;
    switch (vb::OpenRegularFile(file, path)) {
    case vb::FileOpening::Opened: break;
    case vb::FileOpening::Missing: return QStringLiteral("The file does not exist.");
    case vb::FileOpening::Folder: return QStringLiteral("The path names a folder, not a file.");
    case vb::FileOpening::NotAFile: return QStringLiteral("The file cannot be read: it is not a regular file.");
    case vb::FileOpening::Denied: return QStringLiteral("The file cannot be read: Permission denied.");
    case vb::FileOpening::Failed: return QStringLiteral("The file cannot be read.");
    }
    const qint64 size = file.size();
    if (size == 0)
        return QStringLiteral("The file is empty.");

    const QByteArray bytes = file.readAll();
    if (bytes.size() <= kVersionOffset || !HasAccessSignature(bytes))
        return QStringLiteral("The file is not an Access database.");

    const bool jet3 = bytes[kVersionOffset] == kJet3;
    const qint64 pageSize = jet3 ? kJet3PageSize : kLaterPageSize;
    if (size % pageSize != 0 || size < kLeastPages * pageSize || (!jet3 && TablesReachPastTheEnd(bytes)))
        return QStringLiteral("The file is truncated: %1 bytes is not the whole database.").arg(size);
    return {};
}

} // namespace ado
