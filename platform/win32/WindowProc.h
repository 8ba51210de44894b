#pragma once
// The window procedure chain: each window has a procedure that the few
// messages the program handles itself pass through. A program may put its own
// procedure in front and hand on what it does not handle to the one before.

#include "Types.h"
#include "Window.h"

#include <cstdint>

namespace win32 {

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr int GWL_WNDPROC = -4;

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_NCDESTROY = 0x0082; // the last message a window gets
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;

// A window's own procedure: nothing to do, 0.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// With GWL_WNDPROC, makes `procedure` the window's procedure and returns the
// one it replaces; null for any other index.
WNDPROC SetWindowLongA(HWND window, int index, WNDPROC procedure);
LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the message through the window's procedure at once. After
// WM_NCDESTROY the window has its own procedure again.
LRESULT DispatchWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The same from the event loop, once the running handler has returned.
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Raises the window and makes it the active one when it is shown.
BOOL SetForegroundWindow(HWND window);

} // namespace win32
