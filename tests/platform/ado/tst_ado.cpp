/*
 * Tests the ado layer against Access files that the project's writer builds from CSV text in
 * temporary folders. Each test opens an ado::Connection, opens Recordsets on it and walks or
 * searches their rows, or catches a vb::Error through ErrorOf and compares its number and
 * description. The read-ahead and open-ahead tests run the same queries on a plain connection and
 * compare the two results as text through Outcome. The damage tests zero, cut, fill or change
 * bytes in copies of PANTONE_DB and require each copy either to be read or to fail with
 * ErrProvider and a reason. readersThatFail runs small shell scripts as the reader process to
 * check the message and cleanup for each kind of failure.
 */
#include "ado/Ado.h"
#include "ado/Find.h"

#include "Listed.h"

#include "vb/Error.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace {

// Enough rows to fill several data pages, so a cut file can lose some.
const QByteArray kManyColours = [] {
    // The header names the columns PANTONENAM, R, G and B that every query here reads, and the
    // number in each name keeps the 400 names distinct.
    QByteArray csv = "PANTONENAM,R,G,B\n";
    for (int i = 0; i < 400; ++i)
        csv += "Colour number " + QByteArray::number(i) + " of a long list,1,2,3\n";
    return csv;
}();

// The names cover each quoting case the Find tests use: a doubled apostrophe, two apostrophes, and
// a CSV-quoted field holding a comma. In the B column, 0 first appears on the third row and again
// on the fifth, which findStartsAtTheCurrentRecord depends on.
const QByteArray kColours = "PANTONENAM,R,G,B\n"
                            "Snow White 11-0602 TCX,242,240,235\n"
                            "Baby's Breath 11-0202 TCX,233,227,211\n"
                            "\"Red, Bright\",255,0,0\n"
                            "O'Brien's Blue,0,0,255\n"
                            "Black,0,0,0\n";

QString ConnectionTo(const QString& file) { return QStringLiteral("Driver={MDBTools};DBQ=%1;").arg(file); }

// QVERIFY returns from this void function on failure, so a file that cannot be opened is left
// unwritten and the current test is marked failed.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty bytes, so callers cannot tell it apart from an empty
// file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a database from CSV text with the project's writer.
QString MakeDatabase(const QTemporaryDir& dir, const QByteArray& csv, const QString& name = "colours.mdb")
{
    // The CSV always goes to colours.csv, so each call on the same folder overwrites the last one;
    // only the output name keeps the databases apart.
    WriteFile(dir.filePath("colours.csv"), csv);
    const QString mdb = dir.filePath(name);
    QProcess writer;
    writer.start(JET4WRITER, {dir.filePath("colours.csv"), mdb});
    // A writer that runs past 30 s or exits nonzero only logs its standard error, and the path is
    // still returned, so the failure shows up later in the caller's exists check or when the file
    // is opened.
    if (!writer.waitForFinished(30000) || writer.exitCode() != 0)
        qWarning() << writer.readAllStandardError();
    return mdb;
}

// A query's rows (the name, and the red where the query has it), or its
// error, as one text.
QString Outcome(ado::Connection& connection, const QString& source)
{
    // Any vb::Error from opening or reading becomes text as well, so one comparison covers both
    // rows and errors.
    try {
        ado::Recordset rs;
        rs.Open(source, connection);
        // Only the SELECT * queries have an R column; asking the PANTONENAM-only query for R would
        // throw ErrItemNotFound. For example, kTable on kColours gives "Snow White 11-0602
        // TCX,242|Baby's Breath 11-0202 TCX,233|…".
        const bool hasRed = source.startsWith(QLatin1String("SELECT *"));
        QStringList rows;
        for (; !rs.EndOfFile(); rs.MoveNext())
            rows << rs.Fields("PANTONENAM").toString() + (hasRed ? "," + rs.Fields("R").toString() : QString());
        // A query with no rows and no error gives an empty string.
        return rows.join(QLatin1Char('|'));
    } catch (const vb::Error& e) {
        return QStringLiteral("error %1: %2").arg(e.number()).arg(e.description());
    }
}

// Returns the description of a vb::Error thrown by action and stores its number when asked; an
// empty result means no error was thrown. When nothing is thrown, *number is left as it was, which
// is why callers start it at 0. Other exception types pass through.
QString ErrorOf(const std::function<void()>& action, int32_t* number = nullptr)
{
    try {
        action();
    } catch (const vb::Error& e) {
        if (number)
            *number = e.number();
        return e.description();
    }
    return {};
}

const QString kTable = QStringLiteral("SELECT * FROM tblPantoneConvTable");
const QString kNames = QStringLiteral("Select PANTONENAM from tblPantoneConvTable");

// A copy of the database with page `page` zeroed.
QByteArray PageZeroed(QByteArray bytes, int page)
{
    // Every test here takes pages to be 4096 bytes; replace keeps the file's length unchanged.
    bytes.replace(page * 4096, 4096, QByteArray(4096, '\0'));
    return bytes;
}

// What the program gets from a file: opened ahead with the window's two
// queries, then each read; an error's number and description.
QString ProgramsRead(const QString& path, bool* opened = nullptr)
{
    // OpenAhead starts connecting and reading both queries early; the Open below, with the same
    // string, takes that result.
    ado::Connection connection;
    connection.OpenAhead(ConnectionTo(path), {kTable, kNames});
    int32_t number = 0;
    // When the open fails, the queries are not run, and the returned text is the open's error
    // alone.
    const QString error = ErrorOf([&] { connection.Open(ConnectionTo(path)); }, &number);
    if (opened)
        *opened = error.isEmpty();
    if (!error.isEmpty())
        return QStringLiteral("error %1: %2").arg(number).arg(error);
    // The two outcomes are joined by a newline so that one string holds both.
    return Outcome(connection, kTable) + QLatin1Char('\n') + Outcome(connection, kNames);
}

// The names a loop over a query's rows gets, and the error that ended it.
struct NamesRead {
    // The names read before the error, in the order they were read.
    QStringList names;
    QString error;
    // Stays 0 when the loop ends without an error.
    int32_t number = 0;
};

NamesRead ReadNames(ado::Connection& connection, const QString& source)
{
    // read.names is filled inside the lambda, so the names read before a mid-loop error are kept;
    // the damage test counts them.
    NamesRead read;
    ado::Recordset rs;
    read.error = ErrorOf(
        [&] {
            rs.Open(source, connection);
            for (; !rs.EndOfFile(); rs.MoveNext())
                read.names << rs.Fields("PANTONENAM").toString();
        },
        &read.number);
    return read;
}

} // namespace

// Each private slot is a test case, and each _data slot supplies the rows for the slot of the same
// name, run once per row.
class TestAdo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsEveryRowInOrder();
    void fieldNamesIgnoreCase();
    void readingPastTheEnd();
    void findMovesForwardToTheFirstMatch_data();
    void findMovesForwardToTheFirstMatch();
    void findWithoutMatchStandsPastTheLastRecord();
    void findStartsAtTheCurrentRecord();
    void criteriaThatAreNoCriteria_data();
    void criteriaThatAreNoCriteria();
    void badDatabaseFiles_data();
    void badDatabaseFiles();
    void aMissingTableIsNamed();
    void aMissingDriverIsNamed();
    void aReadAheadGivesWhatAQueryWould_data();
    void aReadAheadGivesWhatAQueryWould();
    void reopeningDropsWhatWasReadAhead();
    void anOpenAheadGivesWhatAnOpenWould_data();
    void anOpenAheadGivesWhatAnOpenWould();
    void anOpenWithAnotherStringDropsTheOneAhead();
    void aDriverThatCrashesFailsTheOpening();
    void damagedDatabasesEndInAnError();
    void damageTheDriverReportsEndsTheRowsRead_data();
    void damageTheDriverReportsEndsTheRowsRead();
    void readersThatFail_data();
    void readersThatFail();

private:
    // Lives as long as the test object and holds the shared database and the extra other.mdb files
    // made by later tests.
    QTemporaryDir mDir;
    QString mDatabase;
};

// Runs once before every test, so all the tests share the five-row database built from kColours.
void TestAdo::initTestCase()
{
    mDatabase = MakeDatabase(mDir, kColours);
    QVERIFY(QFile::exists(mDatabase));
}

void TestAdo::readsEveryRowInOrder()
{
    ado::Connection connection;
    // Sets ConnectionString and then calls Open() with no argument, while other tests pass the
    // string to Open; between them both forms are covered.
    connection.ConnectionString = ConnectionTo(mDatabase);
    connection.Open();
    ado::Recordset rs;
    rs.Open("SELECT * FROM tblPantoneConvTable", connection, ado::adOpenKeyset, ado::adLockOptimistic);
    QStringList names;
    QList<int> reds;
    // The rows must come back in CSV order, with the quoted "Red, Bright" unquoted.
    for (rs.MoveFirst(); !rs.EndOfFile(); rs.MoveNext()) {
        names << rs.Fields("PANTONENAM").toString();
        reds << rs.Fields("R").toInt();
    }
    QCOMPARE(
        names,
        (QStringList{"Snow White 11-0602 TCX", "Baby's Breath 11-0202 TCX", "Red, Bright", "O'Brien's Blue", "Black"}));
    QCOMPARE(reds, (QList<int>{242, 233, 255, 0, 0}));
    // The count is checked after the loop has run to the end of the rows.
    QCOMPARE(rs.RecordCount(), 5);
}

void TestAdo::fieldNamesIgnoreCase()
{
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    rs.Open("Select PANTONENAM from tblPantoneConvTable", connection, ado::adOpenForwardOnly, ado::adLockReadOnly,
            ado::adCmdText);
    // Right after Open, with no MoveFirst, the recordset already stands on the first row.
    QCOMPARE(rs.Fields("Pantonenam").toString(), QStringLiteral("Snow White 11-0602 TCX"));
    QCOMPARE(rs.Fields("pantonenam"), rs.Fields("PANTONENAM"));
    int32_t number = 0;
    // R is not among the selected columns, so asking for it throws ErrItemNotFound and not a null
    // value.
    ErrorOf([&] { rs.Fields("R"); }, &number);
    QCOMPARE(number, ado::ErrItemNotFound);
}

void TestAdo::readingPastTheEnd()
{
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    rs.Open("SELECT * FROM tblPantoneConvTable", connection);
    // From the first of the five rows, five MoveNext calls land one past the last row.
    for (int i = 0; i < 5; ++i)
        rs.MoveNext();
    QVERIFY(rs.EndOfFile());
    int32_t number = 0;
    QVERIFY(!ErrorOf([&] { rs.Fields("R"); }, &number).isEmpty());
    QCOMPARE(number, ado::ErrNoCurrentRecord);
    // Moving past the end raises ErrNoCurrentRecord; the recordset does not just stay at EOF.
    ErrorOf([&] { rs.MoveNext(); }, &number);
    QCOMPARE(number, ado::ErrNoCurrentRecord);
    rs.Close();
    // Once the recordset is closed, navigation raises ErrClosed, which is distinct from the
    // no-current-record error.
    ErrorOf([&] { rs.MoveFirst(); }, &number);
    QCOMPARE(number, ado::ErrClosed);
}

void TestAdo::findMovesForwardToTheFirstMatch_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QString>("found");
    // In each criterion, an apostrophe inside text is written twice; the expected name is the
    // first row in table order that matches.
    QTest::newRow("plain name") << "PANTONENAM = 'Black'"
                                << "Black";
    QTest::newRow("doubled quote") << "PANTONENAM = 'Baby''s Breath 11-0202 TCX'"
                                   << "Baby's Breath 11-0202 TCX";
    QTest::newRow("two quotes") << "PANTONENAM = 'O''Brien''s Blue'"
                                << "O'Brien's Blue";
    QTest::newRow("comma inside") << "PANTONENAM = 'Red, Bright'"
                                  << "Red, Bright";
    // Both the column name and the compared text ignore case.
    QTest::newRow("case of text ignored") << "pantonenam = 'BLACK'"
                                          << "Black";
    QTest::newRow("number") << "R = 255"
                            << "Red, Bright";
    QTest::newRow("greater or equal") << "G >= 230"
                                      << "Snow White 11-0602 TCX";
    QTest::newRow("not equal") << "R <> 242"
                               << "Baby's Breath 11-0202 TCX";
    // The * in a LIKE pattern matches any run of characters, and the doubled quote still stands
    // for a single one.
    QTest::newRow("like") << "PANTONENAM LIKE 'O''Brien*'"
                          << "O'Brien's Blue";
}

void TestAdo::findMovesForwardToTheFirstMatch()
{
    QFETCH(QString, criteria);
    QFETCH(QString, found);
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    rs.Open("SELECT * FROM tblPantoneConvTable", connection);
    // Find searches forward from the current row, so MoveFirst makes it consider every row.
    rs.MoveFirst();
    rs.Find(criteria);
    QVERIFY(!rs.EndOfFile());
    QCOMPARE(rs.Fields("PANTONENAM").toString(), found);
}

void TestAdo::findWithoutMatchStandsPastTheLastRecord()
{
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    rs.Open("SELECT * FROM tblPantoneConvTable", connection);
    rs.MoveFirst();
    // The quote is data, not syntax: this is no injection, just an unknown name.
    rs.Find("PANTONENAM = 'x'' OR ''1''=''1'");
    // With no match, the recordset ends past the last row, not back where the search started.
    QVERIFY(rs.EndOfFile());
    int32_t number = 0;
    ErrorOf([&] { rs.Fields("R"); }, &number);
    QCOMPARE(number, ado::ErrNoCurrentRecord);
}

void TestAdo::findStartsAtTheCurrentRecord()
{
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    rs.Open("SELECT * FROM tblPantoneConvTable", connection);
    // With no MoveFirst, the search starts at the first row; the first row with B = 0 is the
    // third, "Red, Bright".
    rs.Find("B = 0");
    QCOMPARE(rs.Fields("PANTONENAM").toString(), QStringLiteral("Red, Bright"));
    rs.Find("B = 0"); // the current record matches: it stays
    QCOMPARE(rs.Fields("PANTONENAM").toString(), QStringLiteral("Red, Bright"));
    // With a skip of 1, the search starts at the row after the current one; the fourth row has B
    // 255, so the fifth, Black, is found.
    rs.Find("B = 0", 1);
    QCOMPARE(rs.Fields("PANTONENAM").toString(), QStringLiteral("Black"));
}

void TestAdo::criteriaThatAreNoCriteria_data()
{
    QTest::addColumn<QString>("criteria");
    // Each row below is rejected by ParseCriterion alone, before any recordset is involved.
    QTest::newRow("unquoted text") << "PANTONENAM = O'Brien";
    QTest::newRow("single quote not doubled") << "PANTONENAM = 'O'Brien'";
    QTest::newRow("unterminated") << "PANTONENAM = 'Black";
    QTest::newRow("no column") << "= 'Black'";
    QTest::newRow("no value") << "R =";
    // One criterion is a single comparison, so AND is not accepted.
    QTest::newRow("two criteria") << "R = 1 AND G = 2";
    // LIKE is accepted only with a quoted text pattern.
    QTest::newRow("like a number") << "R LIKE 5";
}

void TestAdo::criteriaThatAreNoCriteria()
{
    QFETCH(QString, criteria);
    int32_t number = 0;
    // Bad criteria are reported as ErrBadArguments, not as a provider error.
    QVERIFY(!ErrorOf([&] { ado::ParseCriterion(criteria); }, &number).isEmpty());
    QCOMPARE(number, ado::ErrBadArguments);
}

void TestAdo::badDatabaseFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // An empty reason means the file must open; any other reason is matched against the start of
    // the description, so the details that follow it may vary.
    QTest::newRow("whole file opens") << "whole"
                                      << "";
    QTest::newRow("missing") << "missing"
                             << "The file does not exist.";
    QTest::newRow("empty") << "empty"
                           << "The file is empty.";
    QTest::newRow("a folder") << "folder"
                              << "The path names a folder, not a file.";
    // Never opened, so never waited on for a writer.
    QTest::newRow("a FIFO") << "fifo"
                            << "The file cannot be read: it is not a regular file.";
    QTest::newRow("not an Access file") << "text"
                                        << "The file is not an Access database.";
    QTest::newRow("cut inside a page") << "cut"
                                       << "The file is truncated";
    QTest::newRow("only the header page") << "header"
                                          << "The file is truncated";
    QTest::newRow("cut at a page boundary") << "pages"
                                            << "The file is truncated";
}

void TestAdo::badDatabaseFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("PantoneConv.mdb");
    // The source is named many.mdb so that it cannot collide with path; only the bytes read from
    // it are written back.
    const QByteArray good = ReadFile(MakeDatabase(dir, kManyColours, "many.mdb"));
    // For "missing", no branch matches, so nothing is ever created at path.
    if (kind == "empty")
        WriteFile(path, {});
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "text")
        WriteFile(path, QByteArray("PANTONENAM,R,G,B\n").repeated(500));
    else if (kind == "cut")
        WriteFile(path, good.left(good.size() - 1000));
    else if (kind == "header")
        WriteFile(path, good.left(4096));
    else if (kind == "whole")
        WriteFile(path, good);
    else if (kind == "pages")
        WriteFile(path, good.left(good.size() - 4096));

    ado::Connection connection;
    connection.ConnectionString = ConnectionTo(path);
    int32_t number = 0;
    const QString description = ErrorOf([&] { connection.Open(); }, &number);
    if (reason.isEmpty()) {
        QVERIFY2(description.isEmpty(), qPrintable(description));
        QVERIFY(connection.IsOpen());
        return;
    }
    // Each failing file gives ErrProvider and leaves the connection closed.
    QVERIFY2(description.startsWith(reason), qPrintable(description));
    QCOMPARE(number, ado::ErrProvider);
    QVERIFY(!connection.IsOpen());
}

void TestAdo::aMissingTableIsNamed()
{
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    ado::Recordset rs;
    int32_t number = 0;
    // The description names the table as it was written in the query, and the recordset stays
    // closed.
    QCOMPARE(ErrorOf([&] { rs.Open("SELECT * FROM tblNoSuchTable", connection); }, &number),
             QStringLiteral("The database has no table 'tblNoSuchTable'."));
    QCOMPARE(number, ado::ErrObjectNotFound);
    QVERIFY(!rs.IsOpen());
}

void TestAdo::aMissingDriverIsNamed()
{
    ado::Connection connection;
    const QString description = ErrorOf(
        [&] { connection.Open(QStringLiteral("Driver={No Such Driver};DBQ=%1;").arg(mDatabase)); });
    // The driver is named with its braces, as it appears in the connection string.
    QCOMPARE(description, QStringLiteral("The ODBC driver {No Such Driver} is not installed."));
}

// Queries read ahead, on a thread, are opened with the rows or the error a
// query run then would give; so is a query that was not read ahead.
void TestAdo::aReadAheadGivesWhatAQueryWould_data()
{
    // The queries in readAhead are passed to ReadAhead; those in opened are then opened in order
    // on both connections and must give the same text.
    QTest::addColumn<QStringList>("readAhead");
    QTest::addColumn<QStringList>("opened");
    const QString table = QStringLiteral("SELECT * FROM tblPantoneConvTable");
    const QString names = QStringLiteral("Select PANTONENAM from tblPantoneConvTable");
    const QString missing = QStringLiteral("SELECT * FROM tblNoSuchTable");
    QTest::newRow("both, in order") << QStringList{table, names} << QStringList{table, names};
    QTest::newRow("both, the other way") << QStringList{table, names} << QStringList{names, table};
    QTest::newRow("a missing table") << QStringList{missing, names} << QStringList{missing, names};
    // table was never read ahead, so it must still run as a normal query would.
    QTest::newRow("one not read ahead") << QStringList{names} << QStringList{table, names};
    // Opening the same read-ahead query a second time must still give its full rows.
    QTest::newRow("one opened twice") << QStringList{names} << QStringList{names, names};
}

void TestAdo::aReadAheadGivesWhatAQueryWould()
{
    QFETCH(QStringList, readAhead);
    QFETCH(QStringList, opened);
    ado::Connection plain;
    plain.Open(ConnectionTo(mDatabase));
    ado::Connection ahead;
    ahead.Open(ConnectionTo(mDatabase));
    ahead.ReadAhead(readAhead);
    for (const QString& source : opened) {
        const QString expected = Outcome(plain, source);
        // This guards against a comparison of two empty outcomes, which would pass whatever
        // happened.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(Outcome(ahead, source), expected);
    }
}

void TestAdo::reopeningDropsWhatWasReadAhead()
{
    // other.mdb holds one row, so its outcome cannot be mistaken for that of the five-row
    // database.
    const QString other = MakeDatabase(mDir, "PANTONENAM,R,G,B\nOnly One,1,2,3\n", QStringLiteral("other.mdb"));
    const QString table = QStringLiteral("SELECT * FROM tblPantoneConvTable");
    ado::Connection connection;
    connection.Open(ConnectionTo(mDatabase));
    connection.ReadAhead({table});
    // Opening another file must drop what was read ahead from the first, so the query is answered
    // from other.mdb.
    connection.Open(ConnectionTo(other));
    QCOMPARE(Outcome(connection, table), QStringLiteral("Only One,1"));
    connection.ReadAhead({table});
    connection.Close();
    // After Close, even a query read ahead just before is refused with ErrClosed.
    QCOMPARE(Outcome(connection, table),
             QStringLiteral("error %1: Operation is not allowed when the object is closed.").arg(ado::ErrClosed));
}

// A connection opened ahead, on a thread, is taken by the Open that follows
// with the connection or the error that Open would have given by itself, and
// the queries read on it ahead with what they would have given.
void TestAdo::anOpenAheadGivesWhatAnOpenWould_data()
{
    QTest::addColumn<QString>("connect");
    // %1 is filled with mDatabase inside the test; appending .missing names a file that does not
    // exist.
    QTest::newRow("a good file") << ConnectionTo("%1");
    QTest::newRow("a missing file") << ConnectionTo("%1.missing");
    QTest::newRow("a missing driver") << QStringLiteral("Driver={No Such Driver};DBQ=%1;");
}

void TestAdo::anOpenAheadGivesWhatAnOpenWould()
{
    QFETCH(QString, connect);
    const QString text = connect.arg(mDatabase);
    const QString table = QStringLiteral("SELECT * FROM tblPantoneConvTable");
    const QString missing = QStringLiteral("SELECT * FROM tblNoSuchTable");
    ado::Connection plain;
    int32_t plainNumber = 0;
    const QString plainError = ErrorOf([&] { plain.Open(text); }, &plainNumber);
    ado::Connection ahead;
    // The missing table is read ahead too, so its error must also match what a plain query gives.
    ahead.OpenAhead(text, {table, missing});
    // OpenAhead alone leaves the connection not open until Open is called.
    QVERIFY(!ahead.IsOpen());
    // Open() with no argument uses this string, which equals the one opened ahead, so it takes the
    // result opened ahead.
    ahead.ConnectionString = text;
    int32_t aheadNumber = 0;
    QCOMPARE(ErrorOf([&] { ahead.Open(); }, &aheadNumber), plainError);
    QCOMPARE(aheadNumber, plainNumber);
    QCOMPARE(ahead.IsOpen(), plain.IsOpen());
    // Asking again for what was read ahead reads nothing twice.
    ahead.ReadAhead({table});
    // table is listed twice, so a second open of a query read ahead must also match the plain one,
    // errors included.
    for (const QString& source : {table, missing, table})
        QCOMPARE(Outcome(ahead, source), Outcome(plain, source));
    // Once taken, the next Open connects anew.
    ahead.Open(ConnectionTo(mDatabase));
    QVERIFY(!Outcome(ahead, table).startsWith(QLatin1String("error")));
}

void TestAdo::anOpenWithAnotherStringDropsTheOneAhead()
{
    const QString other = MakeDatabase(mDir, "PANTONENAM,R,G,B\nOnly One,1,2,3\n", QStringLiteral("other.mdb"));
    const QString table = QStringLiteral("SELECT * FROM tblPantoneConvTable");
    ado::Connection connection;
    connection.OpenAhead(ConnectionTo(mDatabase));
    // A different string does not take the connection opened ahead; it opens other.mdb directly.
    connection.Open(ConnectionTo(other));
    QCOMPARE(Outcome(connection, table), QStringLiteral("Only One,1"));
    // One never taken is let go with the connection.
    ado::Connection unused;
    // unused is destroyed at the end of the scope with its open still pending; the test checks
    // that this neither hangs nor crashes.
    unused.OpenAhead(ConnectionTo(mDatabase));
}

// Page 1 of the Pantone database zeroed: the driver follows a null pointer
// in its usage map while it reads the table.
void TestAdo::aDriverThatCrashesFailsTheOpening()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("PantoneConv.mdb");
    // Page 1 of PANTONE_DB is zeroed; the expected error names the signal that ended the driver.
    WriteFile(path, PageZeroed(ReadFile(PANTONE_DB), 1));
    QCOMPARE(ProgramsRead(path),
             QStringLiteral("error %1: The database driver crashed reading the file (Segmentation fault).")
                 .arg(ado::ErrProvider));
    // A query of its own on a connection opened without reading gets the same.
    ado::Connection connection;
    // Opening without reading ahead succeeds, and the crash only shows up once a query is run.
    connection.Open(ConnectionTo(path));
    QCOMPARE(Outcome(connection, kNames),
             QStringLiteral("error %1: The database driver crashed reading the file (Segmentation fault).")
                 .arg(ado::ErrProvider));
}

// Damaged copies of the Pantone database: every page zeroed in turn, cuts,
// and bytes changed at random. Each opens and reads, or fails with an error
// that says why; none ends the program.
void TestAdo::damagedDatabasesEndInAnError()
{
    const QByteArray good = ReadFile(PANTONE_DB);
    // Only whole pages are counted, so a trailing partial page is never zeroed.
    const int pages = int(good.size() / 4096);
    QList<QByteArray> copies;
    for (int page = 0; page < pages; ++page)
        copies << PageZeroed(good, page);
    // The cuts keep 100 bytes, one page, a third of the file, all but one page, and all but one
    // byte.
    for (const qsizetype cut : {qsizetype(100), qsizetype(4096), good.size() / 3, good.size() - 4096, good.size() - 1})
        copies << good.left(cut);
    // A fixed seed makes the same changed copies each run, so any failure can be repeated.
    QRandomGenerator random(20261217);
    for (int i = 0; i < 24; ++i) {
        QByteArray flipped = good;
        // Copy i gets 1 + i % 16 changed bytes, for example 1 for i = 0 and 16 for i = 15;
        // positions may repeat.
        for (int flip = 0; flip < 1 + i % 16; ++flip)
            flipped[random.bounded(int(good.size()))] = char(random.bounded(256));
        copies << flipped;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("PantoneConv.mdb");
    int opened = 0, failed = 0;
    for (qsizetype i = 0; i < copies.size(); ++i) {
        WriteFile(path, copies[i]);
        bool open = false;
        const QString outcome = ProgramsRead(path, &open);
        // Copies that open are only counted; their read text is not checked.
        if (open) {
            ++opened;
            continue;
        }
        ++failed;
        // The description must run more than ten characters past the number, so it says why the
        // read failed and is not bare.
        QVERIFY2(outcome.startsWith(QStringLiteral("error %1: ").arg(ado::ErrProvider)), qPrintable(outcome));
        QVERIFY2(outcome.size() > QStringLiteral("error %1: ").arg(ado::ErrProvider).size() + 10, qPrintable(outcome));
    }
    // Both outcomes must occur, so the set of copies exercises both paths.
    QVERIFY(opened > 0 && failed > 0);
}

void TestAdo::damageTheDriverReportsEndsTheRowsRead_data()
{
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("error");
    // No pages are filled, so every name must be read with no error.
    QTest::newRow("sound") << 0 << 0 << QString();
    // The driver skips them, says so on its standard error, and ends the rows
    // without failing.
    QTest::newRow("pages 20 to 29 unreadable")
        << 20 << 10
        << "The database driver reported damage while reading the rows: warning: page 20 from map doesn't match";
}

void TestAdo::damageTheDriverReportsEndsTheRowsRead()
{
    QFETCH(int, firstPage);
    QFETCH(int, pages);
    QFETCH(QString, error);
    QByteArray bytes = ReadFile(PANTONE_DB);
    // Pages 20 to 29, bytes 81920 to 122879, are filled with 0xFF; with a count of 0, nothing
    // changes.
    bytes.replace(firstPage * 4096, pages * 4096, QByteArray(pages * 4096, char(0xFF)));
    QTemporaryDir dir;
    const QString path = dir.filePath("PantoneConv.mdb");
    WriteFile(path, bytes);

    ado::Connection sound;
    sound.Open(ConnectionTo(PANTONE_DB));
    // The undamaged file gives the full 2800 names that the damaged reads are compared with.
    const QStringList every = ReadNames(sound, kNames).names;
    QCOMPARE(every.size(), 2800);

    // Read ahead, as the program reads them, and then asked for again.
    ado::Connection connection;
    connection.OpenAhead(ConnectionTo(path), {kTable, kNames});
    connection.Open(ConnectionTo(path));
    // kNames comes twice, so a second open after its read-ahead result has been taken is checked
    // as well.
    for (const QString& source : {kTable, kNames, kNames}) {
        const NamesRead read = ReadNames(connection, source);
        // startsWith with an empty error is always true, so the next line checks emptiness
        // exactly.
        QVERIFY2(read.error.startsWith(error), qPrintable(read.error));
        QCOMPARE(read.error.isEmpty(), error.isEmpty());
        QCOMPARE(read.number, error.isEmpty() ? 0 : ado::ErrProvider);
        // Even a cut-short read must yield names drawn from the full list, in its order.
        QVERIFY(InOrderWithin(read.names, every));
        if (error.isEmpty())
            QCOMPARE(read.names, every);
        else
            QVERIFY2(read.names.size() > 2000 && read.names.size() < 2800,
                     qPrintable(QString::number(read.names.size())));
    }
}

// Readers that do not answer as they should: each ends in a description of
// what happened, and no process is left behind.
void TestAdo::readersThatFail_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("clockSeconds");
    QTest::addColumn<QString>("failure");
    // Scripts that write to descriptor 3 send text there before they fail, so each failure is
    // reached after the reader has begun to answer.
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << 60
                             << "The database driver crashed reading the file (Segmentation fault).";
    QTest::newRow("aborts after connecting")
        << QByteArray("printf C >&3; kill -ABRT $$") << 60 << "The database driver crashed reading the file (Aborted).";
    // Only the rows that wait use a 1 s wall-clock bound; the others get 60 s, so the limit named
    // in their message is the one they hit.
    QTest::newRow("waits") << QByteArray("exec sleep 60") << 1 << "The database driver did not answer within 1 s.";
    QTest::newRow("lets go of the socket and waits")
        << QByteArray("exec 3>&-; exec sleep 60") << 1 << "The database driver did not answer within 1 s.";
    // The endless loop uses up processor time, so it hits the 1 s processor-time bound well before
    // the 60 s on the clock.
    QTest::newRow("spins") << QByteArray("while :; do :; done") << 60
                           << "The database driver did not finish reading the file within 1 s of processor time.";
    QTest::newRow("stops") << QByteArray("printf C >&3; exit 3") << 60
                           << "The database driver stopped reading the file (exit status 3).";
    QTest::newRow("answers nonsense") << QByteArray("printf 'Cnonsense' >&3") << 60
                                      << "The database driver's answer cannot be read.";
    // With no script, no reader file is created; %1 becomes its path.
    QTest::newRow("is missing") << QByteArray() << 60
                                << "The database reader %1 cannot be started: No such file or directory.";
}

void TestAdo::readersThatFail()
{
    QFETCH(QByteArray, script);
    QFETCH(int, clockSeconds);
    QFETCH(QString, failure);
    QTemporaryDir dir;
    const QString reader = dir.filePath("reader");
    const QString pidFile = dir.filePath("pid");
    if (!script.isEmpty()) {
        // The script first records its process id, so the test can check afterwards that the
        // process is gone.
        WriteFile(reader, "#!/bin/sh\necho $$ >" + pidFile.toUtf8() + "\n" + script + "\n");
        QVERIFY(QFile::setPermissions(reader, QFile::ReadOwner | QFile::ExeOwner));
    }
    // The first bound limits processor time and the second limits time on the clock, as the
    // failure messages show.
    const ado::ReaderBounds bounds{std::chrono::seconds(1), std::chrono::seconds(clockSeconds)};
    const ado::ReaderReply reply = ado::ReadThroughReader(ConnectionTo(mDatabase), {kNames}, bounds, reader);
    QCOMPARE(reply.failure, QString(failure).replace("%1", reader));
    // Any failure yields no query results at all.
    QVERIFY(reply.queries.isEmpty());
    if (!script.isEmpty()) {
        // The process id is read back from the file the script wrote before it failed.
        const pid_t pid = ReadFile(pidFile).trimmed().toInt();
        QVERIFY(pid > 0);
        // Ended and waited for: not even a zombie is left.
        QCOMPARE(kill(pid, 0), -1);
        QCOMPARE(errno, ESRCH);
    }
}

QTEST_GUILESS_MAIN(TestAdo)
#include "tst_ado.moc"
