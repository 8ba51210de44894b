#pragma once

// The start-up routine: refuses a second copy, connects to the database and
// shows the main window.
void Main();

// What main runs before the application object exists: the runtime's
// settings, the display's check, and the database's opening beside the
// application object's construction, which a copy that Main will refuse
// never starts.
void BeforeApplication(int argc, char** argv);
