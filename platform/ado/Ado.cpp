#include "Ado.h"

#include "DatabaseFile.h"
#include "Find.h"

#include "vb/Error.h"

#include <QRegularExpression>

#include <algorithm>

#include <sql.h>
#include <sqlext.h>

namespace ado {

namespace {

QString Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle)
{
    QStringList messages;
    for (SQLSMALLINT record = 1;; ++record) {
        SQLCHAR state[6] = {};
        SQLINTEGER nativeError = 0;
        SQLCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, record, state, &nativeError, text, sizeof text, &length)))
            break;
        messages << QString::fromUtf8(reinterpret_cast<char*>(text)).trimmed();
    }
    return messages.join(QLatin1Char(' '));
}

// The value of `key` in a "key=value;key=value" connection string.
QString ConnectionAttribute(const QString& connectionString, const QString& key)
{
    for (const QString& part : connectionString.split(QLatin1Char(';'))) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        if (equals > 0 && part.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return part.mid(equals + 1).trimmed();
    }
    return {};
}

[[noreturn]] void RaiseNoCurrentRecord()
{
    vb::Raise(ErrNoCurrentRecord,
              QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                             "Requested operation requires a current record."));
}

[[noreturn]] void RaiseClosed()
{
    vb::Raise(ErrClosed, QStringLiteral("Operation is not allowed when the object is closed."));
}

// Whether the driver manager knows the driver, named as in "Driver={name}".
bool DriverInstalled(SQLHENV environment, QString name)
{
    if (name.startsWith(QLatin1Char('{')) && name.endsWith(QLatin1Char('}')))
        name = name.mid(1, name.size() - 2);
    SQLCHAR description[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT descriptionLength = 0, attributesLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDrivers(environment, direction, description, sizeof description, &descriptionLength,
                                    attributes, sizeof attributes, &attributesLength))) {
        if (name.compare(QString::fromUtf8(reinterpret_cast<char*>(description)), Qt::CaseInsensitive) == 0)
            return true;
        direction = SQL_FETCH_NEXT;
    }
    return false;
}

struct Statement {
    SQLHSTMT handle = SQL_NULL_HSTMT;
    ~Statement()
    {
        if (handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
};

bool IsIntegerType(SQLSMALLINT type)
{
    return type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_TINYINT || type == SQL_BIGINT || type == SQL_BIT;
}

bool IsRealType(SQLSMALLINT type)
{
    return type == SQL_REAL || type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_NUMERIC || type == SQL_DECIMAL;
}

QVariant ReadColumn(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type)
{
    QByteArray value;
    char chunk[512];
    SQLLEN indicator = 0;
    for (;;) {
        const SQLRETURN rc = SQLGetData(statement, column, SQL_C_CHAR, chunk, sizeof chunk, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            vb::Raise(ErrProvider, Diagnostics(SQL_HANDLE_STMT, statement));
        if (indicator == SQL_NULL_DATA)
            return {};
        const bool truncated = rc == SQL_SUCCESS_WITH_INFO
            && (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof chunk));
        value.append(chunk, truncated ? static_cast<qsizetype>(sizeof chunk) - 1 : qstrnlen(chunk, sizeof chunk));
        if (!truncated)
            break;
    }
    const QString text = QString::fromUtf8(value);
    if (IsIntegerType(type))
        return text.toLongLong();
    if (IsRealType(type))
        return text.toDouble();
    return text;
}

// The table a "SELECT ... FROM name" query reads, for a clearer message when
// it is not there.
QString QueriedTable(const QString& source)
{
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+\\[?([A-Za-z0-9_ ]+?)\\]?(\\s|;|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(source);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool TableExists(SQLHDBC connection, const QString& table)
{
    Statement statement;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement.handle)))
        return true; // cannot tell; keep the driver's own message
    if (!SQL_SUCCEEDED(SQLTables(statement.handle, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0)))
        return true;
    while (SQL_SUCCEEDED(SQLFetch(statement.handle))) {
        if (ReadColumn(statement.handle, 3, SQL_VARCHAR).toString().compare(table, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Runs the query on the connection and reads all its rows.
QueryResult RunQuery(SQLHDBC dbc, const QString& source)
{
    Statement statement;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &statement.handle);
    QByteArray query = source.toUtf8();
    if (!SQL_SUCCEEDED(SQLExecDirect(statement.handle, reinterpret_cast<SQLCHAR*>(query.data()),
                                     static_cast<SQLINTEGER>(query.size())))) {
        const QString message = Diagnostics(SQL_HANDLE_STMT, statement.handle);
        const QString table = QueriedTable(source);
        if (!table.isEmpty() && !TableExists(dbc, table))
            vb::Raise(ErrObjectNotFound, QStringLiteral("The database has no table '%1'.").arg(table));
        vb::Raise(ErrProvider, message.isEmpty() ? QStringLiteral("The query failed: %1").arg(source) : message);
    }

    QueryResult result;
    SQLSMALLINT columnCount = 0;
    SQLNumResultCols(statement.handle, &columnCount);
    QList<SQLSMALLINT> types;
    for (SQLUSMALLINT c = 1; c <= columnCount; ++c) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        SQLDescribeCol(statement.handle, c, name, sizeof name, &nameLength, &type, &size, &digits, &nullable);
        result.columns << QString::fromUtf8(reinterpret_cast<char*>(name));
        types << type;
    }

    SQLRETURN rc;
    while (SQL_SUCCEEDED(rc = SQLFetch(statement.handle))) {
        QList<QVariant> row;
        row.reserve(columnCount);
        for (SQLUSMALLINT c = 1; c <= columnCount; ++c)
            row << ReadColumn(statement.handle, c, types[c - 1]);
        result.rows << row;
    }
    if (rc != SQL_NO_DATA)
        vb::Raise(ErrProvider, Diagnostics(SQL_HANDLE_STMT, statement.handle));
    return result;
}

} // namespace

// The driver manager's handles of one connection, let go with it.
struct Connection::Handles {
    SQLHENV environment = SQL_NULL_HENV;
    SQLHDBC connection = SQL_NULL_HDBC;
    bool connected = false;

    ~Handles() { Release(); }

    void Release()
    {
        if (connected)
            SQLDisconnect(connection);
        if (connection != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, connection);
        if (environment != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, environment);
        environment = SQL_NULL_HENV;
        connection = SQL_NULL_HDBC;
        connected = false;
    }
};

Connection::Connection()
    : mHandles(std::make_unique<Handles>())
{
}

// An opening still ahead ends with mOpenAhead: its future waits for the
// thread, and what it made goes with it.
Connection::~Connection() { Close(); }

void Connection::Open(const QString& connectionString, const QString&, const QString&, int)
{
    if (!connectionString.isEmpty())
        ConnectionString = connectionString;
    Close();
    std::optional<OpenOutcome> ahead = takeOpenAhead();
    if (ahead && ahead->connectionString == ConnectionString) {
        if (ahead->error)
            std::rethrow_exception(ahead->error);
        mHandles = std::move(ahead->handles);
        mReadOutcomes = std::move(ahead->read);
        return;
    }
    Connect(ConnectionString, *mHandles);
}

void Connection::Connect(const QString& connectionString, Handles& h)
{
    const QString file = ConnectionAttribute(connectionString, QStringLiteral("DBQ"));
    if (!file.isEmpty()) {
        if (const QString problem = DatabaseFileProblem(file); !problem.isEmpty())
            vb::Raise(ErrProvider, problem);
    }

    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.environment);
    SQLSetEnvAttr(h.environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, h.environment, &h.connection);

    QByteArray text = connectionString.toUtf8();
    SQLCHAR completed[1024];
    SQLSMALLINT completedLength = 0;
    const SQLRETURN rc = SQLDriverConnect(h.connection, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                          static_cast<SQLSMALLINT>(text.size()), completed, sizeof completed,
                                          &completedLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        QString message = Diagnostics(SQL_HANDLE_DBC, h.connection);
        const QString driver = ConnectionAttribute(connectionString, QStringLiteral("Driver"));
        if (!driver.isEmpty() && !DriverInstalled(h.environment, driver))
            message = QStringLiteral("The ODBC driver %1 is not installed.").arg(driver);
        h.Release();
        vb::Raise(ErrProvider, message.isEmpty() ? QStringLiteral("The database could not be opened.") : message);
    }
    h.connected = true;
}

void Connection::OpenAhead(const QString& connectionString, const QStringList& sources)
{
    // An earlier opening ahead goes with the future replaced, once its thread ends.
    // Where no thread can be started, the connection opens when Open asks.
    mOpenAhead = std::async(std::launch::async | std::launch::deferred, [connectionString, sources] {
        OpenOutcome outcome{connectionString, std::make_unique<Handles>(), {}, {}};
        try {
            Connect(connectionString, *outcome.handles);
        } catch (...) {
            outcome.error = std::current_exception();
            return outcome;
        }
        outcome.read = ReadAll(*outcome.handles, sources);
        return outcome;
    });
}

std::optional<Connection::OpenOutcome> Connection::takeOpenAhead()
{
    if (!mOpenAhead.valid())
        return std::nullopt;
    return mOpenAhead.get();
}

void Connection::Close()
{
    finishReadAhead();
    mReadOutcomes.clear();
    mHandles->Release();
}

void Connection::ReadAhead(const QStringList& sources)
{
    finishReadAhead();
    if (!IsOpen())
        return;
    QStringList unread;
    for (const QString& source : sources)
        if (std::none_of(mReadOutcomes.begin(), mReadOutcomes.end(),
                         [&](const ReadOutcome& read) { return read.source == source; }))
            unread << source;
    if (unread.isEmpty())
        return;
    // Where no thread can be started, the queries run when first asked for.
    mReadAhead = std::async(std::launch::async | std::launch::deferred,
                            [&handles = *mHandles, unread] { return ReadAll(handles, unread); });
}

QList<Connection::ReadOutcome> Connection::ReadAll(const Handles& handles, const QStringList& sources)
{
    QList<ReadOutcome> outcomes;
    for (const QString& source : sources) {
        ReadOutcome outcome{source, {}, {}};
        try {
            outcome.result = RunQuery(handles.connection, source);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        outcomes << outcome;
    }
    return outcomes;
}

void Connection::finishReadAhead()
{
    if (mReadAhead.valid())
        mReadOutcomes << mReadAhead.get();
}

QueryResult Connection::Query(const QString& source)
{
    if (!IsOpen())
        RaiseClosed();
    finishReadAhead();
    for (qsizetype i = 0; i < mReadOutcomes.size(); ++i) {
        if (mReadOutcomes[i].source == source) {
            ReadOutcome outcome = mReadOutcomes.takeAt(i);
            if (outcome.error)
                std::rethrow_exception(outcome.error);
            return outcome.result;
        }
    }
    return RunQuery(mHandles->connection, source);
}

bool Connection::IsOpen() const { return mHandles->connected; }

void Recordset::Open(const QString& source, Connection& connection, int, int, int)
{
    if (!connection.IsOpen())
        RaiseClosed();
    Close();
    QueryResult result = connection.Query(source);
    mColumns = std::move(result.columns);
    mRows = std::move(result.rows);
    mPosition = 0;
    mOpen = true;
}

void Recordset::Close()
{
    mOpen = false;
    mColumns.clear();
    mRows.clear();
    mPosition = 0;
}

void Recordset::RequireOpen() const
{
    if (!mOpen)
        RaiseClosed();
}

void Recordset::MoveFirst()
{
    RequireOpen();
    mPosition = 0;
}

void Recordset::MoveNext()
{
    RequireOpen();
    if (EndOfFile())
        RaiseNoCurrentRecord();
    ++mPosition;
}

bool Recordset::EndOfFile() const { return mPosition >= mRows.size(); }

bool Recordset::BeginningOfFile() const { return mRows.isEmpty(); }

int Recordset::RecordCount() const { return static_cast<int>(mRows.size()); }

int Recordset::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < mColumns.size(); ++i) {
        if (mColumns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    vb::Raise(ErrItemNotFound,
              QStringLiteral("Item cannot be found in the collection corresponding to the "
                             "requested name or ordinal."));
}

QVariant Recordset::Fields(const QString& name) const
{
    RequireOpen();
    const int column = ColumnIndex(name);
    if (EndOfFile())
        RaiseNoCurrentRecord();
    return mRows[mPosition][column];
}

void Recordset::Find(const QString& criteria, int skipRecords)
{
    RequireOpen();
    const Criterion criterion = ParseCriterion(criteria);
    const int column = ColumnIndex(criterion.column);
    for (mPosition += skipRecords; mPosition < mRows.size(); ++mPosition) {
        if (criterion.Matches(mRows[mPosition][column]))
            return;
    }
    mPosition = mRows.size();
}

} // namespace ado
