#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

struct Record {
    std::size_t line; // where the record starts, counting from 1
    std::vector<std::string> fields;
};

class ParseError : public std::runtime_error {
public:
    ParseError(std::size_t line, const std::string& message);
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// RFC 4180: fields are separated by commas and records by CRLF or LF. A field
// holding a comma, a double quote or a line break is enclosed in double quotes,
// and a double quote inside it is doubled. A leading UTF-8 byte order mark and
// a line break after the last record are allowed.
std::vector<Record> parse(std::string_view text);

} // namespace csv
