#pragma once
// Event arguments as the program's handlers take them.

#include <Qt>

#include <functional>

namespace forms {

// Button: 1 left, 2 right, 4 middle (for moves: all buttons held).
// Shift: 1 shift, 2 ctrl, 4 alt. X, Y: in the control's scale units.
using MouseEvent = std::function<void(int Button, int Shift, float X, float Y)>;

enum MouseButtonConstants : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftConstants : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

int MouseButtonBits(Qt::MouseButtons buttons);
int ShiftBits(Qt::KeyboardModifiers modifiers);

} // namespace forms
