#pragma once
// The program's icon, drawn at any size: the window's and the tray's, and the
// desktop's (tools/appicon writes it for the installed program).

#include <QImage>

QImage DrawProgramIcon(int size);
