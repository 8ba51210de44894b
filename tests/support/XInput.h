#pragma once
// Real X input for the window tests, through xdotool: the events take the
// path a user's do, through the X server to whichever window is under the
// pointer or holds the grab.

#include <QPoint>
#include <QString>
#include <QStringList>

class QWidget;

// Runs xdotool and returns its standard output without the last newline.
QString Xdotool(const QStringList& arguments);
// Runs xdotool; true when it ran and succeeded within 5 s.
bool XdotoolSucceeded(const QStringList& arguments);

// Moves the pointer to `global` on the screen, or to `at` in `widget`; true
// when xdotool succeeded.
bool MovePointer(QPoint global);
bool MovePointer(const QWidget* widget, QPoint at);

// Moves the pointer to (x, y) on the screen and clicks `button` there.
void ClickOnScreen(int x, int y, int button = 1);

// The hover face of a tool button shows once the pointer has moved onto the
// resting face; a click on it is the button's.
void ClickToolButton(const QWidget* resting);
// The same on another program's window, `at` in its client area.
void ClickToolButton(const QString& window, QPoint at);
