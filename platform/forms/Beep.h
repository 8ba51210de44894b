#pragma once
// The system beep, as the Beep statement sounds it.

namespace forms {

// Sounds the desktop's bell.
void Beep();

// How many beeps this process has sounded; the bell itself cannot be heard
// back under a test's X server.
int BeepCount();

} // namespace forms
