#pragma once
// Data access over ODBC: a connection and client-side recordsets, as the
// program's code uses ADO. The driver runs in the database reader (Reader.h),
// so that a driver that crashes or hangs on a damaged file fails the opening
// or the query instead of ending the program.

#include "Reader.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>

namespace ado {

// Error numbers (the HRESULTs ADO reports).
constexpr int32_t ErrProvider = -2147467259; // 0x80004005, a provider or driver failure
constexpr int32_t ErrObjectNotFound = -2147217865; // 0x80040E37, no such table
constexpr int32_t ErrNoCurrentRecord = 3021;
constexpr int32_t ErrBadArguments = 3001;
constexpr int32_t ErrItemNotFound = 3265;
constexpr int32_t ErrClosed = 3704;

enum CursorType {
    adOpenUnspecified = -1,
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3
};
enum LockType { adLockUnspecified = -1, adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3 };
enum { adCmdUnspecified = -1, adCmdText = 1 };

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString ConnectionString;

    // Opens the connection; an empty string uses ConnectionString. Before the
    // driver sees a database file named by "DBQ=", the file is checked, so a
    // missing, empty, truncated or foreign file fails with a description a
    // user can act on. Raises vb::Error on failure.
    void Open(const QString& connectionString = {}, const QString& userId = {}, const QString& password = {},
              int options = -1);
    void Close();
    bool IsOpen() const;

    // Starts opening a connection with this string on a thread of its own,
    // then reading `sources` ahead on it (see ReadAhead). An Open with the
    // same string later takes what it made and read, errors included; with
    // another string, it is dropped. Until then the connection is as it was.
    // A driver that crashes or hangs while it reads them fails the opening.
    void OpenAhead(const QString& connectionString, const QStringList& sources = {});

    // Starts running these queries on a thread of their own, one after the
    // other; those already read ahead and not yet taken are left out. A
    // recordset opened later on one of them, with the same text, takes what
    // was read there, errors included; any other use of the connection first
    // waits for the thread to end.
    void ReadAhead(const QStringList& sources);

    // Runs the query, or takes what its read-ahead returned. Raises vb::Error.
    QueryResult Query(const QString& source);

private:
    struct ReadOutcome {
        QString source;
        QueryResult result;
        std::exception_ptr error;
    };
    static QList<ReadOutcome> ReadAll(const QString& connectionString, const QStringList& sources);
    static QList<ReadOutcome> Outcomes(const QString& connectionString, const QStringList& sources, ReaderReply reply);
    void finishReadAhead();

    struct OpenOutcome {
        QString connectionString;
        std::exception_ptr error;
        QList<ReadOutcome> read;
    };
    static OpenOutcome Connect(const QString& connectionString, const QStringList& sources);
    std::optional<OpenOutcome> takeOpenAhead();

    QString mOpened; // the connection string of the open connection
    bool mOpen = false;
    std::future<OpenOutcome> mOpenAhead;
    std::future<QList<ReadOutcome>> mReadAhead;
    QList<ReadOutcome> mReadOutcomes;
};

// A recordset holding every row its query returned, moved and searched on the
// client side.
class Recordset {
public:
    // Runs the query on the connection and reads all its rows.
    void Open(const QString& source, Connection& connection, int cursorType = adOpenUnspecified,
              int lockType = adLockUnspecified, int options = adCmdUnspecified);
    void Close();
    bool IsOpen() const { return mOpen; }

    void MoveFirst();
    // Where the driver reported damage while it read the rows, the move past
    // the last row raises its report: the rows read stay, and a loop over
    // them learns that some are missing.
    void MoveNext();
    bool EndOfFile() const; // EOF: the cursor stands past the last record
    bool BeginningOfFile() const; // BOF
    int RecordCount() const;

    // The value of a field of the current record, the name matched without
    // regard to case. Null values are invalid QVariants.
    QVariant Fields(const QString& name) const;

    // Moves forward from the current record (skipping `skipRecords` first) to
    // the first record that meets `criteria`, "COLUMN op value" with op one of
    // = <> < > <= >= LIKE and value a number or a quoted text ('' inside
    // stands for one quote; LIKE takes * or % as wildcards). With no match the
    // cursor stands past the last record. Text compares without regard to case.
    void Find(const QString& criteria, int skipRecords = 0);

private:
    void RequireOpen() const;
    int ColumnIndex(const QString& name) const;

    bool mOpen = false;
    QStringList mColumns;
    QList<QList<QVariant>> mRows;
    QString mDamage;
    qsizetype mPosition = 0;
};

} // namespace ado
