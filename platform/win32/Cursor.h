#pragma once
// The mouse pointer across the whole screen: where it is, and the capture
// that sends every press and release to one window, wherever they happen
// and whether that window is shown or not.

#include "Types.h"
#include "Window.h"

namespace win32 {

// The pointer's position in screen pixels.
BOOL GetCursorPos(POINT* point);

// From now on every press and release of a mouse button anywhere on the
// screen reaches `window` as its own mouse event, in its coordinates, and the
// pointer keeps the window's cross or arrow over the whole screen. The grab
// is taken on the root window, so the window may be hidden. While another
// program holds the pointer the grab is tried again for about a second;
// FALSE when it could not be had. A capture held before moves to `window`.
BOOL SetCapture(HWND window);
// Ends the capture; FALSE when there was none.
BOOL ReleaseCapture();
// The window that has the capture, or null.
HWND GetCapture();

// True when `point` (screen pixels) lies in the client area of `window`,
// with no other window on top of it there.
bool IsWindowOnTopAt(HWND window, POINT point);

} // namespace win32
