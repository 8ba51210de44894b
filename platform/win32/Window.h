#pragma once
// Window handles: on this platform a window is its Qt widget.

class QWidget;

namespace win32 {

using HWND = QWidget*;

} // namespace win32
