/*
 * Builds the individual pages of a Jet 4 file, each kPageSize bytes, along with the little-endian
 * pieces that go on them. encodeRow turns one row into its stored bytes, dataPages packs such rows
 * onto data pages owned by a table definition, inlineUsageMap builds a usage map record, and
 * tableDefinitionPage writes a table's header, column blocks and column names. databaseHeaderPage
 * writes the engine name, version, code page and sort order, then passes 128 header bytes through
 * rc4::apply with kHeaderMaskKey. Every multi-byte number is written low byte first by put16 and
 * put32.
 */
#include "Jet4Pages.h"

#include "Rc4.h"

#include <algorithm>
#include <string_view>

namespace jet4 {

namespace {

// Low byte first, so 0x1234 is stored as 34 12.
void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value)
{
    put16(at, static_cast<std::uint16_t>(value));
    put16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

void append16(Bytes& out, std::uint16_t value)
{
    out.resize(out.size() + 2);
    put16(out.data() + out.size() - 2, value);
}

void append32(Bytes& out, std::uint32_t value)
{
    out.resize(out.size() + 4);
    put32(out.data() + out.size() - 4, value);
}

// Each UTF-16 code unit becomes two bytes, low byte first, so "Id" becomes 49 00 64 00.
void appendUcs2(Bytes& out, std::u16string_view text)
{
    for (const char16_t c : text)
        append16(out, static_cast<std::uint16_t>(c));
}

// Every page starts with its type and then 1; data and definition pages
// follow with their free space.
constexpr std::size_t kFreeSpaceOffset = 2;
constexpr std::uint8_t kHeaderPageType = 0x00;
constexpr std::uint8_t kDataPageType = 0x01;
constexpr std::uint8_t kTableDefinitionPageType = 0x02;

// Database header page.
constexpr std::size_t kEngineNameOffset = 0x04;
constexpr std::string_view kEngineName = "Standard Jet DB";
constexpr std::size_t kVersionOffset = 0x14;
constexpr std::uint8_t kVersionJet4 = 0x01;
constexpr std::size_t kMaskedOffset = 0x18;
constexpr std::size_t kMaskedLength = 128;
constexpr std::array<std::uint8_t, 4> kHeaderMaskKey{0xC7, 0xDA, 0x39, 0x6B};
constexpr std::size_t kCodePageOffset = 0x3C;
constexpr std::uint16_t kCodePageWestern = 1252;
constexpr std::size_t kSortOrderOffset = 0x6E;
constexpr std::uint16_t kSortOrderGeneral = 0x0409;

// Data page: type, 1, free space, table definition page, write stamp, row
// count, then one row offset each.
constexpr std::size_t kOwnerOffset = 4;
constexpr std::size_t kRowCountOffset = 12;
constexpr std::size_t kRowOffsetsStart = 14;

// Table definition page.
constexpr std::size_t kDefinitionLengthOffset = 8;
constexpr std::size_t kStructureTagOffset = 12;
constexpr std::size_t kTableRowCountOffset = 16;
constexpr std::size_t kTableTypeOffset = 40;
constexpr std::size_t kMaxColumnsOffset = 41;
constexpr std::size_t kVariableColumnsOffset = 43;
constexpr std::size_t kColumnCountOffset = 45;
constexpr std::size_t kOwnedPagesMapOffset = 55;
constexpr std::size_t kFreeSpaceMapOffset = 59;
constexpr std::uint32_t kStructureTag = 1625;
constexpr std::uint8_t kUserTable = 0x4E;
constexpr std::uint8_t kSystemTable = 0x53;
constexpr std::size_t kColumnsStart = 63;
constexpr std::uint8_t kFixedLengthFlag = 0x01;
constexpr std::uint8_t kUpdatableFlag = 0x02;
constexpr std::uint16_t kEndOfColumnUsageMaps = 0xFFFF;

// Inline usage map. Access gives its bitmap 64 bytes; readers take the
// length of the row, so a longer one lists more pages.
constexpr std::uint8_t kInlineMapType = 0x00;
constexpr std::size_t kSmallestMapBitmap = 64;

bool isFixedLength(ColumnType type) { return type == ColumnType::Integer || type == ColumnType::LongInteger; }

std::uint16_t storedLength(const Column& column)
{
    switch (column.type) {
    case ColumnType::Integer: return 2;
    case ColumnType::LongInteger: return 4;
    // Text stores two bytes per character, so a maxChars of 64 gives 128.
    case ColumnType::Text: return static_cast<std::uint16_t>(column.maxChars * 2);
    case ColumnType::Ole: return 0;
    }
    return 0;
}

bool isNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

void appendFixedValue(Bytes& out, const Column& column, const Value& value)
{
    // A null fixed value is written as zero, and only its null-mask bit tells it apart. A non-null
    // value must hold an int32, or std::get throws std::bad_variant_access.
    const auto number = isNull(value) ? 0 : std::get<std::int32_t>(value);
    if (column.type == ColumnType::Integer)
        append16(out, static_cast<std::uint16_t>(number));
    else
        append32(out, static_cast<std::uint32_t>(number));
}

void appendVariableValue(Bytes& out, const Column& column, const Value& value)
{
    // A null variable value writes no bytes, so its start offset equals the offset of whatever
    // follows it.
    if (isNull(value))
        return;
    if (column.type != ColumnType::Text)
        throw std::invalid_argument("only text columns take a variable-length value");
    appendUcs2(out, std::get<std::u16string>(value));
}

void appendNullMask(Bytes& out, const Row& row)
{
    const std::size_t start = out.size();
    // One bit per column, rounded up to whole bytes, so 9 columns take 2 bytes. A bit is set for
    // each non-null value, lowest bit first.
    out.resize(start + (row.size() + 7) / 8);
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!isNull(row[i]))
            out[start + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    }
}

class DataPageFiller {
public:
    explicit DataPageFiller(std::uint32_t owner)
    {
        page_[0] = kDataPageType;
        page_[1] = 1;
        put32(&page_[kOwnerOffset], owner);
        updateCounts();
    }

    // Rows grow down from the page end while the offset table grows up from byte 14. A row fits
    // only if the offset table, with this row's new entry, still ends at or below the lowest row
    // start.
    bool fits(const Bytes& row) const { return rowOffsetsEnd(rows_ + 1) + row.size() <= rowStart_; }

    void add(const Bytes& row)
    {
        rowStart_ -= row.size();
        std::copy(row.begin(), row.end(), page_.begin() + static_cast<std::ptrdiff_t>(rowStart_));
        // The new row's offset goes into the next slot of the table, so offsets are listed in the
        // order the rows were added.
        put16(&page_[rowOffsetsEnd(rows_)], static_cast<std::uint16_t>(rowStart_));
        ++rows_;
        updateCounts();
    }

    bool empty() const { return rows_ == 0; }
    const Page& page() const { return page_; }

private:
    static std::size_t rowOffsetsEnd(std::size_t rows) { return kRowOffsetsStart + 2 * rows; }

    void updateCounts()
    {
        put16(&page_[kRowCountOffset], static_cast<std::uint16_t>(rows_));
        // Free space is the gap between the offset table and the lowest row, so an empty page
        // reports kPageSize minus 14.
        put16(&page_[kFreeSpaceOffset], static_cast<std::uint16_t>(rowStart_ - rowOffsetsEnd(rows_)));
    }

    Page page_{};
    std::size_t rows_ = 0;
    std::size_t rowStart_ = kPageSize;
};

void appendColumnBlock(Bytes& out, const Column& column, std::uint16_t number, std::uint16_t variableIndex,
                       std::uint16_t fixedOffset)
{
    const bool fixed = isFixedLength(column.type);
    out.push_back(static_cast<std::uint8_t>(column.type));
    append32(out, kStructureTag);
    append16(out, number);
    // A fixed column gets 0 here, and a variable column gets its position among the variable
    // columns.
    append16(out, fixed ? 0 : variableIndex);
    append16(out, number); // column id, the same until a column is deleted
    append16(out, column.type == ColumnType::Text ? kSortOrderGeneral : 0);
    append16(out, 0); // sort order variant and version: General as Access 2000 knows it
    out.push_back(fixed ? kFixedLengthFlag | kUpdatableFlag : kUpdatableFlag);
    out.push_back(0); // no extended flags: text is plain, not compressed, UCS-2
    append32(out, 0); // unused
    // This is an offset within a row's fixed-value area, which encodeRow places after the 2-byte
    // column count.
    append16(out, fixed ? fixedOffset : 0);
    append16(out, storedLength(column));
}

void appendColumnBlocks(Bytes& out, const std::vector<Column>& columns)
{
    // For columns LongInteger, Text, Integer, Text, the fixed offsets are 0 and 4, and the two
    // Text columns get variable indexes 0 and 1.
    std::uint16_t variableIndex = 0;
    std::uint16_t fixedOffset = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        appendColumnBlock(out, columns[i], static_cast<std::uint16_t>(i), variableIndex, fixedOffset);
        if (isFixedLength(columns[i].type))
            fixedOffset = static_cast<std::uint16_t>(fixedOffset + storedLength(columns[i]));
        else
            ++variableIndex;
    }
}

void appendColumnNames(Bytes& out, const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        // Each name is preceded by its length in bytes, two per UTF-16 code unit.
        append16(out, static_cast<std::uint16_t>(column.name.size() * 2));
        appendUcs2(out, column.name);
    }
}

Bytes tableDefinitionHeader(const TableDefinition& definition)
{
    const auto columnCount = static_cast<std::uint16_t>(definition.columns.size());
    const auto variableCount = static_cast<std::uint16_t>(
        std::ranges::count_if(definition.columns, [](const Column& c) { return !isFixedLength(c.type); }));
    // The header starts as kColumnsStart zero bytes, so every field not set below stays zero.
    Bytes out(kColumnsStart);
    out[0] = kTableDefinitionPageType;
    out[1] = 1;
    put32(&out[kStructureTagOffset], kStructureTag);
    put32(&out[kTableRowCountOffset], definition.rowCount);
    out[kTableTypeOffset] = definition.isSystemTable ? kSystemTable : kUserTable;
    put16(&out[kMaxColumnsOffset], columnCount);
    put16(&out[kVariableColumnsOffset], variableCount);
    put16(&out[kColumnCountOffset], columnCount);
    put32(&out[kOwnedPagesMapOffset], definition.ownedPagesMap);
    put32(&out[kFreeSpaceMapOffset], definition.freeSpaceMap);
    return out; // no indexes: both index counts stay zero
}

} // namespace

// Puts the row index in the low byte and the page number above it, so row 3 of page 1 becomes
// 0x103.
std::uint32_t rowPointer(std::uint32_t page, std::uint8_t row) { return page << 8 | row; }

Page databaseHeaderPage()
{
    Page page{};
    page[0] = kHeaderPageType;
    page[1] = 1;
    std::ranges::copy(kEngineName, page.begin() + kEngineNameOffset);
    page[kVersionOffset] = kVersionJet4;
    put16(&page[kCodePageOffset], kCodePageWestern);
    put16(&page[kSortOrderOffset], kSortOrderGeneral);
    // The mask runs after the plain fields are written, so the code page at 0x3C and the sort
    // order at 0x6E, both inside the 128 bytes from 0x18, end up masked too.
    rc4::apply(kHeaderMaskKey, std::span(page).subspan(kMaskedOffset, kMaskedLength));
    return page;
}

Bytes encodeRow(const std::vector<Column>& columns, const Row& row)
{
    if (row.size() != columns.size())
        throw std::invalid_argument("a row needs one value per column");
    Bytes out;
    // The row is laid out as the column count, the fixed values in column order, the variable
    // values, then the end offset, the variable start offsets last first, the variable count, and
    // the null mask.
    append16(out, static_cast<std::uint16_t>(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (isFixedLength(columns[i].type))
            appendFixedValue(out, columns[i], row[i]);
    }
    std::vector<std::uint16_t> variableOffsets;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!isFixedLength(columns[i].type)) {
            variableOffsets.push_back(static_cast<std::uint16_t>(out.size()));
            appendVariableValue(out, columns[i], row[i]);
        }
    }
    if (!variableOffsets.empty()) {
        // Offsets count from the row's start. For one LongInteger and the Text "ab", the count is
        // at 0, the number at 2, and the text runs from 6 to 10, so 10, then 6, then the count 1
        // are written.
        append16(out, static_cast<std::uint16_t>(out.size())); // end of the variable data
        for (auto offset = variableOffsets.rbegin(); offset != variableOffsets.rend(); ++offset)
            append16(out, *offset);
        append16(out, static_cast<std::uint16_t>(variableOffsets.size()));
    }
    appendNullMask(out, row);
    return out;
}

std::vector<Page> dataPages(const std::vector<Bytes>& rows, std::uint32_t tableDefinitionPage)
{
    std::vector<Page> pages;
    DataPageFiller filler(tableDefinitionPage);
    for (const Bytes& row : rows) {
        // A full page is flushed and a new one is started. A row that does not fit even on an
        // empty page cannot be placed at all.
        if (!filler.fits(row)) {
            if (filler.empty())
                throw CapacityError("a row of " + std::to_string(row.size()) + " bytes does not fit on a page");
            pages.push_back(filler.page());
            filler = DataPageFiller(tableDefinitionPage);
        }
        filler.add(row);
    }
    // With no rows, no pages are returned, so an empty table owns no data pages.
    if (!filler.empty())
        pages.push_back(filler.page());
    return pages;
}

Bytes inlineUsageMap(std::uint32_t firstPage, std::uint32_t markedPages)
{
    Bytes out{kInlineMapType};
    append32(out, firstPage);
    const std::size_t bitmapStart = out.size();
    // The bitmap has at least 64 bytes and grows when more pages are marked, so 600 pages need 75
    // bytes. The first markedPages bits are set.
    out.resize(bitmapStart + std::max<std::size_t>(kSmallestMapBitmap, (markedPages + 7) / 8));
    for (std::uint32_t i = 0; i < markedPages; ++i)
        out[bitmapStart + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    return out;
}

Page tableDefinitionPage(const TableDefinition& definition)
{
    Bytes out = tableDefinitionHeader(definition);
    appendColumnBlocks(out, definition.columns);
    appendColumnNames(out, definition.columns);
    append16(out, kEndOfColumnUsageMaps);
    // The page's free space is given less 8, so it must not fall below that.
    if (out.size() + 8 > kPageSize)
        throw CapacityError("the table definition does not fit on one page");
    put32(&out[kDefinitionLengthOffset], static_cast<std::uint32_t>(out.size()));
    Page page{};
    std::ranges::copy(out, page.begin());
    // For a 200-byte definition, the free space written is kPageSize minus 208.
    put16(&page[kFreeSpaceOffset], static_cast<std::uint16_t>(kPageSize - out.size() - 8));
    return page;
}

} // namespace jet4
