// jet4writer's output read back through three independent readers: the
// mdbtools utilities, the MDBTools ODBC driver and the npm package mdb-reader.

#include "ColourReaders.h"
#include "Command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kWriter = JET4WRITER;
const fs::path kPantoneCsv = PANTONE_CSV;
const fs::path kPantoneDatabase = PANTONE_DB;
const fs::path kEdgeCasesCsv = EDGE_CASES_CSV;

// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    // The process id and the test name keep the folders of parallel processes and of parameterised
    // instances apart. Leftovers from an earlier run with the same name are removed first.
    ScratchFolder()
        : path_(fs::temp_directory_path() / ("tst_jet4writer-" + std::to_string(getpid()) + "-" + testName()))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Runs when the owning test or fixture ends, so the folder goes even after a failed
    // expectation.
    ~ScratchFolder() { fs::remove_all(path_); }

    fs::path operator/(const std::string& name) const { return path_ / name; }

    std::vector<fs::path> entries() const { return {fs::directory_iterator(path_), fs::directory_iterator()}; }

private:
    // Must run inside a test, because current_test_info() is null outside one. Parameterised names
    // such as Readers/RoundTrip.SingleRow/Odbc contain '/', which is replaced so the name stays a
    // single path component.
    static std::string testName()
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        std::ranges::replace(name, '/', '-');
        return name;
    }

    fs::path path_;
};

std::string readFile(const fs::path& path)
{
    std::ostringstream content;
    // A file that cannot be opened yields an empty string instead of an error.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

// Binary mode keeps csvOf's CRLF endings byte for byte.
void writeFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

CommandResult writeDatabase(const fs::path& csv, const fs::path& database)
{
    return run({kWriter.string(), csv.string(), database.string()});
}

// Unlike the committed files, every name is quoted and lines end in CRLF.
std::string csvOf(const std::vector<ColourRow>& rows)
{
    std::string text = "PANTONENAM,R,G,B\r\n";
    for (const ColourRow& row : rows) {
        std::string name;
        for (const char c : row.name)
            name += c == '"' ? "\"\"" : std::string(1, c);
        text += '"' + name + "\"," + std::to_string(row.r) + ',' + std::to_string(row.g) + ',' + std::to_string(row.b)
            + "\r\n";
    }
    return text;
}

// Reports the first row that differs rather than two thousand rows.
testing::AssertionResult sameRows(const std::vector<ColourRow>& actual, const std::vector<ColourRow>& expected)
{
    // Compares the common prefix first, so a wrong row is reported before a count mismatch. Row
    // numbers are 1-based.
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            return testing::AssertionFailure() << "row " << i + 1 << " reads " << testing::PrintToString(actual[i])
                                               << ", expected " << testing::PrintToString(expected[i]);
    }
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " rows read, expected " << expected.size();
    return testing::AssertionSuccess();
}

struct Reader {
    const char* name;
    std::vector<ColourRow> (*read)(const fs::path& database);
};

// Lets gtest print a Reader parameter by its name.
void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

// Each parameterised suite instantiated over this table runs once per reader.
const Reader kReaders[] = {
    {"MdbExport", readWithMdbExport},
    {"Odbc", readWithOdbc},
    {"MdbReader", readWithMdbReader},
};

// Supplies the suffix of each instance's name, for example RoundTrip.SingleRow/MdbExport.
std::string readerName(const testing::TestParamInfo<Reader>& info) { return info.param.name; }

// The database the build writes beside the program.
class BuiltPantoneDatabase : public testing::TestWithParam<Reader> { };

TEST_P(BuiltPantoneDatabase, HoldsEveryCsvRowInOrder)
{
    const std::vector<ColourRow> expected = colourRowsFromCsv(readFile(kPantoneCsv));
    EXPECT_TRUE(sameRows(GetParam().read(kPantoneDatabase), expected));
}

INSTANTIATE_TEST_SUITE_P(Readers, BuiltPantoneDatabase, testing::ValuesIn(kReaders), readerName);

TEST(BuiltPantoneDatabaseDefinition, ListsTheColourTableAsTheOnlyTable)
{
    // Exact equality means the colour table must be the only table mdb-tables lists.
    EXPECT_EQ(run({"mdb-tables", "-1", kPantoneDatabase.string()}).out, "tblPantoneConvTable\n");
}

TEST(BuiltPantoneDatabaseDefinition, DeclaresATextNameAndLongIntegerChannels)
{
    const CommandResult schema = run({"mdb-schema", kPantoneDatabase.string()});
    ASSERT_EQ(schema.exitCode, 0) << schema.err;
    // HasSubstr ignores the rest of mdb-schema's output, but the tabs, spaces and newlines inside
    // this text must match exactly.
    EXPECT_THAT(schema.out,
                HasSubstr("CREATE TABLE [tblPantoneConvTable]\n"
                          " (\n"
                          "\t[PANTONENAM]\t\t\tText (50), \n"
                          "\t[R]\t\t\tLong Integer, \n"
                          "\t[G]\t\t\tLong Integer, \n"
                          "\t[B]\t\t\tLong Integer\n"
                          ");"));
}

TEST(BuiltPantoneDatabaseDefinition, MdbReaderSeesTheSameColumns)
{
    // The text column's 100 is twice the 50 characters of Text (50).
    EXPECT_EQ(columnsWithMdbReader(kPantoneDatabase),
              "PANTONENAM,text,100\n"
              "R,long,4\n"
              "G,long,4\n"
              "B,long,4\n");
}

TEST(BuiltPantoneDatabaseDefinition, CountsTheRowsOfTheCsv)
{
    const std::size_t csvRows = colourRowsFromCsv(readFile(kPantoneCsv)).size();
    EXPECT_EQ(run({"mdb-count", kPantoneDatabase.string(), "tblPantoneConvTable"}).out, std::to_string(csvRows) + "\n");
}

// What tests/tools/fixtures/edge-cases.csv holds.
const std::vector<ColourRow> kEdgeCaseRows{
    {"Baby's Breath 11-0202 TCX", 233, 226, 209},
    {"Red, Deep 19-1663 TCX", 255, 0, 0},
    {"The \"Quoted\" Blue 19-4052 TCX", 0, 0, 255},
    {"Longest Name That The Column Can Hold: 17-1464 TCX", 0, 255, 0},
    {"Caf\u00e9 Cr\u00e8me 13-1012 TCX", 0, 0, 0},
    {"Needlessly Quoted 12-0000 TCX", 255, 255, 255},
    {"A", 1, 2, 3},
};

// A thousand rows of at least 25 bytes each fill several 4096-byte pages;
// the names vary in length so that rows differ in size.
std::vector<ColourRow> rowsOverSeveralPages()
{
    std::vector<ColourRow> rows;
    for (int i = 0; i < 1000; ++i) {
        std::string name = "Row " + std::to_string(i) + " ";
        name.resize(10 + i % 41, '-');
        // Names run from 10 to 50 characters (10 + i % 41) and stay within the column. For
        // example, i = 300 gives a 24-character name and the colour 44, 92, 211.
        rows.push_back({name, i % 256, i * 37 % 256, 255 - i % 256});
    }
    return rows;
}

class RoundTrip : public testing::TestWithParam<Reader> {
protected:
    std::vector<ColourRow> writeAndReadBack(const fs::path& csv)
    {
        const fs::path database = folder / "out.mdb";
        const CommandResult written = writeDatabase(csv, database);
        // EXPECT rather than ASSERT, since ASSERT cannot return from a function that returns a
        // value; the reader still runs on whatever was written.
        EXPECT_EQ(written.exitCode, 0) << written.err;
        return GetParam().read(database);
    }

    std::vector<ColourRow> writeAndReadBack(const std::vector<ColourRow>& rows)
    {
        writeFile(folder / "in.csv", csvOf(rows));
        return writeAndReadBack(folder / "in.csv");
    }

    ScratchFolder folder;
};

TEST_P(RoundTrip, EdgeCaseFixture) { EXPECT_TRUE(sameRows(writeAndReadBack(kEdgeCasesCsv), kEdgeCaseRows)); }

TEST_P(RoundTrip, SingleRow)
{
    const std::vector<ColourRow> rows{{"Lone 15-0000 TCX", 0, 128, 255}};
    EXPECT_TRUE(sameRows(writeAndReadBack(rows), rows));
}

TEST_P(RoundTrip, RowsOverSeveralDataPages)
{
    const std::vector<ColourRow> rows = rowsOverSeveralPages();
    EXPECT_TRUE(sameRows(writeAndReadBack(rows), rows));
}

INSTANTIATE_TEST_SUITE_P(Readers, RoundTrip, testing::ValuesIn(kReaders), readerName);

std::string afterOneGoodRow(const std::string& line)
{
    return "PANTONENAM,R,G,B\nSnow White 11-0602 TCX,242,240,235\n" + line + "\n";
}

struct Refusal {
    const char* name;
    std::string csv;
    int line;
    std::string message;
};

const Refusal kRefusals[] = {
    {"NameLongerThanTheColumn", afterOneGoodRow("Longest Name That The Column Can Hold: 17-1464 TCX!,1,2,3"), 3,
     "PANTONENAM \"Longest Name That The Column Can Hold: 17-1464 TCX!\" is 51 characters long, "
     "the column holds at most 50"},
    {"EmptyName", afterOneGoodRow(",1,2,3"), 3, "PANTONENAM is empty"},
    {"NameNotUtf8", afterOneGoodRow("Caf\xE9 13-1012 TCX,1,2,3"), 3, "PANTONENAM: text is not valid UTF-8"},
    {"NameAboveUcs2", afterOneGoodRow("Grinning \xF0\x9F\x98\x80,1,2,3"), 3,
     "PANTONENAM: text holds a character above U+FFFF, which UCS-2 cannot store"},
    {"NameWithALineBreak", afterOneGoodRow("\"Two\nLines 11-0000 TCX\",1,2,3"), 3,
     "PANTONENAM holds a control character"},
    {"ValueAbove255", afterOneGoodRow("Fiery Red 18-1664 TCX,256,0,0"), 3, "R value \"256\" is outside 0..255"},
    {"NegativeValue", afterOneGoodRow("Fiery Red 18-1664 TCX,0,-1,0"), 3, "G value \"-1\" is outside 0..255"},
    {"ValueNotANumber", afterOneGoodRow("Fiery Red 18-1664 TCX,0,0,abc"), 3, "B value \"abc\" is not a whole number"},
    {"ValueMissing", afterOneGoodRow("Fiery Red 18-1664 TCX,,0,0"), 3, "R value \"\" is not a whole number"},
    {"FieldMissing", afterOneGoodRow("Fiery Red 18-1664 TCX,1,2"), 3, "expected 4 fields (PANTONENAM,R,G,B), found 3"},
    {"QuoteNotClosed", afterOneGoodRow("\"Fiery Red 18-1664 TCX,1,2,3"), 3, "quoted field is not closed"},
    {"TextAfterClosingQuote", afterOneGoodRow("\"Fiery\" Red 18-1664 TCX,1,2,3"), 3,
     "text after the closing double quote of a field"},
    {"QuoteInsideUnquotedField", afterOneGoodRow("Fiery \"Red\" 18-1664 TCX,1,2,3"), 3,
     "double quote inside a field that does not start with one"},
    {"HeaderMissing", "Snow White 11-0602 TCX,242,240,235\n", 1, "expected the header line PANTONENAM,R,G,B"},
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

std::string refusalName(const testing::TestParamInfo<Refusal>& info) { return info.param.name; }

class RefusedInput : public testing::TestWithParam<Refusal> {
protected:
    ScratchFolder folder;
};

TEST_P(RefusedInput, NamesTheLineAndWritesNothing)
{
    const fs::path csv = folder / "in.csv";
    writeFile(csv, GetParam().csv);

    const CommandResult result = writeDatabase(csv, folder / "out.mdb");

    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(result.err,
                HasSubstr(csv.string() + ":" + std::to_string(GetParam().line) + ": " + GetParam().message));
    // The scratch folder must hold only the input CSV afterwards; with a single entry, the
    // unordered directory listing cannot cause a false failure.
    EXPECT_EQ(folder.entries(), std::vector<fs::path>{csv}) << "neither a database nor a temporary file";
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedInput, testing::ValuesIn(kRefusals), refusalName);

TEST(RefusedInputOverAnOldDatabase, LeavesTheOldDatabaseAsItWas)
{
    ScratchFolder folder;
    const fs::path database = folder / "out.mdb";
    // ASSERT stops the test when the first write fails, since the later comparison would then be
    // meaningless.
    ASSERT_EQ(writeDatabase(kEdgeCasesCsv, database).exitCode, 0);
    const std::string before = readFile(database);
    writeFile(folder / "bad.csv", afterOneGoodRow("Fiery Red 18-1664 TCX,256,0,0"));

    EXPECT_NE(writeDatabase(folder / "bad.csv", database).exitCode, 0);

    // The refused input, R = 256, must leave every byte of the earlier database unchanged.
    EXPECT_EQ(readFile(database), before);
}

} // namespace
} // namespace tools_test
