// The database reader: a process of its own that connects through the ODBC
// driver manager, runs the queries it is sent and sends their rows back (see
// ReaderWire.h), so that a driver that crashes or hangs on a damaged file
// takes only this process with it. It talks on file descriptor 3 alone; what
// a driver prints goes where its standard output and error go, and what it
// prints on its standard error while it reads rows is also sent with them.

#include "ReaderWire.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using ado::wire::PutInt;
using ado::wire::PutText;

// Sends what has been put so far; a program that went away ends the reader.
void Send(std::string& out)
{
    size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = write(ado::wire::kSocket, out.data() + sent, out.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(1);
        sent += size_t(n);
    }
    out.clear();
}

void SendSoon(std::string& out)
{
    if (out.size() >= 64 * 1024)
        Send(out);
}

std::string ReadRequest()
{
    std::string request;
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(ado::wire::kSocket, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            _exit(1);
        if (n == 0)
            return request;
        request.append(chunk, size_t(n));
    }
}

// What the driver prints on its standard error. MDBTools tells of a data
// page it cannot follow only there, and returns the rows of the others
// without failing. The reader's standard error becomes a pipe that never
// blocks the driver: what it takes is passed on to where it went before, and
// the start of it kept for the reply.
class DriverReports {
public:
    DriverReports()
    {
        // Without a standard error, the pipe's ends could take its number.
        int ends[2];
        if (fcntl(STDERR_FILENO, F_GETFD) < 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            return; // the driver prints where it did, unread
        mForward = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        fcntl(ends[1], F_SETPIPE_SZ, 1 << 20);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        mPipe = ends[0];
    }

    // Reads what is waiting, so that the pipe does not fill.
    void Collect()
    {
        if (mPipe < 0)
            return;
        char chunk[4096];
        for (;;) {
            const ssize_t n = read(mPipe, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            Forward(chunk, size_t(n));
            mKept.append(chunk, std::min(size_t(n), kKept - std::min(kKept, mKept.size())));
        }
    }

    // What was printed since the last Take, as far as it was kept.
    std::string Take()
    {
        Collect();
        return std::exchange(mKept, {});
    }

private:
    static constexpr size_t kKept = 4096;

    void Forward(const char* bytes, size_t size)
    {
        while (mForward >= 0 && size > 0) {
            const ssize_t n = write(mForward, bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            bytes += n;
            size -= size_t(n);
        }
    }

    int mPipe = -1;
    int mForward = -1;
    std::string mKept;
};

std::string Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    std::string messages;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, record, state, &nativeError, text, sizeof text, &length)))
            break;
        std::string_view message(reinterpret_cast<const char*>(text));
        while (!message.empty() && isspace(uint8_t(message.front())))
            message.remove_prefix(1);
        while (!message.empty() && isspace(uint8_t(message.back())))
            message.remove_suffix(1);
        if (!messages.empty())
            messages += ' ';
        messages += message;
    }
    return messages;
}

struct Statement {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    ~Statement()
    {
        if (handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
};

// A value's text: null, or every piece SQLGetData gives.
enum class Value { Null, Text, Failed };
Value ReadColumn(SQLHSTMT statement, SQLUSMALLINT column, std::string& text)
{
    text.clear();
    char chunk[512];
    SQLLEN indicator = 0;
    for (;;) {
        const SQLRETURN rc = SQLGetData(statement, column, SQL_C_CHAR, chunk, sizeof chunk, &indicator);
        if (rc == SQL_NO_DATA)
            return Value::Text;
        if (!SQL_SUCCEEDED(rc))
            return Value::Failed;
        if (indicator == SQL_NULL_DATA)
            return Value::Null;
        const bool truncated = rc == SQL_SUCCESS_WITH_INFO
            && (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk));
        text.append(chunk, truncated ? sizeof chunk - 1 : strnlen(chunk, sizeof chunk));
        if (!truncated)
            return Value::Text;
    }
}

std::vector<std::string> DriverNames(SQLHENV environment)
{
    std::vector<std::string> names;
    SQLCHAR description[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDrivers(environment, direction, description, sizeof description, &descriptionLength,
                                    attributes, sizeof attributes, &attributesLength))) {
        names.emplace_back(reinterpret_cast<const char*>(description));
        direction = SQL_FETCH_NEXT;
    }
    return names;
}

void PutNames(std::string& out, const std::vector<std::string>& names)
{
    PutInt(out, uint32_t(names.size()));
    for (const std::string& name : names)
        PutText(out, name);
}

// The tables of the database, or false when the driver cannot list them.
bool TableNames(SQLHDBC connection, std::vector<std::string>& names)
{
    Statement statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement.handle))
        || !SQL_SUCCEEDED(SQLTables(statement.handle, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0)))
        return false;
    std::string name;
    while (SQL_SUCCEEDED(SQLFetch(statement.handle))) {
        if (ReadColumn(statement.handle, 3, name) == Value::Text)
            names.push_back(name);
    }
    return true;
}

void PutRows(std::string& out, SQLHSTMT statement, SQLSMALLINT columnCount, DriverReports& reports)
{
    std::string text;
    SQLRETURN rc;
    while (SQL_SUCCEEDED(rc = SQLFetch(statement))) {
        out += ado::wire::kRow;
        for (SQLUSMALLINT c = 1; c <= columnCount; ++c) {
            const Value value = ReadColumn(statement, c, text);
            if (value == Value::Failed) {
                out += ado::wire::kRowsFailed;
                PutText(out, Diagnostics(SQL_HANDLE_STMT, statement));
                return;
            }
            out += char(value == Value::Text);
            if (value == Value::Text)
                PutText(out, text);
        }
        reports.Collect();
        SendSoon(out);
    }
    if (rc == SQL_NO_DATA) {
        const std::string report = reports.Take();
        if (report.empty()) {
            out += ado::wire::kRowsEnd;
        } else {
            out += ado::wire::kRowsReported;
            PutText(out, report);
        }
    } else {
        out += ado::wire::kRowsFailed;
        PutText(out, Diagnostics(SQL_HANDLE_STMT, statement));
    }
}

void PutQuery(std::string& out, SQLHDBC connection, std::string_view source, DriverReports& reports)
{
    reports.Take(); // printed before this query: not about its rows
    Statement statement;
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement.handle);
    std::string query(source);
    if (!SQL_SUCCEEDED(SQLExecDirect(statement.handle, reinterpret_cast<SQLCHAR*>(query.data()),
                                     static_cast<SQLINTEGER>(query.size())))) {
        out += ado::wire::kNotRun;
        PutText(out, Diagnostics(SQL_HANDLE_STMT, statement.handle));
        std::vector<std::string> tables;
        PutInt(out, TableNames(connection, tables) ? 1 : 0);
        PutNames(out, tables);
        return;
    }
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(statement.handle, &columnCount);
    out += ado::wire::kHeader;
    PutInt(out, uint32_t(columnCount));
    for (SQLUSMALLINT c = 1; c <= columnCount; ++c) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(statement.handle, c, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
        PutText(out, reinterpret_cast<const char*>(name));
        PutInt(out, uint32_t(int32_t(type)));
    }
    PutRows(out, statement.handle, columnCount, reports);
}

void Serve(ado::wire::Cursor& request, std::string& out)
{
    std::string connectionString(request.Text());
    const uint32_t count = request.Int();
    if (!request.ok())
        _exit(1);

    DriverReports reports;
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    SQLCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc = SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(connectionString.data()),
                                          static_cast<SQLSMALLINT>(connectionString.size()), completed,
                                          sizeof completed, &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        out += ado::wire::kNotConnected;
        PutText(out, Diagnostics(SQL_HANDLE_DBC, connection));
        PutNames(out, DriverNames(environment));
        return;
    }
    out += ado::wire::kConnected;
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view source = request.Text();
        if (!request.ok())
            _exit(1);
        PutQuery(out, connection, source, reports);
        SendSoon(out);
    }
}

} // namespace

// Under the sanitizers, a fault in the driver ends the reader by its signal,
// as it does without them, for the program to report.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_abort=0";
}

int main()
{
    // Ends with the program, even one that ended before this line.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const std::string bytes = ReadRequest();
    ado::wire::Cursor request(bytes);
    const uint32_t program = request.Int();
    if (!request.ok() || uint32_t(getppid()) != program)
        _exit(1);

    std::string out;
    Serve(request, out);
    out += ado::wire::kEnd;
    Send(out);
    // Nothing is left to let go that the system does not take back.
    _exit(0);
}
