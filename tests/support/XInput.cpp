#include "XInput.h"

#include <QProcess>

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

void ClickOnScreen(int x, int y, int button)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    Xdotool({QStringLiteral("click"), QString::number(button)});
}
