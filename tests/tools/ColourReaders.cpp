/*
 * Reads the colour table tblPantoneConvTable of a Jet file in three independent ways, each giving
 * a list of ColourRow values that can be compared: mdb-export's CSV, the MDBTools ODBC driver, and
 * a node script that uses mdb-reader. Both command routes go through outputOf, which throws on a
 * nonzero exit, and then colourRowsFromCsv, which demands the header PANTONENAM,R,G,B and exactly
 * four fields per row. The ODBC route nests environment, connection and statement handles, each
 * owned by an OdbcHandle, and checks the column names before fetching. Every failure is thrown as
 * std::runtime_error.
 */
#include "ColourReaders.h"

#include "Command.h"
#include "Csv.h"

#include <sql.h>
#include <sqlext.h>

#include <array>
#include <stdexcept>

namespace tools_test {

namespace {

const std::string kTable = "tblPantoneConvTable";
const std::vector<std::string> kColumnNames{"PANTONENAM", "R", "G", "B"};
const std::filesystem::path kMdbReaderDir = MDB_READER_DIR;

std::string outputOf(const std::vector<std::string>& argv)
{
    // run gives -1 for a child killed by a signal, so that case throws here too, with the captured
    // standard error in the message.
    const CommandResult result = run(argv);
    if (result.exitCode != 0)
        throw std::runtime_error(argv[0] + " failed (" + std::to_string(result.exitCode) + "): " + result.err);
    return result.out;
}

ColourRow colourRowOf(const csv::Record& record)
{
    if (record.fields.size() != 4)
        throw std::runtime_error("line " + std::to_string(record.line) + " does not have 4 fields");
    // std::stoi throws on a field with no leading number, such as an empty one; "12abc" still
    // reads as 12.
    return {record.fields[0], std::stoi(record.fields[1]), std::stoi(record.fields[2]), std::stoi(record.fields[3])};
}

// Owns one ODBC handle and reports a failed call with the driver's words.
class OdbcHandle {
public:
    // type_ is kept so that the destructor and diagnostics pass the same handle type that
    // allocated the handle.
    OdbcHandle(SQLSMALLINT type, SQLHANDLE parent)
        : type_(type)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_)))
            throw std::runtime_error("cannot allocate an ODBC handle");
    }
    ~OdbcHandle() { SQLFreeHandle(type_, handle_); }
    // Copying is forbidden so that each handle is freed exactly once.
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    SQLHANDLE get() const { return handle_; }

    void check(SQLRETURN result, const std::string& call) const
    {
        if (!SQL_SUCCEEDED(result))
            throw std::runtime_error(call + " failed: " + diagnostics());
    }

private:
    // Walks the diagnostic records from 1 upward until SQLGetDiagRec stops returning SQL_SUCCESS,
    // joining each message with "; ". If there are no records, the result is empty. state holds
    // the five-character SQLSTATE plus its terminator.
    std::string diagnostics() const
    {
        std::string text;
        std::array<SQLCHAR, 6> state{};
        std::array<SQLCHAR, 512> message{};
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        for (SQLSMALLINT i = 1;
             SQLGetDiagRec(type_, handle_, i, state.data(), &nativeError, message.data(), message.size(), &length)
             == SQL_SUCCESS;
             ++i)
            text += std::string(reinterpret_cast<const char*>(message.data())) + "; ";
        return text;
    }

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

void checkColumnNames(const OdbcHandle& statement)
{
    SQLSMALLINT count = 0;
    statement.check(SQLNumResultCols(statement.get(), &count), "SQLNumResultCols");
    std::vector<std::string> names;
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
        std::array<SQLCHAR, 128> name{};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        statement.check(
            SQLDescribeCol(statement.get(), i, name.data(), name.size(), &nameLength, &type, &size, &digits, &nullable),
            "SQLDescribeCol");
        names.emplace_back(reinterpret_cast<const char*>(name.data()));
    }
    // The comparison is ordered, so reordered, extra or missing columns all throw.
    if (names != kColumnNames)
        throw std::runtime_error("SELECT * returned other columns than PANTONENAM, R, G, B");
}

std::string textColumn(const OdbcHandle& statement, SQLUSMALLINT column)
{
    std::array<char, 512> buffer{};
    SQLLEN indicator = 0;
    statement.check(SQLGetData(statement.get(), column, SQL_C_CHAR, buffer.data(), buffer.size(), &indicator),
                    "SQLGetData");
    if (indicator == SQL_NULL_DATA)
        throw std::runtime_error("a name is null");
    // The driver null-terminates the text, and buffer starts zeroed.
    return buffer.data();
}

int integerColumn(const OdbcHandle& statement, SQLUSMALLINT column)
{
    SQLINTEGER value = 0;
    SQLLEN indicator = 0;
    // For a fixed-size C type such as SQL_C_SLONG, ODBC ignores the buffer length, so 0 is enough.
    statement.check(SQLGetData(statement.get(), column, SQL_C_SLONG, &value, 0, &indicator), "SQLGetData");
    if (indicator == SQL_NULL_DATA)
        throw std::runtime_error("a colour value is null");
    return value;
}

std::vector<ColourRow> fetchAll(const OdbcHandle& statement)
{
    std::vector<ColourRow> rows;
    SQLRETURN result;
    // SQLGetData is called for columns 1 to 4 in rising order. This order holds because the
    // elements of a braced list are evaluated left to right.
    while (SQL_SUCCEEDED(result = SQLFetch(statement.get()))) {
        rows.push_back({textColumn(statement, 1), integerColumn(statement, 2), integerColumn(statement, 3),
                        integerColumn(statement, 4)});
    }
    // SQL_NO_DATA is the normal end of the rows; any other failing result is reported with its
    // diagnostics.
    if (result != SQL_NO_DATA)
        statement.check(result, "SQLFetch");
    return rows;
}

std::string dumpWithMdbReader(const std::string& mode, const std::filesystem::path& database)
{
    // Checking for node_modules first turns a missing install into a clear message rather than a
    // node failure.
    if (!std::filesystem::exists(kMdbReaderDir / "node_modules"))
        throw std::runtime_error("mdb-reader is not installed: run scripts/install-test-node.sh");
    return outputOf({"node", (kMdbReaderDir / "dump-table.mjs").string(), mode, database.string(), kTable});
}

} // namespace

void PrintTo(const ColourRow& row, std::ostream* out)
{
    *out << '{' << row.name << ", " << row.r << ", " << row.g << ", " << row.b << '}';
}

std::vector<ColourRow> colourRowsFromCsv(std::string_view csvText)
{
    const std::vector<csv::Record> records = csv::parse(csvText);
    // Empty input throws. A header alone gives an empty list.
    if (records.empty() || records.front().fields != kColumnNames)
        throw std::runtime_error("the CSV does not start with the header PANTONENAM,R,G,B");
    std::vector<ColourRow> rows;
    for (auto record = records.begin() + 1; record != records.end(); ++record)
        rows.push_back(colourRowOf(*record));
    return rows;
}

std::vector<ColourRow> readWithMdbExport(const std::filesystem::path& database)
{
    return colourRowsFromCsv(outputOf({"mdb-export", database.string(), kTable}));
}

std::vector<ColourRow> readWithOdbc(const std::filesystem::path& database)
{
    OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    // The ODBC 3 version must be set on the environment before any connection handle is allocated
    // from it.
    environment.check(
        SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
        "SQLSetEnvAttr");
    // Handles are destroyed in reverse order of declaration, so the connection is freed before its
    // environment.
    OdbcHandle connection(SQL_HANDLE_DBC, environment.get());
    std::string connect = "Driver=MDBTools;DBQ=" + database.string();
    connection.check(SQLDriverConnect(connection.get(), nullptr, reinterpret_cast<SQLCHAR*>(connect.data()), SQL_NTS,
                                      nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
                     "SQLDriverConnect");
    std::vector<ColourRow> rows;
    {
        OdbcHandle statement(SQL_HANDLE_STMT, connection.get());
        std::string query = "SELECT * FROM " + kTable;
        statement.check(SQLExecDirect(statement.get(), reinterpret_cast<SQLCHAR*>(query.data()), SQL_NTS),
                        "SQLExecDirect");
        checkColumnNames(statement);
        rows = fetchAll(statement);
    }
    SQLDisconnect(connection.get());
    return rows;
}

std::vector<ColourRow> readWithMdbReader(const std::filesystem::path& database)
{
    return colourRowsFromCsv(dumpWithMdbReader("rows", database));
}

std::string columnsWithMdbReader(const std::filesystem::path& database)
{
    return dumpWithMdbReader("columns", database);
}

} // namespace tools_test
