#pragma once

// The page formats of a Jet 4 file, as documented by the MDB Tools project.
// Every number is little-endian; every page is 4096 bytes.

#include "Jet4Database.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jet4 {

inline constexpr std::size_t kPageSize = 4096;
using Page = std::array<std::uint8_t, kPageSize>;
using Bytes = std::vector<std::uint8_t>;

// How a table definition points at a row: page in the upper three bytes,
// row number on that page in the lowest.
std::uint32_t rowPointer(std::uint32_t page, std::uint8_t row);

// Page 0: the format version and the engine name, with the part that readers
// unmask with a fixed RC4 key. Its database key is zero, so no other page is
// encrypted.
Page databaseHeaderPage();

// A row as the data page stores it: column count, fixed-length values,
// variable-length values, their offsets, and the mask of non-null columns.
Bytes encodeRow(const std::vector<Column>& columns, const Row& row);

// Data pages owned by the table whose definition is on tableDefinitionPage,
// holding the rows in order, each page filled from its end.
std::vector<Page> dataPages(const std::vector<Bytes>& rows, std::uint32_t tableDefinitionPage);

// A usage map held inside its row: map type 0, the first page it covers, and
// one bit a page, of which the first markedPages are set.
Bytes inlineUsageMap(std::uint32_t firstPage, std::uint32_t markedPages);

struct TableDefinition {
    const std::vector<Column>& columns;
    std::uint32_t rowCount;
    bool isSystemTable;
    std::uint32_t ownedPagesMap; // row pointers to usage maps
    std::uint32_t freeSpaceMap;
};

// A table definition page without indexes.
Page tableDefinitionPage(const TableDefinition& definition);

} // namespace jet4
