/*
 * Puts a form's icon into the desktop's notification area and opens a popup menu when the icon
 * gets a right-button release. AddTrayIcon swaps the form's window procedure for TrayWndProc and
 * adds the icon. RemoveTrayIcon deletes the icon and restores the old procedure, and gTrayOn makes
 * a second add or remove return at once. Every call shares the single record gNid and the globals
 * above it, so the delete names whatever window and uID the last add or modify wrote there.
 * ShowTrayBalloon needs an icon already in and leaves a plain one in its place.
 */
#include "shell/Mod_Tray.h"

#include "vb/Numbers.h"
#include "win32/Sleep.h"

#include <cstring>

int16_t gTrayOn = 0;
forms::Form* gTrayForm = nullptr;
forms::Menu* gTrayMenu = nullptr;
win32::WNDPROC gOldWndProc = nullptr;
win32::NOTIFYICONDATA gNid{};

namespace {

const QString kNone = QStringLiteral("none");

// A fixed-length text field: the text, a NUL, then blanks to the end.
template <size_t N>
void WriteField(char (&field)[N], const QString& text)
{
    // Blanks first, then the text and its NUL over them: for a 64-byte field and "Hi" the bytes
    // are 'H', 'i', NUL and 61 blanks.
    std::memset(field, ' ', N);
    const QByteArray bytes = text.toLatin1() + '\0';
    std::memcpy(field, bytes.constData(), std::min<size_t>(N, size_t(bytes.size())));
}

} // namespace

void AddTrayIcon(forms::Form& form, forms::Menu& menu, const QString& text, const QString& title, uint8_t seconds)
{
    if (gTrayOn)
        return;
    gTrayForm = &form;
    gTrayMenu = &menu;
    // The returned procedure is kept so unhandled messages, and RemoveTrayIcon's restore, reach
    // the form's own one. Installing it before NIM_ADD means the icon's first callback already
    // meets TrayWndProc.
    gOldWndProc = win32::SetWindowLongA(form.hWnd(), win32::GWL_WNDPROC, &TrayWndProc);
    const bool balloon = text != kNone && title != kNone;
    // The shell knows an icon by its window and uID. SetTrayBalloon's NIM_MODIFY always uses uID
    // 1, so only an icon meant for a balloon is added under 1.
    gNid.uID = balloon ? 1 : 0;
    gNid.hWnd = form.hWnd();
    gNid.cbSize = sizeof(win32::NOTIFYICONDATA);
    gNid.hIcon = form.Icon();
    gNid.uFlags = win32::NIF_MESSAGE | win32::NIF_ICON;
    gNid.uCallbackMessage = WM_TRAYNOTIFY;
    win32::Shell_NotifyIconA(win32::NIM_ADD, &gNid);
    if (balloon) {
        SetTrayBalloon(text, title);
        // A 16-bit product, as the count of seconds was meant to be small.
        win32::Sleep(win32::DWORD(vb::CInt(double(seconds) * 1000)));
    }
    // Set only after any wait, so the icon counts as in from here on.
    gTrayOn = -1;
}

void SetTrayBalloon(const QString& text, const QString& title)
{
    gNid.cbSize = sizeof(win32::NOTIFYICONDATA);
    // With no form, the window and icon of the last add stay, so the modify still names that icon.
    gNid.hWnd = gTrayForm ? gTrayForm->hWnd() : gNid.hWnd;
    gNid.uID = 1;
    gNid.uFlags = win32::NIF_MESSAGE | win32::NIF_ICON | win32::NIF_INFO;
    gNid.uCallbackMessage = WM_TRAYNOTIFY;
    gNid.hIcon = gTrayForm ? gTrayForm->Icon() : gNid.hIcon;
    // The tip flag stays clear: the icon has no tool tip.
    WriteField(gNid.szTip, title);
    gNid.dwState = 0;
    gNid.dwStateMask = 0;
    WriteField(gNid.szInfo, text);
    WriteField(gNid.szInfoTitle, title);
    // The balloon has no icon and plays no sound.
    gNid.dwInfoFlags = win32::NIIF_NOSOUND | win32::NIIF_NONE;
    win32::Shell_NotifyIconA(win32::NIM_MODIFY, &gNid);
}

void ShowTrayBalloon(forms::Form& form, forms::Menu& menu, const QString& text, const QString& title, uint8_t seconds)
{
    if (!gTrayOn)
        return;
    RemoveTrayIcon();
    AddTrayIcon(form, menu, text, title, seconds);
    RemoveTrayIcon(); // the balloon goes with its icon
    // Re-added without a balloon, so under uID 0 and with no wait; the 1 second is never used.
    AddTrayIcon(form, menu, kNone, kNone, 1);
}

void RemoveTrayIcon()
{
    if (!gTrayOn)
        return;
    // With the flags cleared only window and uID are left, and those name the icon to delete.
    gNid.uFlags = 0;
    win32::Shell_NotifyIconA(win32::NIM_DELETE, &gNid);
    // gNid.hWnd is the window subclassed by AddTrayIcon. gTrayMenu stays set, while clearing
    // gTrayForm turns off TrayWndProc's menu branch.
    win32::SetWindowLongA(gNid.hWnd, win32::GWL_WNDPROC, gOldWndProc);
    gTrayForm = nullptr;
    gTrayOn = 0;
}

win32::LRESULT TrayWndProc(win32::HWND hWnd, win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam)
{
    // This is the window's last message. The icon goes and the old procedure is back before that
    // procedure sees it.
    if (message == win32::WM_NCDESTROY) {
        RemoveTrayIcon();
        return win32::CallWindowProcA(gOldWndProc, hWnd, message, wParam, lParam);
    }
    // With the callback message, lParam carries the mouse message, so only a right-button release
    // opens the menu.
    if (message == WM_TRAYNOTIFY && lParam == win32::WM_RBUTTONUP && gTrayForm) {
        // Bringing the form forward first lets the menu close when the user clicks outside it.
        win32::SetForegroundWindow(gTrayForm->hWnd());
        // The chosen item's handler runs before this returns; "Show Me"
        // takes the icon out and clears gTrayForm.
        forms::PopupMenu(*gTrayMenu);
        if (gTrayForm)
            win32::PostMessageA(gTrayForm->hWnd(), win32::WM_NULL, 0, 0);
        return 0;
    }
    return win32::CallWindowProcA(gOldWndProc, hWnd, message, wParam, lParam);
}
