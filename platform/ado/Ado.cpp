/*
 * Gives ADO-style Connection and Recordset objects whose queries run through the database reader.
 * Connection::Open uses a pending OpenAhead outcome when its connection string matches, and
 * otherwise calls Connect. Connect checks any DBQ file, calls ReadThroughReader and turns the
 * reply into one ReadOutcome per query. Failures are caught as exception_ptr and rethrown only
 * when Open or Query takes that outcome. Read-ahead outcomes wait in mReadOutcomes until Query
 * takes the one whose source text matches. A Recordset copies every row of a result and moves an
 * index over them.
 */
#include "Ado.h"

#include "DatabaseFile.h"
#include "Find.h"

#include "vb/Error.h"

#include <QRegularExpression>

#include <algorithm>

namespace ado {

namespace {

// The value of `key` in a "key=value;key=value" connection string.
QString ConnectionAttribute(const QString& connectionString, const QString& key)
{
    // Parts with no '=', or with '=' first, are skipped, and the first matching key wins:
    // "Driver={X}; DBQ=a.mdb" with key "dbq" gives "a.mdb". When the key is absent the result is
    // empty.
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
bool DriverInstalled(const QStringList& drivers, QString name)
{
    // Braces are stripped only when both are present, so "{Foo}" becomes "Foo" and "{Foo" is
    // compared as written.
    if (name.startsWith(QLatin1Char('{')) && name.endsWith(QLatin1Char('}')))
        name = name.mid(1, name.size() - 2);
    return drivers.contains(name, Qt::CaseInsensitive);
}

[[noreturn]] void RaiseNotConnected(const QString& connectionString, const ReaderReply& reply)
{
    // The reader's diagnostics are used unless a named Driver is missing from reply.drivers; a
    // generic text is used when both give nothing.
    QString message = reply.diagnostics.trimmed();
    const QString driver = ConnectionAttribute(connectionString, QStringLiteral("Driver"));
    if (!driver.isEmpty() && !DriverInstalled(reply.drivers, driver))
        message = QStringLiteral("The ODBC driver %1 is not installed.").arg(driver);
    vb::Raise(ErrProvider, message.isEmpty() ? QStringLiteral("The database could not be opened.") : message);
}

// The table a "SELECT ... FROM name" query reads, for a clearer message when
// it is not there.
QString QueriedTable(const QString& source)
{
    // The capture is lazy and stops at a closing bracket, whitespace, ';' or the end. "SELECT *
    // FROM [Order Lines];" gives "Order Lines", and "FROM Orders WHERE" gives "Orders".
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+\\[?([A-Za-z0-9_ ]+?)\\]?(\\s|;|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(source);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The rows of a query that the reader answered, or its error.
QueryResult Result(const QString& source, ReaderQuery& query)
{
    // Checks run in order: a query that never ran, then failed rows, then damage. A missing-table
    // error is chosen only when the reader listed the tables.
    if (!query.ran) {
        const QString table = QueriedTable(source);
        if (!table.isEmpty() && query.tablesKnown && !query.tables.contains(table, Qt::CaseInsensitive))
            vb::Raise(ErrObjectNotFound, QStringLiteral("The database has no table '%1'.").arg(table));
        const QString message = query.diagnostics.trimmed();
        vb::Raise(ErrProvider, message.isEmpty() ? QStringLiteral("The query failed: %1").arg(source) : message);
    }
    if (query.rowsFailed) {
        const QString message = query.diagnostics.trimmed();
        vb::Raise(ErrProvider, message.isEmpty() ? QStringLiteral("Reading the rows failed: %1").arg(source) : message);
    }
    // Rows read despite damage are kept, with the report for the move past
    // them; with none read, the rows could not be read.
    if (const QString report = query.driverReport.trimmed(); !report.isEmpty()) {
        // Only the first line of the driver's report goes into the message.
        query.result.damage = QStringLiteral("The database driver reported damage while reading the rows: %1")
                                  .arg(report.section(QLatin1Char('\n'), 0, 0).trimmed());
        if (query.result.rows.isEmpty())
            vb::Raise(ErrProvider, query.result.damage);
    }
    // The result is moved out of the reply, which is why the query is taken by non-const
    // reference.
    return std::move(query.result);
}

} // namespace

Connection::Connection() = default;

// An opening still ahead ends with mOpenAhead: its future waits for the
// thread, and what it made goes with it.
Connection::~Connection() { Close(); }

void Connection::Open(const QString& connectionString, const QString&, const QString&, int)
{
    if (!connectionString.isEmpty())
        ConnectionString = connectionString;
    Close();
    // The pending open-ahead is always taken, waiting for its thread, even when its string differs
    // and its outcome is then dropped. Close has already cleared older read outcomes.
    std::optional<OpenOutcome> outcome = takeOpenAhead();
    if (!outcome || outcome->connectionString != ConnectionString)
        outcome = Connect(ConnectionString, {});
    // On failure mOpen stays false from Close, while ConnectionString keeps the new value.
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    mOpened = ConnectionString;
    mOpen = true;
    mReadOutcomes = std::move(outcome->read);
}

Connection::OpenOutcome Connection::Connect(const QString& connectionString, const QStringList& sources)
{
    // Every failure is stored in the outcome, so the future never throws and the caller decides
    // when to rethrow.
    OpenOutcome outcome{connectionString, {}, {}};
    try {
        const QString file = ConnectionAttribute(connectionString, QStringLiteral("DBQ"));
        if (!file.isEmpty()) {
            if (const QString problem = DatabaseFileProblem(file); !problem.isEmpty())
                vb::Raise(ErrProvider, problem);
        }
        const ReaderReply reply = ReadThroughReader(connectionString, sources);
        if (!reply.failure.isEmpty())
            vb::Raise(ErrProvider, reply.failure);
        if (!reply.connected)
            RaiseNotConnected(connectionString, reply);
        outcome.read = Outcomes(connectionString, sources, reply);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    return outcome;
}

void Connection::OpenAhead(const QString& connectionString, const QStringList& sources)
{
    // An earlier opening ahead goes with the future replaced, once its thread ends.
    // Where no thread can be started, the connection opens when Open asks.
    mOpenAhead = std::async(std::launch::async | std::launch::deferred,
                            [connectionString, sources] { return Connect(connectionString, sources); });
}

std::optional<Connection::OpenOutcome> Connection::takeOpenAhead()
{
    if (!mOpenAhead.valid())
        return std::nullopt;
    // get() leaves the future invalid, so a later Open cannot take the same outcome twice.
    return mOpenAhead.get();
}

void Connection::Close()
{
    // A running read-ahead is waited for, and its outcomes are then discarded with the rest.
    finishReadAhead();
    mReadOutcomes.clear();
    mOpen = false;
}

void Connection::ReadAhead(const QStringList& sources)
{
    finishReadAhead();
    // On a closed connection nothing starts, although an earlier read-ahead is still finished.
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
                            [connectionString = mOpened, unread] { return ReadAll(connectionString, unread); });
}

QList<Connection::ReadOutcome> Connection::ReadAll(const QString& connectionString, const QStringList& sources)
{
    return Outcomes(connectionString, sources, ReadThroughReader(connectionString, sources));
}

// Each query's rows or error; those the reader did not answer take its
// failure, or the connection's.
QList<Connection::ReadOutcome> Connection::Outcomes(const QString& connectionString, const QStringList& sources,
                                                    ReaderReply reply)
{
    QList<ReadOutcome> outcomes;
    // Sources pair with reply.queries by position. Sources past the end of a shorter reply take
    // reply.failure, or the not-connected error when there is no failure text.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        ReadOutcome outcome{sources[i], {}, {}};
        try {
            if (i < reply.queries.size())
                outcome.result = Result(sources[i], reply.queries[i]);
            else if (!reply.failure.isEmpty())
                vb::Raise(ErrProvider, reply.failure);
            else
                RaiseNotConnected(connectionString, reply);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        outcomes << outcome;
    }
    return outcomes;
}

void Connection::finishReadAhead()
{
    // Outcomes are appended, and get() leaves the future invalid, so repeated calls do nothing.
    if (mReadAhead.valid())
        mReadOutcomes << mReadAhead.get();
}

QueryResult Connection::Query(const QString& source)
{
    if (!IsOpen())
        RaiseClosed();
    finishReadAhead();
    qsizetype read = 0;
    // The first outcome with the same text is taken and removed, so opening that source again runs
    // the query anew.
    while (read < mReadOutcomes.size() && mReadOutcomes[read].source != source)
        ++read;
    // Outcomes makes one entry per source, so first() on a one-source ReadAll always has an
    // element.
    ReadOutcome outcome = read < mReadOutcomes.size() ? mReadOutcomes.takeAt(read) : ReadAll(mOpened, {source}).first();
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    return std::move(outcome.result);
}

bool Connection::IsOpen() const { return mOpen; }

void Recordset::Open(const QString& source, Connection& connection, int, int, int)
{
    if (!connection.IsOpen())
        RaiseClosed();
    // Close runs before the query, so a query that raises leaves the recordset closed and empty.
    Close();
    QueryResult result = connection.Query(source);
    mColumns = std::move(result.columns);
    mRows = std::move(result.rows);
    mDamage = std::move(result.damage);
    mPosition = 0;
    mOpen = true;
}

void Recordset::Close()
{
    mOpen = false;
    mColumns.clear();
    mRows.clear();
    mDamage.clear();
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
    // Moving at EOF raises 3021 instead of moving further.
    if (EndOfFile())
        RaiseNoCurrentRecord();
    ++mPosition;
    // The position has already moved, so after the damage error is caught EndOfFile is true.
    if (EndOfFile() && !mDamage.isEmpty())
        vb::Raise(ErrProvider, mDamage);
}

bool Recordset::EndOfFile() const { return mPosition >= mRows.size(); }

// The position never goes before the first row, so BOF is true only when there are no rows.
bool Recordset::BeginningOfFile() const { return mRows.isEmpty(); }

int Recordset::RecordCount() const { return static_cast<int>(mRows.size()); }

int Recordset::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < mColumns.size(); ++i) {
        if (mColumns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    // The first column whose name matches without regard to case wins; an unknown name raises
    // 3265.
    vb::Raise(ErrItemNotFound,
              QStringLiteral("Item cannot be found in the collection corresponding to the "
                             "requested name or ordinal."));
}

QVariant Recordset::Fields(const QString& name) const
{
    RequireOpen();
    const int column = ColumnIndex(name);
    // The name is checked first, so an unknown field raises 3265 even at EOF.
    if (EndOfFile())
        RaiseNoCurrentRecord();
    return mRows[mPosition][column];
}

void Recordset::Find(const QString& criteria, int skipRecords)
{
    RequireOpen();
    const Criterion criterion = ParseCriterion(criteria);
    const int column = ColumnIndex(criterion.column);
    // The search starts at the current record plus skipRecords, so with a skip of 0 the current
    // record itself is tested. From position 2 with a skip of 1, testing starts at row 3.
    for (mPosition += skipRecords; mPosition < mRows.size(); ++mPosition) {
        if (criterion.Matches(mRows[mPosition][column]))
            return;
    }
    // With no match, or with a skip that runs past the end, the position is set to the row count
    // and never beyond it.
    mPosition = mRows.size();
}

} // namespace ado
