#pragma once
// Icons in the desktop's notification area (the tray), on QSystemTrayIcon.
// An icon is known by its window and id; its mouse events reach that window's
// procedure as the callback message, with the id as wParam and the mouse
// message (WM_RBUTTONUP, ...) as lParam.

#include "Types.h"
#include "Window.h"

class QIcon;

namespace win32 {

using HICON = const QIcon*;

struct NOTIFYICONDATA {
    DWORD cbSize; // sizeof(NOTIFYICONDATA)
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    // Texts end at a NUL character or at the field's end.
    char szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    char szInfo[256];
    UINT uTimeout; // of the balloon, in milliseconds; 0 for the desktop's own
    char szInfoTitle[64];
    DWORD dwInfoFlags;
};

constexpr DWORD NIM_ADD = 0;
constexpr DWORD NIM_MODIFY = 1;
constexpr DWORD NIM_DELETE = 2;

constexpr UINT NIF_MESSAGE = 0x01;
constexpr UINT NIF_ICON = 0x02;
constexpr UINT NIF_TIP = 0x04;
constexpr UINT NIF_INFO = 0x10;

constexpr DWORD NIIF_NONE = 0x00;
constexpr DWORD NIIF_NOSOUND = 0x10;

// Adds, changes or deletes an icon. A balloon (NIF_INFO) is on the screen,
// painted and pointing at its icon, when the call returns: for an icon just
// added, that waits until the tray host has taken it in (3 s at most). FALSE for an icon that is already there
// (add) or not there (modify, delete), or a record of another size.
BOOL Shell_NotifyIconA(DWORD message, NOTIFYICONDATA* data);

// True when the desktop has a notification area to show icons in.
bool NotificationAreaAvailable();

} // namespace win32
