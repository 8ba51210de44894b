/*
 * Drives real pointer input through xdotool run as a child process, each run allowed 5 s; a
 * tool-button click moves onto the point, then one pixel further, waits half a second and presses
 * button 1, with window-relative moves when a window is named and screen coordinates otherwise.
 */
#include "XInput.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

bool Run(QProcess& xdotool, const QStringList& arguments)
{
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Success needs a finish within the 5 s, a normal exit and exit code 0; a timeout or a crash
    // counts as failure.
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// The pointer onto a resting face, then a pixel on so that the hover face
// shows, and once the program has handled that, a click.
void HoverAndClick(const QStringList& window, QPoint at)
{
    for (const QPoint point : {at, at + QPoint(1, 1)})
        Xdotool(QStringList{"mousemove"} + window
                + QStringList{QString::number(point.x()), QString::number(point.y())});
    QTest::qWait(500);
    // The click names no window, so it lands wherever the pointer now rests.
    Xdotool({"click", "1"});
}

} // namespace

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    // Failure is not reported here; a run that failed yields whatever output it gave, often none.
    Run(xdotool, arguments);
    QString out = QString::fromUtf8(xdotool.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

bool XdotoolSucceeded(const QStringList& arguments)
{
    QProcess xdotool;
    return Run(xdotool, arguments);
}

bool MovePointer(QPoint global)
{
    return XdotoolSucceeded({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

bool MovePointer(const QWidget* widget, QPoint at) { return MovePointer(widget->mapToGlobal(at)); }

void ClickOnScreen(int x, int y, int button)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    Xdotool({QStringLiteral("click"), QString::number(button)});
}

void ClickToolButton(const QWidget* resting) { HoverAndClick({}, resting->mapToGlobal(resting->rect().center())); }

void ClickToolButton(const QString& window, QPoint at) { HoverAndClick({"--window", window}, at); }
