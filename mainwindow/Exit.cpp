// The ways the program ends: the Exit button, the tray menu, closing the window.

#include "mainwindow/frmChart.h"

#include "app/Database.h"
#include "app/Mod_Form.h"
#include "capture/frmMagnify.h"
#include "capture/frmRectangle.h"
#include "help/mdi_Help.h"
#include "mainwindow/Palette.h"
#include "shell/Mod_Tray.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "viewer/frmPrint.h"
#include "winmm/Sound.h"

namespace {

QString LastColorFile() { return vb::ProgramFile(QStringLiteral("/lastcolor.cps")); }

} // namespace

void frmChart::WriteLastColor()
{
    // The file is written aside and replaces the old one only once complete.
    const int n = vb::FreeFile();
    vb::Open(LastColorFile(), vb::OpenMode::Output, n);
    vb::PrintNumber(n, lblSelColor->BackColor());
    vb::Close(n);
    mLastColorWritten = true;
}

void frmChart::WriteLastColorOrReport()
{
    try {
        WriteLastColor();
    } catch (const vb::Error& e) {
        // The Exit button wrote the same colour a moment before.
        if (!mLastColorWritten)
            ReportUnsavedColours(QStringLiteral("last color"), LastColorFile(), e.description());
    }
}

void frmChart::cmdExit_Click()
{
    PlayWave(QStringLiteral("erase"), win32::SND_ASYNC);
    vb::ResumeNext trap;
    // The closing step below writes it again, and tells of a failure.
    trap([this] { WriteLastColor(); });
    trap([] { mdi_Help::Instance().Unload(); });
    trap([] { frmMagnify::Instance().Unload(); });
    trap([] { frmRectangle::Instance().Unload(); });
    trap([] { frmPrint::Instance().Unload(); });
    trap([this] { Unload(); });
}

void frmChart::mnuTrayExit_Click() { cmdExit_Click(); }

void frmChart::mnuTrayShow_Click()
{
    Show();
    RemoveTrayIcon();
}

void frmChart::Form_QueryUnload(int&, int)
{
    PlayWave(QStringLiteral("erase"), win32::SND_ASYNC);
    vb::ResumeNext trap;
    trap([this] { WriteLastColorOrReport(); });
    trap([] { mdi_Help::Instance().Unload(); });
    trap([] { frmMagnify::Instance().Unload(); });
    trap([] { frmRectangle::Instance().Unload(); });
    trap([] { frmPrint::Instance().Unload(); });
    if (rs) {
        trap([this] { rs->Close(); });
        rs.reset();
    }
    if (gConnection) {
        trap([] { gConnection->Close(); });
        gConnection.reset();
    }
}
