#include "tintovane/Main.h"

#include "app/Database.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

int main(int argc, char** argv)
{
    forms::InitApplication();
    OpenDatabaseAhead(frmChart::PantoneQueries());
    forms::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    try {
        Main();
    } catch (const vb::EndProgram&) {
        return 0;
    }
    return application.Run();
}
