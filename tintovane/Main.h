#pragma once

// The start-up routine: refuses a second copy, connects to the database and
// shows the main window.
void Main();
