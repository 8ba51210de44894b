// Hiding the main window behind the tray icon, and its menu.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "shell/Mod_Tray.h"
#include "win32/ShellNotify.h"
#include "winmm/Sound.h"

#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

std::vector<QImage> frmChart::ProgramIconSizes()
{
    // Three overlapping discs of red, green and blue on a white tile.
    std::vector<QImage> sizes;
    for (int size : {16, 22, 32, 48}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x56, 0x78, 0xA8));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
        painter.setPen(Qt::NoPen);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        const double r = size * 0.27;
        const QPointF centres[] = {{size * 0.5, size * 0.36}, {size * 0.36, size * 0.62}, {size * 0.64, size * 0.62}};
        const QColor inks[] = {QColor(255, 90, 90), QColor(90, 220, 90), QColor(90, 120, 255)};
        for (int i = 0; i < 3; ++i) {
            painter.setBrush(inks[i]);
            painter.drawEllipse(centres[i], r, r);
        }
        painter.end();
        sizes.push_back(std::move(image));
    }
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
