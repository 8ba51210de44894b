// appicon: writes the program's icon for the desktop's icon theme, one file
// FOLDER/hicolor/NxN/apps/tintovane.png for each size N.
//
//   appicon FOLDER N...

#include "mainwindow/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: appicon FOLDER N...\n");
        return 2;
    }
    for (const QString& n : arguments.mid(2)) {
        const int size = n.toInt();
        const QString apps = QStringLiteral("%1/hicolor/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = apps + QStringLiteral("/tintovane.png");
        if (size <= 0 || !QDir().mkpath(apps) || !DrawProgramIcon(size).save(file)) {
            std::fprintf(stderr, "appicon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
