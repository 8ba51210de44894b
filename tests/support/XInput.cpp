#include "XInput.h"

#include <QProcess>

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(5000);
    QString out = QString::fromUtf8(xdotool.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

void ClickOnScreen(int x, int y, int button)
{
    Xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    Xdotool({QStringLiteral("click"), QString::number(button)});
}
