#pragma once
// Key codes as KeyDown and KeyUp report them.

class QKeyEvent;

namespace forms {

enum KeyCodeConstants : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48, // to vbKey9 = 57
    vbKeyA = 65, // to vbKeyZ = 90
    vbKeyNumpad0 = 96, // to vbKeyNumpad9 = 105
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112, // to vbKeyF12 = 123
};

// The key code of the key pressed or released; 0 for a key without one here
// (punctuation, which depends on the keyboard layout).
int KeyCodeOf(const QKeyEvent& event);

} // namespace forms
