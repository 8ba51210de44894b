#pragma once

// The colour table of a Jet file as each independent reader returns it.

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tools_test {

struct ColourRow {
    std::string name; // UTF-8
    int r;
    int g;
    int b;

    bool operator==(const ColourRow&) const = default;
};

void PrintTo(const ColourRow& row, std::ostream* out);

// Rows of CSV text whose header is PANTONENAM,R,G,B.
std::vector<ColourRow> colourRowsFromCsv(std::string_view csvText);

std::vector<ColourRow> readWithMdbExport(const std::filesystem::path& database);
std::vector<ColourRow> readWithOdbc(const std::filesystem::path& database);
std::vector<ColourRow> readWithMdbReader(const std::filesystem::path& database);

// name,type,size for each column, as mdb-reader describes them.
std::string columnsWithMdbReader(const std::filesystem::path& database);

} // namespace tools_test
