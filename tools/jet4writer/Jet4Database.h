#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace jet4 {

// Column type codes as the table definition stores them.
enum class ColumnType : std::uint8_t {
    Integer = 0x03, // 2 bytes
    LongInteger = 0x04, // 4 bytes
    Text = 0x0A,
    Ole = 0x0B, // only ever null here
};

struct Column {
    std::u16string name;
    ColumnType type;
    std::uint16_t maxChars = 0; // Text only
};

// std::monostate is a null value.
using Value = std::variant<std::monostate, std::int32_t, std::u16string>;
using Row = std::vector<Value>;

struct Table {
    std::u16string name;
    std::vector<Column> columns;
    std::vector<Row> rows;
};

// The input is valid, but more than one file of this layout can hold.
class CapacityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A complete Jet 4 file holding the table, its rows in order, and the
// system catalog that names it. Values must match their column's type.
std::vector<std::uint8_t> buildDatabase(const Table& table);

} // namespace jet4
