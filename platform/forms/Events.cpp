/*
 * Turns Qt's mouse button and modifier flags into the handlers' bit values, dropping any others:
 * left and middle held give 1 | 4 = 5.
 */
#include "Events.h"

namespace forms {

int MouseButtonBits(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? vbLeftButton : 0)
        | (buttons.testFlag(Qt::RightButton) ? vbRightButton : 0)
        | (buttons.testFlag(Qt::MiddleButton) ? vbMiddleButton : 0);
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? vbShiftMask : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? vbCtrlMask : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? vbAltMask : 0);
}

} // namespace forms
