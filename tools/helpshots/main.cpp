// helpshots: the help pages' pictures, from the real main window.
//
// Usage (on an X server): helpshots PROGRAM_FOLDER PICTURES_FOLDER DESIGN_FOLDER
//
// Builds the main window on a copy of the program folder, shows it in each of
// the pages' views, and grabs it; each picture is the window with a frame and
// caption drawn round it, scaled to the pages' 517 x 314, with the control it
// explains outlined where the page's hot spot lies. Writes the JPEG pictures
// the pages load into PICTURES_FOLDER and each page's screenshot, unmarked,
// into DESIGN_FOLDER as frmHelp1.png to frmHelp4.png.

#include "app/Database.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "help/HotSpots.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "vb/FileAside.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <map>

namespace {

using help::Page;

constexpr int kFrame = 3;
constexpr int kCaption = 19;
const QSize kPicture{517, 314};

bool CopyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

void Settle() { QTest::qWait(150); }

// The window in the view a page shows.
void ShowView(Page page)
{
    frmChart& chart = frmChart::Get();
    if (chart.Picture2->Visible())
        frmChartProbe(chart).LeaveImageViewer();
    if (chart.Mode != ModePicker)
        chart.cmdPreset->Click();
    switch (page) {
    case Page::Help2: frmChartProbe(chart).ShowImageViewer(); break;
    case Page::Help3:
        chart.cmdPreset->Click();
        chart.cmbPreset->SetListIndex(1);
        break;
    case Page::Help4:
        chart.cmdPreset->Click();
        chart.cmbPreset->SetListIndex(0);
        break;
    default: break;
    }
    Settle();
}

// The client area framed as a dialog window with its caption, then scaled.
QImage Framed(const QImage& client, const QString& caption)
{
    QImage window(client.width() + 2 * kFrame, client.height() + kCaption + 2 * kFrame, QImage::Format_RGB32);
    window.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter painter(&window);
    painter.setPen(Qt::white);
    painter.drawLine(1, 1, window.width() - 2, 1);
    painter.drawLine(1, 1, 1, window.height() - 2);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawLine(0, window.height() - 1, window.width() - 1, window.height() - 1);
    painter.drawLine(window.width() - 1, 0, window.width() - 1, window.height() - 1);
    const QRect bar(kFrame, kFrame, client.width(), kCaption - 1);
    QLinearGradient blue(bar.topLeft(), bar.topRight());
    blue.setColorAt(0, QColor(0x0a, 0x24, 0x6a));
    blue.setColorAt(1, QColor(0xa6, 0xca, 0xf0));
    painter.fillRect(bar, blue);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(bar.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.drawImage(kFrame, kFrame + kCaption, client);
    painter.end();
    return window.scaled(kPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The hot spot's rectangle is in twips of the page's picture, shown 1:1.
QImage Marked(QImage picture, const help::HotRect& r)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0xff, 0x20, 0x20), 2));
    painter.drawRect(QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0).adjusted(-1, -1, 1, 1));
    return picture;
}

bool Save(const QImage& image, const QString& path, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    return writer.write(image) && vb::WriteFileWhole(path, bytes);
}

struct Shot {
    Page view;
    bool marked;
    help::HotRect rect;
};

// Each picture by the page it shows on and the first hot spot that loads it;
// the base pictures unmarked.
std::map<QString, Shot> Shots()
{
    std::map<QString, Shot> shots{
        {"main1.jpg", {Page::Help1, false, {}}},
        {"filelist2.jpg", {Page::Help2, false, {}}},
        {"safe1.jpg", {Page::Help3, false, {}}},
        {"custom.jpg", {Page::Help4, false, {}}},
    };
    for (const help::HotSpot& spot : help::HotSpots()) {
        if (!spot.picture)
            continue;
        const Page shownOn = spot.kind == help::HotKind::HandOver ? Page::Help1 : spot.page;
        shots.try_emplace(QLatin1String(spot.picture), Shot{shownOn, true, spot.rect});
    }
    return shots;
}

} // namespace

int main(int argc, char** argv)
{
    forms::InitApplication();
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: helpshots PROGRAM_FOLDER PICTURES_FOLDER DESIGN_FOLDER\n");
        return 2;
    }
    QTemporaryDir folder;
    if (!folder.isValid() || !CopyFolder(QString::fromLocal8Bit(argv[1]), folder.path())) {
        std::fprintf(stderr, "helpshots: cannot copy the program folder %s\n", argv[1]);
        return 1;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    const QDir design(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(pictures.path()) || !QDir().mkpath(design.path())) {
        std::fprintf(stderr, "helpshots: cannot make the output folders\n");
        return 1;
    }
    vb::App::SetPath(folder.path());
    // The folder lists show a folder of the system's pictures, not the build's.
    QDir::setCurrent(QStringLiteral("/usr/share/pixmaps"));
    ConnectDatabase();
    frmChart& chart = frmChart::Get();
    chart.Show();
    if (!QTest::qWaitForWindowExposed(&chart))
        return 1;
    Settle();

    const std::map<QString, Shot> shots = Shots();
    int failed = 0;
    for (Page view : {Page::Help1, Page::Help2, Page::Help3, Page::Help4}) {
        ShowView(view);
        const QImage screenshot = Framed(chart.grab().toImage(), chart.Caption());
        const QString page = QStringLiteral("frmHelp%1.png").arg(int(view));
        failed += !Save(screenshot, design.filePath(page), "PNG");
        for (const auto& [name, shot] : shots) {
            if (shot.view != view)
                continue;
            const QImage picture = shot.marked ? Marked(screenshot, shot.rect) : screenshot;
            failed += !Save(picture, pictures.filePath(name), "JPG");
        }
    }
    if (failed)
        std::fprintf(stderr, "helpshots: %d pictures could not be written\n", failed);
    // Out without the exit paths, which would write the colour files.
    std::fflush(nullptr);
    std::_Exit(failed ? 1 : 0);
}
