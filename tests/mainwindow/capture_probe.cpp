// One run of the program's captures: capture_probe FOLDER KINDS, KINDS being
// "full" and "rect" joined by commas. Prints, a line per capture, the name
// of the bitmap it wrote (and " TempRect.bmp" for a rectangle).

#include "frmChartProbe.h"

#include "app/Database.h"
#include "capture/frmRectangle.h"
#include "forms/Application.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    vb::App::SetPath(QString::fromLocal8Bit(argv[1]));
    ConnectDatabase();
    frmChart& chart = frmChart::Get();
    chart.Show();
    frmChartProbe probe(chart);
    for (const QString& kind : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','))) {
        QString line;
        if (kind == QLatin1String("rect")) {
            probe.cmdRect_Click();
            line = QFileInfo(probe.ImageFile()).fileName();
            QTest::mouseClick(frmRectangle::Get().Picture1, Qt::LeftButton, {}, QPoint(20, 20));
            if (frmRectangle::Get().isVisible()
                || !QFileInfo::exists(vb::ProgramFile(QStringLiteral("/Capture/TempRect.bmp"))))
                return 3;
            line += QStringLiteral(" TempRect.bmp");
        } else {
            probe.cmdCapture_Click();
            line = QFileInfo(probe.ImageFile()).fileName();
        }
        std::printf("%s\n", qPrintable(line));
    }
    return 0;
}
