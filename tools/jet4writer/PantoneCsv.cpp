/*
 * Turns CSV text into the tblPantoneConvTable table. The text is parsed into records, and the
 * first record must be exactly the four header fields. Each later record becomes one row: a UCS-2
 * name and three channel values in 0..255. Every failure, whether from the parser, the UTF-8
 * decoder or the checks here, surfaces as InputError carrying the line of the offending record,
 * and the first failure stops the conversion.
 */
#include "PantoneCsv.h"

#include "Csv.h"
#include "Ucs2.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace pantone {

InputError::InputError(std::size_t line, const std::string& message)
    : std::runtime_error(message)
    , line_(line)
{
}

namespace {

constexpr std::array<std::string_view, 4> kHeader{"PANTONENAM", "R", "G", "B"};
constexpr std::string_view kHeaderLine = "PANTONENAM,R,G,B";

std::vector<jet4::Column> columns()
{
    return {
        {u"PANTONENAM", jet4::ColumnType::Text, kNameChars},
        {u"R", jet4::ColumnType::LongInteger},
        {u"G", jet4::ColumnType::LongInteger},
        {u"B", jet4::ColumnType::LongInteger},
    };
}

bool isControlCharacter(char16_t c) { return c < 0x20 || c == 0x7F; }

std::u16string nameOf(const csv::Record& record)
{
    const std::string& text = record.fields[0];
    std::u16string name;
    try {
        name = ucs2::fromUtf8(text);
    } catch (const ucs2::EncodingError& error) {
        throw InputError(record.line, std::string("PANTONENAM: ") + error.what());
    }
    if (name.empty())
        throw InputError(record.line, "PANTONENAM is empty");
    // size() counts UTF-16 units, which equal characters here because fromUtf8 refuses anything
    // above U+FFFF.
    if (name.size() > kNameChars)
        throw InputError(record.line,
                         "PANTONENAM \"" + text + "\" is " + std::to_string(name.size())
                             + " characters long, the column holds at most " + std::to_string(kNameChars));
    if (std::ranges::any_of(name, isControlCharacter))
        throw InputError(record.line, "PANTONENAM holds a control character");
    return name;
}

std::int32_t channelOf(const csv::Record& record, std::size_t field)
{
    const std::string& text = record.fields[field];
    const std::string quoted = std::string(kHeader[field]) + " value \"" + text + "\"";
    const char* end = text.data() + text.size();
    int value = 0;
    // from_chars accepts no leading '+' or space, so "+5", " 5" and an empty field all count as
    // not whole numbers, while "-3" parses and then fails the range check.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end)
        throw InputError(record.line, quoted + " is not a whole number");
    // An overflowing value such as 99999999999 gives result_out_of_range with every digit
    // consumed, so it reaches this check rather than the one above.
    if (error == std::errc::result_out_of_range || value < 0 || value > 255)
        throw InputError(record.line, quoted + " is outside 0..255");
    return value;
}

jet4::Row rowOf(const csv::Record& record)
{
    // The count is checked before nameOf and channelOf read fields 0 to 3.
    if (record.fields.size() != kHeader.size())
        throw InputError(record.line,
                         "expected 4 fields (" + std::string(kHeaderLine) + "), found "
                             + std::to_string(record.fields.size()));
    return {nameOf(record), channelOf(record, 1), channelOf(record, 2), channelOf(record, 3)};
}

void checkHeader(const std::vector<csv::Record>& records)
{
    // The header must match these four fields exactly, case and order included; an empty input
    // also fails here.
    const bool matches = !records.empty() && std::ranges::equal(records.front().fields, kHeader);
    if (!matches)
        throw InputError(1, "expected the header line " + std::string(kHeaderLine));
}

std::vector<csv::Record> recordsOf(std::string_view csvText)
{
    try {
        return csv::parse(csvText);
    } catch (const csv::ParseError& error) {
        throw InputError(error.line(), error.what());
    }
}

} // namespace

jet4::Table tableFromCsv(std::string_view csvText)
{
    const std::vector<csv::Record> records = recordsOf(csvText);
    checkHeader(records);
    jet4::Table table{u"tblPantoneConvTable", columns(), {}};
    // checkHeader has ensured at least one record, so size() - 1 cannot wrap; a header alone
    // yields a table with no rows.
    table.rows.reserve(records.size() - 1);
    for (auto record = records.begin() + 1; record != records.end(); ++record)
        table.rows.push_back(rowOf(*record));
    return table;
}

} // namespace pantone
