#pragma once
// Start-up of a program built on the forms runtime, and its application object.

#include <QApplication>
#include <cstdint>

namespace forms {

// Call first thing in main, before the QApplication is built. The program's
// pixel coordinates are device pixels, so Qt's high-DPI scaling is turned off
// (QT_ENABLE_HIGHDPI_SCALING=0, any QT_SCALE_FACTOR dropped) and fonts assume
// 96 dpi (Qt::AA_Use96Dpi), whatever the desktop's settings. Windows are
// painted to the X server through its socket, not shared memory. Pictures
// decode up to 16000 x 12000 pixels (QImageReader's allocation limit), and a
// file grown past the process's size limit fails its write (SIGXFSZ ignored).
void InitApplication();

// Call next, before the QApplication is built: where Qt is to draw on an X
// display (its X11 platform) and none can be reached (DISPLAY, or the
// -display argument), says so in one line on standard error and ends the
// process with status 1. Qt itself would abort there.
void RequireDisplay(int argc, char** argv);

// The heap as the program runs with it (InitApplication calls it): blocks up
// to 2 MiB come from the heap and stay for reuse when freed, larger ones go
// back to the system when freed.
void PrepareHeap();

// The exit status of a program ended by an untrapped runtime error.
constexpr int kRuntimeErrorExit = 1;

// The program's application object. Every event reaches the program's
// handlers through notify(), so this is where a runtime error that no handler
// traps ends up: it shows the language's box ("Run-time error 'N':", a blank
// line, the description; the program's name as title; OK; the error icon)
// and ends the program as End does: the event loops are left, no form is
// unloaded and no further handler runs. End itself, run from a handler, ends
// the program the same way without a box. A window resized from outside past
// its widget's maximum size (a form's fixed size) leaves the widget, and the
// memory that paints it, at the size it had.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The event loop, or at once the status of an end that came before it.
    int Run();

    // True once the program is ending; handlers are no longer called.
    static bool Ending();

private:
    void Untrapped(int32_t number, const QString& description);
    void EndProgram(int exitCode);
};

} // namespace forms
