#pragma once
// The tray icon: a form can hide behind an icon in the desktop's notification
// area, whose right-button release pops up one of the form's menus. While the
// icon is in, TrayWndProc sits in front of the form's window procedure.

#include "forms/Form.h"
#include "forms/Menu.h"
#include "win32/ShellNotify.h"
#include "win32/WindowProc.h"

#include <QString>

#include <cstdint>

// The message the icon's mouse events come as.
constexpr win32::UINT WM_TRAYNOTIFY = 2025;

// -1 while the icon is in the tray and TrayWndProc installed, else 0.
extern int16_t gTrayOn;
// The form that owns the icon, while it is in.
extern forms::Form* gTrayForm;
// The menu the icon pops up; kept after the icon goes.
extern forms::Menu* gTrayMenu;
extern win32::WNDPROC gOldWndProc;
// The one notification record; each operation writes only its own fields.
extern win32::NOTIFYICONDATA gNid;

// Puts the form's icon in the tray unless one is there. Unless text or title
// is "none", the icon shows them as a balloon and the program then stands
// still for that many seconds.
void AddTrayIcon(forms::Form& form, forms::Menu& menu, const QString& text, const QString& title, uint8_t seconds);
// With an icon in the tray: the balloon on a fresh icon, then a plain one.
void ShowTrayBalloon(forms::Form& form, forms::Menu& menu, const QString& text, const QString& title, uint8_t seconds);
void SetTrayBalloon(const QString& text, const QString& title);
// Takes the icon out and gives the form its own window procedure back.
void RemoveTrayIcon();
win32::LRESULT TrayWndProc(win32::HWND hWnd, win32::UINT message, win32::WPARAM wParam, win32::LPARAM lParam);
