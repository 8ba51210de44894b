// The program's start-up with an observer: every message box is reported on
// standard output (title, icon, text and the cues asked for until then) and
// closed, and so is the end of the program with the last-colour file. Copied
// into a program folder of a test's own, it starts there as the program would.
// Once the window is up it leaves by the path its argument names: "close"
// (the close box), "exit" (the Exit button), "wait" (whatever the user does),
// "raise" (the Pallette button's handler raises Division by zero, for the
// user to click), else an unload from code.

#include "app/Database.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "mainwindow/frmChartProbe.h"
#include "tintovane/Main.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

QString CuesSoFar()
{
    QStringList cues;
    for (const win32::SoundRequest& request : win32::SoundRequests())
        cues << QFileInfo(request.soundName).completeBaseName();
    return cues.join(QLatin1Char(','));
}

QString VisibleWindows()
{
    QStringList titles;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            titles << window->windowTitle();
    }
    return titles.join(QLatin1Char(','));
}

QString gLastColorPath;

QString LastColorFile()
{
    QFile file(gLastColorPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toPercentEncoding(" "))
                                          : QStringLiteral("none");
}

void Report(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void CloseBoxes()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    Report(QStringLiteral("BOX|%1|%2|%3|%4")
               .arg(box->windowTitle())
               .arg(int(box->icon()))
               .arg(QString(box->text()).replace(QLatin1Char('\n'), QLatin1String("\\n")), CuesSoFar()));
    box->button(QMessageBox::Ok)->click();
}

} // namespace

int main(int argc, char** argv)
{
    BeforeApplication(argc, argv);
    forms::Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tintovane"));

    gLastColorPath = vb::ProgramFile(QStringLiteral("/lastcolor.cps"));
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, CloseBoxes);
    boxes.start(20);
    int result = 0;
    try {
        Main();
        Report(QStringLiteral("SHOWN|%1|%2").arg(VisibleWindows(), CuesSoFar()));
        const QString way = QApplication::arguments().value(1);
        QTimer::singleShot(0, [way] {
            frmChart& chart = frmChart::Get();
            if (way == QLatin1String("raise"))
                chart.cmdPreset->Click = [] { vb::Raise(vb::ErrDivisionByZero); };
            else if (way == QLatin1String("wait"))
                return;
            else if (way == QLatin1String("close"))
                chart.close();
            else if (way == QLatin1String("exit"))
                frmChartProbe(chart).cmdExit_Click();
            else
                chart.Unload();
        });
        result = application.Run();
    } catch (const vb::EndProgram&) {
    }
    Report(QStringLiteral("END|connected=%1|visible=%2|%3|%4")
               .arg(gConnection ? 1 : 0)
               .arg(VisibleWindows(), CuesSoFar(), LastColorFile()));
    return result;
}
