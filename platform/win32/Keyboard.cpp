/*
 * Turns a synthesised Print Screen press into a grab of the primary screen placed on the
 * clipboard.
 */
#include "Keyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace win32 {

void keybd_event(BYTE bVk, BYTE /*bScan*/, DWORD dwFlags, DWORD /*dwExtraInfo*/)
{
    // Only a press of Print Screen acts.
    if (bVk != VK_SNAPSHOT || (dwFlags & KEYEVENTF_KEYUP))
        return;
    // Without a primary screen nothing happens.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QGuiApplication::clipboard()->setImage(screen->grabWindow(0).toImage());
}

} // namespace win32
