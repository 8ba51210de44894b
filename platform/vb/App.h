#pragma once
// The program's folder and command line.

#include <QString>

namespace vb::App {

// The folder of the program's executable, without a trailing separator.
QString Path();

// Points Path() elsewhere: tests run the program's code on a folder of their own.
void SetPath(const QString& folder);

// True when another copy of this program already runs for this user. The
// first copy holds a lock in the user's runtime folder for as long as it
// lives; the system drops it with the process, so a copy that was killed
// never blocks a new start. Asked before the application object exists as
// well; the first answer stands for the whole run.
bool PrevInstance();

} // namespace vb::App

namespace vb {

// A file of the program's own: the program folder followed by a fixed
// relative name that begins with "/" or "\" ("\PantoneConv.mdb",
// "/Images/main1.jpg"); either separator is taken as the folder separator.
QString ProgramFile(const QString& relativeName);

// The command line after the program's name, its arguments joined by blanks.
QString Command();

// The End statement: the program stops at once; no form is unloaded. It
// unwinds to the program's main function, which catches EndProgram and
// returns, so the application object still goes down in order; inside the
// event loop the application object (forms::Application) catches it and
// leaves the loop.
struct EndProgram { };
[[noreturn]] void End();

} // namespace vb
