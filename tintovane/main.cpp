/*
 * Runs the start-up before and after building the application object, then its loop; a
 * vb::EndProgram out of Main returns 0.
 */
#include "tintovane/Main.h"

#include "forms/Application.h"
#include "vb/App.h"

int main(int argc, char** argv)
{
    BeforeApplication(argc, argv);
    forms::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));
    try {
        Main();
    } catch (const vb::EndProgram&) {
        return 0;
    }
    return application.Run();
}
