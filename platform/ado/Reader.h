#pragma once
// The program's side of the database reader (ReaderMain.cpp): a process
// started for each exchange, which connects through the ODBC driver, runs the
// queries and sends the rows back over a socket. A reader that crashes,
// passes its bounds or answers what cannot be read is reported as such; it
// never outlives the exchange.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <optional>

namespace ado {

// What a query returned: its column names and every row it read.
struct QueryResult {
    QStringList columns;
    QList<QList<QVariant>> rows;
    QString damage; // what the driver reported while it read the rows, if anything
};

// How one query came out, as the driver told it.
struct ReaderQuery {
    bool ran = false; // false: it did not run, `diagnostics` says why
    bool tablesKnown = false; // the database's tables, listed when it did not run
    QStringList tables;
    QueryResult result;
    bool rowsFailed = false; // the rows stopped with `diagnostics`
    QString diagnostics;
    QString driverReport; // what the driver printed while it read the rows
};

struct ReaderReply {
    // Where the reader could not give a whole answer: what happened to it.
    // Then the queries before hold what they got.
    QString failure;
    bool connected = false;
    QString diagnostics; // of a failed connection
    QStringList drivers; // the installed drivers, when not connected
    QList<ReaderQuery> queries; // those answered, in the order asked
};

// How long a reader may take: processor time, which a driver looping on a
// damaged file spends and a loaded machine does not, and time on the clock,
// for one that waits for something that never comes.
struct ReaderBounds {
    std::chrono::seconds processor{10};
    std::chrono::milliseconds clock{60000};
};

// Connects with the string and runs the queries in the reader `program`
// (empty: ReaderProgram()).
ReaderReply ReadThroughReader(const QString& connectionString, const QStringList& sources,
                              const ReaderBounds& bounds = {}, const QString& program = {});

// The reader beside the running executable, else the build's.
QString ReaderProgram();

// The reply a reader sent (its bytes, then the end of the exchange);
// unreadable bytes give a failure.
ReaderReply DecodeReply(const QByteArray& bytes, qsizetype sourceCount);

} // namespace ado
