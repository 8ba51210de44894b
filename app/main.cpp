/*
 * Sets up forms before the QApplication exists, runs Main, then Qt's event loop until quit.
 */
#include "app/Main.h"

#include "forms/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    Main();
    return QApplication::exec();
}
