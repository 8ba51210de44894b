#include "App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vb {

namespace {

QString& OverriddenPath()
{
    static QString path;
    return path;
}

// The executable itself; Qt tells it only once the application object exists.
QFileInfo Executable() { return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()); }

} // namespace

QString App::Path()
{
    if (!OverriddenPath().isEmpty())
        return OverriddenPath();
    if (!QCoreApplication::instance())
        return QDir::cleanPath(Executable().path());
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void App::SetPath(const QString& folder) { OverriddenPath() = QDir::cleanPath(folder); }

bool App::PrevInstance()
{
    static const bool anotherRuns = [] {
        const QString name = Executable().completeBaseName();
        const QString lockPath = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
            + QStringLiteral("/%1.lock").arg(name);
        // Held open, and so locked, until the process ends; not inherited by
        // programs this one starts.
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false; // no lock to be had: let this copy run
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return false;
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }();
    return anotherRuns;
}

QString ProgramFile(const QString& relativeName)
{
    QString relative = relativeName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return App::Path() + relative;
}

void End() { throw EndProgram{}; }

QString Command() { return QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')); }

} // namespace vb
