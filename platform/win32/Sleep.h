#pragma once
// Stops the program's one thread: no event, timer or repaint runs meanwhile.

#include "Types.h"

namespace win32 {

void Sleep(DWORD milliseconds);

} // namespace win32
