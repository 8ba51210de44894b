// The Help button: its menu, and the help frame it opens.

#include "mainwindow/frmChart.h"

#include "help/mdi_Help.h"

void frmChart::ConnectHelp()
{
    mnuAbout = new forms::MenuItem(*mnuHelp, QStringLiteral("About Tintovane"));
    mnuHelp1 = new forms::MenuItem(*mnuHelp, QStringLiteral("Help"));
    mnuAbout->Click = [this] { mnuAbout_Click(); };
    mnuHelp1->Click = [this] { mnuHelp1_Click(); };
    cmdHelp->Click = [this] { cmdHelp_Click(); };
}

void frmChart::cmdHelp_Click() { forms::PopupMenu(*mnuHelp); }

void frmChart::mnuHelp1_Click()
{
    // Loaded already, the frame only comes forward.
    mdi_Help& frame = mdi_Help::Get();
    frame.Show();
    frame.raise();
}
