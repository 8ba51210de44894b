// The main window's load and its closing step.

#include "mainwindow/frmChart.h"

#include "app/Database.h"
#include "app/Mod_Form.h"
#include "forms/Screen.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

void frmChart::Form_Load()
{
    // The Pantone table, open for the whole run. A database whose table
    // cannot be read ends the program as a failed connection does.
    try {
        rs = std::make_unique<ado::Recordset>();
        rs->Open(QStringLiteral("SELECT * FROM tblPantoneConvTable"), *gConnection, ado::adOpenKeyset,
                 ado::adLockOptimistic, -1);
    } catch (const vb::Error& e) {
        ReportDatabaseFailure(e.description());
    }

    Move((forms::Screen.Width() - Width()) / 2, (forms::Screen.Height() - Height()) / 2);
}

void frmChart::Form_QueryUnload(int&, int)
{
    PlayWave(QStringLiteral("erase"), win32::SND_ASYNC);
    vb::ResumeNext trap;
    if (rs) {
        trap([this] { rs->Close(); });
        rs.reset();
    }
    if (gConnection) {
        trap([] { gConnection->Close(); });
        gConnection.reset();
    }
}
