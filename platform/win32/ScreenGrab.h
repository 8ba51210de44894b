#pragma once
// Device contexts on the screen: the pixels the X server shows, read from its
// root window. A window's context is the part of the screen where the window
// lies, so it shows whatever covers it there.

#include "DeviceContext.h"
#include "Types.h"

#include <QImage>
#include <QMargins>
#include <QRect>

#include <cstdint>

namespace win32 {

// An X window id, as the screen contexts know windows. The desktop window is
// the root window.
using XWindow = uintptr_t;

XWindow GetDesktopWindow();

enum SystemMetric : int { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };
// The screen's width or height in pixels as it is now: the X server's root
// window, which follows changes of resolution. 0 when there is no X display.
int GetSystemMetrics(int index);

// The context of a window's client area, or of the whole window with its
// frame. For the desktop window both are the whole screen. Null when there
// is no X display or no such window.
HDC GetDC(XWindow hWnd);
HDC GetWindowDC(XWindow hWnd);
// 1 when `hdc` was a screen context and is now released.
int ReleaseDC(XWindow hWnd, HDC hdc);

// The window's outer rectangle on the screen, in pixels: the window
// manager's frame round it where one frames it. 0 when there is no X display
// or no such window.
BOOL GetWindowRect(XWindow hWnd, RECT* rect);

// The frame a window manager puts round the window, in pixels, as it tells
// (_NET_FRAME_EXTENTS); for a window it has not framed yet, asked of it
// first (_NET_REQUEST_FRAME_EXTENTS, answered within half a second). None
// without a window manager that tells it.
QMargins FrameExtents(XWindow hWnd);

// Whether `hdc` is a screen context; its area in root-window pixels.
bool IsScreenDC(HDC hdc);
QRect ScreenArea(HDC hdc);

// The root window's pixels in the part of `area` that lies on it, as opaque
// RGB32. Null when that part is empty or there is no X display.
QImage ReadScreen(const QRect& area);

} // namespace win32
