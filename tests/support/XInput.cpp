#include "XInput.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

bool Run(QProcess& xdotool, const QStringList& arguments)
{
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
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

void ClickToolButton(const QWidget* resting)
{
    const QPoint centre = resting->mapToGlobal(resting->rect().center());
    Xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    Xdotool({"mousemove", QString::number(centre.x() + 1), QString::number(centre.y() + 1)});
    QTest::qWait(300);
    Xdotool({"click", "1"});
}
