#pragma once
// The common controls' tool-tip window class, "tooltips_class32", over Qt,
// and the window calls that create, place and message it.

#include "Types.h"
#include "Window.h"
#include "WindowProc.h"

namespace win32 {

using HINSTANCE = intptr_t;
using HMENU = intptr_t;

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};

// The tool record of TTM_ADDTOOLA; pointers and handles at this platform's width.
struct TOOLINFO {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    uintptr_t uId;
    RECT rect;
    HINSTANCE hinst;
    const char* lpszText;
    LPARAM lParam;
};

constexpr int CW_USEDEFAULT = int(0x80000000);
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_EX_TOPMOST = 0x8;
constexpr DWORD TTS_ALWAYSTIP = 0x1;
constexpr DWORD TTS_NOPREFIX = 0x2;
constexpr DWORD TTS_BALLOON = 0x40;
constexpr UINT TTF_CENTERTIP = 0x2;
constexpr UINT TTF_SUBCLASS = 0x10;
constexpr UINT TTF_TRANSPARENT = 0x100;
constexpr UINT TTM_SETDELAYTIME = 1027;
constexpr UINT TTM_ADDTOOLA = 1028;
constexpr UINT TTM_SETTIPBKCOLOR = 1043;
constexpr UINT TTM_SETTIPTEXTCOLOR = 1044;
constexpr UINT TTM_SETTITLEA = 1056;
constexpr WPARAM TTDT_AUTOPOP = 2;
constexpr WPARAM TTDT_INITIAL = 3;
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(intptr_t(-1));
constexpr UINT SWP_NOSIZE = 0x1;
constexpr UINT SWP_NOMOVE = 0x2;
constexpr UINT SWP_NOACTIVATE = 0x10;

// The program's own instance.
constexpr HINSTANCE ProgramInstance = 0x400000;

// Registers the tool-tip class; TRUE.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes);
// Of the classes, only a registered "tooltips_class32" is made; 0 otherwise.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Only the z-order: HWND_TOPMOST keeps the window above the others.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// The tool-tip messages above; a message to window 0 is lost.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The window under the screen point; labels and images, windowless, give their container.
HWND WindowFromPoint(POINT point);
BOOL GetClientRect(HWND window, RECT* rect);

} // namespace win32
