/*
 * Lays out a complete one-table Jet 4 file as a fixed sequence of pages: header, usage map,
 * catalog definition, table definition, then the catalog's data pages and the table's data pages.
 * buildDatabase encodes the rows of a one-row MSysObjects catalog and of the table into data pages
 * first, because the usage map needs to know how many pages each owns and where the table's first
 * data page falls. Each definition page points at two rows of the usage map page, one listing its
 * owned pages and one its free-space pages, which mark none. The pages are then joined into one
 * byte vector.
 */
#include "Jet4Database.h"

#include "Jet4Pages.h"

#include <string>

namespace jet4 {

namespace {

// The file, page by page. Readers find the catalog's definition on page 2.
constexpr std::uint32_t kUsageMapPage = 1;
constexpr std::uint32_t kCatalogDefinitionPage = 2;
constexpr std::uint32_t kTableDefinitionPage = 3;
constexpr std::uint32_t kFirstCatalogDataPage = 4;

// Rows of the usage map page. Row 0 is the file's map of free pages, of
// which there are none.
enum UsageMapRow : std::uint8_t {
    kFreePagesOfFile,
    kCatalogOwnedPages,
    kCatalogFreeSpace,
    kTableOwnedPages,
    kTableFreeSpace,
};

constexpr std::int32_t kObjectTypeTable = 1;
constexpr std::int32_t kNoObjectFlags = 0;

// MSysObjects with the columns that readers look up: the table's name, its
// definition page as Id, its object type and flags, and its properties,
// which are null.
Table catalogFor(const Table& table)
{
    // The single catalog row gives the table's Id as kTableDefinitionPage, so readers find the
    // user table's definition on page 3.
    return Table{
        u"MSysObjects",
        {
            {u"Id", ColumnType::LongInteger},
            {u"Name", ColumnType::Text, 64},
            {u"Type", ColumnType::Integer},
            {u"Flags", ColumnType::LongInteger},
            {u"LvProp", ColumnType::Ole},
        },
        {
            {static_cast<std::int32_t>(kTableDefinitionPage), table.name, kObjectTypeTable, kNoObjectFlags,
             std::monostate{}},
        },
    };
}

std::vector<Page> dataPagesOf(const Table& table, std::uint32_t definitionPage)
{
    std::vector<Bytes> rows;
    rows.reserve(table.rows.size());
    for (const Row& row : table.rows)
        rows.push_back(encodeRow(table.columns, row));
    return dataPages(rows, definitionPage);
}

std::uint32_t pageCount(const std::vector<Page>& pages) { return static_cast<std::uint32_t>(pages.size()); }

Page usageMapPage(std::uint32_t catalogPages, std::uint32_t firstTablePage, std::uint32_t tablePages)
{
    // The order here must match UsageMapRow, because definition pages name these maps by row
    // index. Each free-space map starts at the same page as its owned-pages map but marks no
    // pages.
    const std::vector<Bytes> maps{
        inlineUsageMap(0, 0),
        inlineUsageMap(kFirstCatalogDataPage, catalogPages),
        inlineUsageMap(kFirstCatalogDataPage, 0),
        inlineUsageMap(firstTablePage, tablePages),
        inlineUsageMap(firstTablePage, 0),
    };
    // The maps are packed as rows onto data pages. A large table's owned-pages bitmap grows beyond
    // 64 bytes, and if the five rows no longer fit on one page, the result is rejected.
    const std::vector<Page> pages = dataPages(maps, 0);
    if (pages.size() != 1)
        throw CapacityError("the table needs " + std::to_string(tablePages)
                            + " data pages, more than one usage map page can list");
    return pages.front();
}

Page definitionPage(const Table& table, bool isSystemTable, UsageMapRow ownedPages, UsageMapRow freeSpace)
{
    return tableDefinitionPage({
        table.columns,
        static_cast<std::uint32_t>(table.rows.size()),
        isSystemTable,
        rowPointer(kUsageMapPage, ownedPages),
        rowPointer(kUsageMapPage, freeSpace),
    });
}

} // namespace

std::vector<std::uint8_t> buildDatabase(const Table& table)
{
    const Table catalog = catalogFor(table);
    const std::vector<Page> catalogPages = dataPagesOf(catalog, kCatalogDefinitionPage);
    const std::vector<Page> tablePages = dataPagesOf(table, kTableDefinitionPage);
    // Catalog data starts at page 4, so with one catalog data page the table's data starts at page
    // 5.
    const std::uint32_t firstTablePage = kFirstCatalogDataPage + pageCount(catalogPages);

    std::vector<Page> pages{
        databaseHeaderPage(),
        usageMapPage(pageCount(catalogPages), firstTablePage, pageCount(tablePages)),
        definitionPage(catalog, true, kCatalogOwnedPages, kCatalogFreeSpace),
        definitionPage(table, false, kTableOwnedPages, kTableFreeSpace),
    };
    pages.insert(pages.end(), catalogPages.begin(), catalogPages.end());
    pages.insert(pages.end(), tablePages.begin(), tablePages.end());

    std::vector<std::uint8_t> file;
    file.reserve(pages.size() * kPageSize);
    for (const Page& page : pages)
        file.insert(file.end(), page.begin(), page.end());
    return file;
}

} // namespace jet4
