#pragma once
// Yielding to the message loop, and waiting until hidden windows are off the
// screen.

namespace forms {

// Runs the events that are waiting (posted ones included), then returns.
void DoEvents();

// Returns once the X server shows none of the program's hidden top-level
// windows (nor their window manager frames), and the windows beneath have
// had a short while to repaint: hiding only asks the server and the window
// manager to unmap. Gives up waiting after two seconds.
void WaitUntilHiddenWindowsGone();

} // namespace forms
