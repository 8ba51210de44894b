#include "tintovane/Main.h"

#include "forms/Application.h"
#include "vb/App.h"

#include <QApplication>

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    try {
        Main();
    } catch (const vb::EndProgram&) {
        return 0;
    }
    return QApplication::exec();
}
