#pragma once
// Synthesised key strokes.

#include "Types.h"

namespace win32 {

constexpr BYTE VK_SNAPSHOT = 0x2C;
constexpr DWORD KEYEVENTF_KEYUP = 0x2;

// Of the keys, Print Screen does what the system does with it: its press
// puts a picture of the whole screen on the clipboard.
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, DWORD dwExtraInfo);

} // namespace win32
