#pragma once
// Modal message boxes.

#include <QString>

namespace forms {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Shows `prompt` in a modal box with the buttons and icon of `style` and
// waits for the user. An empty title is the program's name.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

} // namespace forms
