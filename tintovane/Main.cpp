/*
 * Starts the program in two parts. BeforeApplication sets up the runtime, checks the display and,
 * unless another copy runs, opens the database ahead. Main shows an hourglass, refuses a second
 * copy with a sound and a message, removes files a killed copy left aside, connects the database
 * and shows the chart window.
 */
#include "tintovane/Main.h"

#include "app/Database.h"
#include "app/Mod_Form.h"
#include "forms/Application.h"
#include "forms/MsgBox.h"
#include "forms/Screen.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/FileAside.h"
#include "winmm/Sound.h"

void BeforeApplication(int argc, char** argv)
{
    forms::InitApplication();
    forms::RequireDisplay(argc, argv);
    if (!vb::App::PrevInstance())
        OpenDatabaseAhead(frmChart::PantoneQueries());
}

void Main()
{
    vb::ResumeNext trap;
    // The hourglass stays until the last step resets it, after the chart window is shown.
    trap([] { forms::Screen.SetMousePointer(forms::vbHourglass); });
    trap([] {
        if (vb::App::PrevInstance()) {
            PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
            forms::MsgBox(QStringLiteral("Tintovane is already running."), forms::vbExclamation,
                          QStringLiteral("Quorvel"));
            vb::End();
        }
    });
    // Only this copy writes the program's files now: what a killed one left
    // aside goes.
    vb::RemoveStaleAsides(vb::App::Path());
    vb::RemoveStaleAsides(vb::ProgramFile(QStringLiteral("/Capture")));
    trap([] { ConnectDatabase(); });
    trap([] { frmChart::Get().Show(); });
    trap([] { forms::Screen.SetMousePointer(forms::vbDefault); });
}
