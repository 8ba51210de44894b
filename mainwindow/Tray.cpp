// Hiding the main window behind the tray icon, and its menu.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "mainwindow/ProgramIcon.h"
#include "shell/Mod_Tray.h"
#include "win32/ShellNotify.h"
#include "winmm/Sound.h"

#include <QImage>

#include <vector>

std::vector<QImage> frmChart::ProgramIconSizes()
{
    std::vector<QImage> sizes;
    for (int size : {16, 22, 32, 48})
        sizes.push_back(DrawProgramIcon(size));
    return sizes;
}

void frmChart::ConnectTray()
{
    cmdHide->Click = [this] { cmdHide_Click(); };
    mnuTrayShow->Click = [this] { mnuTrayShow_Click(); };
    mnuTrayExit->Click = [this] { mnuTrayExit_Click(); };
}

void frmChart::cmdHide_Click()
{
    // Hidden without an icon, the window could not be had back.
    if (!win32::NotificationAreaAvailable()) {
        PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
        forms::MsgBox(QStringLiteral("There is no notification area on this desktop to hide in."));
        return;
    }
    Hide();
    AddTrayIcon(*this, *mnuTray, QStringLiteral("none"), QStringLiteral("none"), 1);
    ShowTrayBalloon(*this, *mnuTray, QStringLiteral("Right click me for a menu"), QStringLiteral("Tintovane"), 2);
}

void frmChart::Form_Resize()
{
    if (WindowState() != forms::vbMinimized)
        return;
    // Minimised into the tray when there is one; else the desktop keeps the
    // minimised window where the user finds it again.
    if (!win32::NotificationAreaAvailable())
        return;
    Hide();
    SetWindowState(forms::vbNormal);
    AddTrayIcon(*this, *mnuTray, QStringLiteral("none"), QStringLiteral("none"), 1);
}
