/*
 * Runs the database reader as a child process for one exchange and turns its answer into a
 * ReaderReply. Run makes a socket pair, spawns the reader with one end, bounds its processor time,
 * sends the request and half-closes, reads until the reader closes, the deadline passes or the
 * reply grows too long, and then reaps it, killing it if needed. DecodeReply walks the tag-led
 * reply with a wire::Cursor, keeping the queries decoded before any fault. Only when the reply
 * cannot be read does HowItEnded turn the child's end status into the failure.
 */
#include "Reader.h"

#include "ReaderWire.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sqlext.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ado {

namespace {

// Far more than any table of a database the program reads; a reader looping
// on a damaged file is stopped here at the latest.
constexpr qsizetype kLongestReply = qsizetype(256) << 20;

// The length is passed explicitly, so text with embedded NUL bytes is kept whole.
QString FromWire(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool IsIntegerType(int type)
{
    return type == SQL_INTEGER || type == SQL_SMALLINT || type == SQL_TINYINT || type == SQL_BIGINT || type == SQL_BIT;
}

bool IsRealType(int type)
{
    return type == SQL_REAL || type == SQL_FLOAT || type == SQL_DOUBLE || type == SQL_NUMERIC || type == SQL_DECIMAL;
}

// Integer SQL types become qlonglong and real ones, NUMERIC and DECIMAL included, become double;
// dates and everything else stay text. Text that does not convert gives 0.
QVariant ColumnValue(std::string_view text, int type)
{
    const QString value = FromWire(text);
    if (IsIntegerType(type))
        return value.toLongLong();
    if (IsRealType(type))
        return value.toDouble();
    return value;
}

QStringList Names(wire::Cursor& cursor)
{
    QStringList names;
    // Checking ok() stops a garbled count from looping on a cursor that has already failed.
    for (uint32_t count = cursor.Int(); cursor.ok() && count > 0; --count)
        names << FromWire(cursor.Text());
    return names;
}

// Each row is a kRow tag, then one presence byte per column: 1 followed by the text, or 0 for
// null. Rows read before kRowsFailed or kRowsReported stay in the result.
bool DecodeRows(wire::Cursor& cursor, ReaderQuery& query, const QList<int>& types)
{
    for (;;) {
        const char tag = cursor.Tag();
        if (tag == wire::kRowsEnd)
            return true;
        if (tag == wire::kRowsFailed) {
            query.rowsFailed = true;
            query.diagnostics = FromWire(cursor.Text());
            return cursor.ok();
        }
        if (tag == wire::kRowsReported) {
            query.driverReport = FromWire(cursor.Text());
            return cursor.ok();
        }
        if (tag != wire::kRow)
            return false;
        QList<QVariant> row;
        row.reserve(types.size());
        for (const int type : types) {
            const char present = cursor.Tag();
            if (present == 1)
                row << ColumnValue(cursor.Text(), type);
            else if (present == 0)
                row << QVariant();
            else
                return false;
        }
        // A row whose bytes ran out is dropped, and the whole reply counts as unreadable.
        if (!cursor.ok())
            return false;
        query.result.rows << row;
    }
}

bool DecodeQuery(wire::Cursor& cursor, ReaderQuery& query)
{
    const char tag = cursor.Tag();
    if (tag == wire::kNotRun) {
        query.diagnostics = FromWire(cursor.Text());
        query.tablesKnown = cursor.Int() != 0;
        query.tables = Names(cursor);
        return cursor.ok();
    }
    if (tag != wire::kHeader)
        return false;
    query.ran = true;
    QList<int> types;
    for (uint32_t count = cursor.Int(); cursor.ok() && count > 0; --count) {
        query.result.columns << FromWire(cursor.Text());
        // Types travel as uint32 and are cast back through int32, so negative ODBC types keep
        // their sign: SQL_BIGINT arrives as -5, not 4294967291.
        types << int(int32_t(cursor.Int()));
    }
    return cursor.ok() && DecodeRows(cursor, query, types);
}

// A connected reply must hold exactly sourceCount queries, then kEnd and no trailing bytes; a
// reader that died mid-answer fails here.
bool DecodeInto(wire::Cursor& cursor, qsizetype sourceCount, ReaderReply& reply)
{
    const char tag = cursor.Tag();
    if (tag == wire::kNotConnected) {
        reply.diagnostics = FromWire(cursor.Text());
        reply.drivers = Names(cursor);
    } else if (tag == wire::kConnected) {
        reply.connected = true;
        for (qsizetype i = 0; i < sourceCount; ++i) {
            ReaderQuery query;
            if (!DecodeQuery(cursor, query))
                return false;
            reply.queries << query;
        }
    } else {
        return false;
    }
    return cursor.Tag() == wire::kEnd && cursor.ok() && cursor.AtEnd();
}

std::string Request(const QString& connectionString, const QStringList& sources)
{
    std::string request;
    // The pid comes first so that the reader can check that the process which started it sent the
    // request.
    wire::PutInt(request, uint32_t(getpid()));
    wire::PutText(request, connectionString.toStdString());
    wire::PutInt(request, uint32_t(sources.size()));
    for (const QString& source : sources)
        wire::PutText(request, source.toStdString());
    return request;
}

// startError holds the errno from socketpair or posix_spawn; status is the raw waitpid status.
struct Exchange {
    int startError = 0;
    QByteArray reply;
    bool timedOut = false;
    bool tooLong = false;
    int status = 0;
};

// Starts `program` with the socket as its descriptor wire::kSocket, its
// standard output on our standard error, nothing else of ours open, and
// every signal as a new process has it.
int Spawn(const QByteArray& program, int socket, pid_t& pid)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, socket, wire::kSocket);
    // Every descriptor above wire::kSocket is closed, including any of ours opened without
    // close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, wire::kSocket + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    // An empty mask and default dispositions undo any signals this program blocks or ignores,
    // which the child would otherwise inherit across exec.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    const int error = posix_spawn(&pid, program.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

void SendRequest(int socket, const std::string& request)
{
    for (size_t sent = 0; sent < request.size();) {
        // MSG_NOSIGNAL turns a reader that has already gone into an EPIPE error rather than a
        // SIGPIPE that would end this program.
        const ssize_t n = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // the reader is gone; its end tells why
        sent += size_t(n);
    }
    // Half-closing is how the reader learns that the request is complete: its read returns 0.
    shutdown(socket, SHUT_WR);
}

using Clock = std::chrono::steady_clock;

void ReceiveReply(int socket, Clock::time_point deadline, Exchange& exchange)
{
    char chunk[65536];
    for (;;) {
        // The time left is rounded up, so a remainder of 0.4 ms still polls for 1 ms instead of
        // timing out early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{socket, POLLIN, 0};
        const int polled = left.count() > 0 ? poll(&ready, 1, int(left.count())) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0) {
            exchange.timedOut = true;
            return;
        }
        const ssize_t n = read(socket, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the reader closed its end; a read error also ends receiving, and decoding
        // then judges what arrived.
        if (n <= 0)
            return;
        exchange.reply.append(chunk, n);
        // Chunks run up to 64 KiB, so the reply may pass 256 MB by up to that much before this
        // stops it.
        if (exchange.reply.size() > kLongestReply) {
            exchange.tooLong = true;
            return;
        }
    }
}

// Waits for the reader's end: it ends once it has let go of the socket, and
// is ended at the deadline or when it said too much.
void AwaitEnd(pid_t pid, Clock::time_point deadline, Exchange& exchange)
{
    // The child is polled every millisecond until the deadline. A child already judged to have
    // timed out or said too much goes straight to SIGKILL, and the blocking wait after the kill
    // reaps it so no zombie is left.
    while (!exchange.timedOut && !exchange.tooLong) {
        const pid_t ended = waitpid(pid, &exchange.status, WNOHANG);
        if (ended == pid)
            return;
        // A waitpid error other than EINTR, such as ECHILD, gives up without a kill.
        if (ended < 0 && errno != EINTR)
            return;
        if (Clock::now() >= deadline)
            exchange.timedOut = true;
        else
            usleep(1000);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &exchange.status, 0) < 0 && errno == EINTR) { }
}

// Processor time past the bound ends the reader with SIGXCPU.
void BoundProcessorTime(pid_t pid, std::chrono::seconds bound)
{
    // At the soft limit the kernel sends SIGXCPU, which ends the reader under its default
    // disposition; one second later, the hard limit ends it with SIGKILL.
    const rlimit limit{rlim_t(bound.count()), rlim_t(bound.count() + 1)};
    prlimit(pid, RLIMIT_CPU, &limit, nullptr);
}

Exchange Run(const QString& program, const std::string& request, const ReaderBounds& bounds)
{
    Exchange exchange;
    int sockets[2];
    // Both ends are close-on-exec, so neither leaks into other children; the dup2 in Spawn gives
    // the reader a copy without that flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        exchange.startError = errno;
        return exchange;
    }
    // The deadline starts before the spawn, so the clock bound covers the whole exchange.
    const Clock::time_point deadline = Clock::now() + bounds.clock;
    pid_t pid = 0;
    exchange.startError = Spawn(QFile::encodeName(program), sockets[1], pid);
    // Our copy of the reader's end must go, or the read would never see the end of the reply after
    // the reader exits.
    close(sockets[1]);
    if (exchange.startError == 0) {
        BoundProcessorTime(pid, bounds.processor);
        SendRequest(sockets[0], request);
        ReceiveReply(sockets[0], deadline, exchange);
        AwaitEnd(pid, deadline, exchange);
    }
    close(sockets[0]);
    return exchange;
}

// Order matters: a reader we killed for time or length also shows SIGKILL, so those causes are
// checked before the generic crash. For example, a 1500 ms clock bound reads as "within 2 s".
QString HowItEnded(const Exchange& exchange, const ReaderBounds& bounds)
{
    if (exchange.timedOut)
        return QStringLiteral("The database driver did not answer within %1 s.")
            .arg(std::chrono::ceil<std::chrono::seconds>(bounds.clock).count());
    if (WIFSIGNALED(exchange.status) && WTERMSIG(exchange.status) == SIGXCPU)
        return QStringLiteral("The database driver did not finish reading the file within %1 s of processor time.")
            .arg(bounds.processor.count());
    if (exchange.tooLong)
        return QStringLiteral("The database driver gave more than %1 MB reading the file.").arg(kLongestReply >> 20);
    if (WIFSIGNALED(exchange.status))
        return QStringLiteral("The database driver crashed reading the file (%1).")
            .arg(QString::fromUtf8(sigdescr_np(WTERMSIG(exchange.status))));
    if (WIFEXITED(exchange.status) && WEXITSTATUS(exchange.status) != 0)
        return QStringLiteral("The database driver stopped reading the file (exit status %1).")
            .arg(WEXITSTATUS(exchange.status));
    return {};
}

} // namespace

ReaderReply DecodeReply(const QByteArray& bytes, qsizetype sourceCount)
{
    ReaderReply reply;
    wire::Cursor cursor(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (!DecodeInto(cursor, sourceCount, reply))
        reply.failure = QStringLiteral("The database driver's answer cannot be read.");
    return reply;
}

QString ReaderProgram()
{
    static const QString name = QStringLiteral("/tintovane_dbreader");
    // /proc/self/exe resolves to the running executable, so this is its directory; otherwise the
    // build's DATABASE_READER_DIR is used.
    const QString beside = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + name;
    return QFileInfo(beside).isExecutable() ? beside : QStringLiteral(DATABASE_READER_DIR) + name;
}

ReaderReply ReadThroughReader(const QString& connectionString, const QStringList& sources, const ReaderBounds& bounds,
                              const QString& program)
{
    const QString reader = program.isEmpty() ? ReaderProgram() : program;
    const Exchange exchange = Run(reader, Request(connectionString, sources), bounds);
    if (exchange.startError != 0) {
        ReaderReply reply;
        reply.failure = QStringLiteral("The database reader %1 cannot be started: %2.")
                            .arg(reader, qt_error_string(exchange.startError));
        return reply;
    }
    ReaderReply reply = DecodeReply(exchange.reply, sources.size());
    // The end status is consulted only when the reply cannot be read: a reader that answered fully
    // counts as a success however it ended, and one that exited cleanly with an unreadable reply
    // keeps the generic message.
    if (!reply.failure.isEmpty()) {
        if (const QString ended = HowItEnded(exchange, bounds); !ended.isEmpty())
            reply.failure = ended;
    }
    return reply;
}

} // namespace ado
