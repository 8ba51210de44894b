#include "App.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace vb {

namespace {

QString& OverriddenPath()
{
    static QString path;
    return path;
}

} // namespace

QString App::Path()
{
    if (!OverriddenPath().isEmpty())
        return OverriddenPath();
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void App::SetPath(const QString& folder)
{
    OverriddenPath() = QDir::cleanPath(folder);
}

QString ProgramFile(const QString& relativeName)
{
    QString relative = relativeName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return App::Path() + relative;
}

QString Command()
{
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

} // namespace vb
