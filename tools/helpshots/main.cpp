// helpshots: the help pages' pictures, from the real main window.
//
// Usage (on an X server): helpshots PROGRAM_FOLDER PICTURES_FOLDER DESIGN_FOLDER
//
// Builds the main window on a copy of the program folder whose custom palette
// is filled, opens its browser on a folder of pictures drawn here (/tmp/Pictures,
// made for the run and removed after), shows one of them in the viewer, then
// shows the window in each of the pages' views and grabs it; each picture is
// the window with a frame and caption drawn round it, scaled to the pages'
// 517 x 314, with the control it explains outlined where the page's hot spot
// lies. Writes the JPEG pictures the pages load into PICTURES_FOLDER and each
// page's screenshot, unmarked, into DESIGN_FOLDER as frmHelp1.png to frmHelp4.png.

#include "app/Database.h"
#include "forms/Application.h"
#include "frmChartProbe.h"
#include "help/HotSpots.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "vb/FileAside.h"

#include <QApplication>
#include <QBuffer>
#include <QConicalGradient>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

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

bool Save(const QImage& image, const QString& path, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    return writer.write(image) && vb::WriteFileWhole(path, bytes);
}

void Settle() { QTest::qWait(150); }

// The window once nothing on it changes any more: thumbnails may be decoded
// after the strip is laid out.
QImage SteadyGrab(QWidget& window)
{
    QImage last = window.grab().toImage();
    for (int tries = 0; tries < 50; ++tries) {
        QTest::qWait(100);
        QImage now = window.grab().toImage();
        if (now == last)
            break;
        last = std::move(now);
    }
    return last;
}

// The browser's folder: pictures drawn here, so that the lists, the strip, the
// file count and the viewer have something to show.
constexpr const char* kPicturesFolder = "/tmp/Pictures";
constexpr const char* kViewerPicture = "mountains.jpg";

using Scene = std::function<void(QPainter&, const QRectF&)>;

void Sky(QPainter& p, const QRectF& r, QColor top, QColor bottom)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(r, sky);
}

void Hill(QPainter& p, const QRectF& r, double base, double height, double waves, double phase, QColor colour)
{
    QPainterPath hill(QPointF(r.left(), r.bottom()));
    for (double x = r.left(); x <= r.right() + 1; x += 4)
        hill.lineTo(x, r.top() + r.height() * (base - height * std::sin(waves * x / r.width() * 6.283 + phase)));
    hill.lineTo(r.bottomRight());
    hill.closeSubpath();
    p.fillPath(hill, colour);
}

void Mountains(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x4a, 0x7f, 0xc9), QColor(0xd8, 0xea, 0xf8));
    const QPointF peaks[][3] = {{{0.05, 0.75}, {0.3, 0.2}, {0.55, 0.75}},
                                {{0.35, 0.75}, {0.62, 0.12}, {0.9, 0.75}},
                                {{0.7, 0.75}, {0.88, 0.35}, {1.05, 0.75}}};
    for (const auto& peak : peaks) {
        QPolygonF rock, snow;
        for (const QPointF& point : peak)
            rock << QPointF(r.left() + point.x() * r.width(), r.top() + point.y() * r.height());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6b, 0x5e, 0x62));
        p.drawPolygon(rock);
        const QPointF top = rock[1];
        snow << top << top + (rock[0] - top) * 0.25 << top + (rock[2] - top) * 0.25;
        p.setBrush(QColor(0xf4, 0xf6, 0xfa));
        p.drawPolygon(snow);
    }
    Hill(p, r, 0.78, 0.04, 2, 0.5, QColor(0x3d, 0x7a, 0x3a));
    QLinearGradient lake(r.left(), r.top() + r.height() * 0.82, r.left(), r.bottom());
    lake.setColorAt(0, QColor(0x2f, 0x6f, 0xa8));
    lake.setColorAt(1, QColor(0x12, 0x35, 0x5e));
    p.fillRect(QRectF(r.left(), r.top() + r.height() * 0.82, r.width(), r.height() * 0.18), lake);
}

void Sunset(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x3b, 0x1f, 0x5c), QColor(0xff, 0x9a, 0x3c));
    QRadialGradient sun(r.left() + r.width() * 0.5, r.top() + r.height() * 0.62, r.height() * 0.16);
    sun.setColorAt(0, QColor(0xff, 0xf4, 0xb0));
    sun.setColorAt(1, QColor(0xff, 0xb0, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(sun.center(), r.height() * 0.16, r.height() * 0.16);
    const QRectF sea(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.34);
    p.fillRect(sea, QColor(0x1d, 0x2b, 0x53));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(r.left() + r.width() * (0.4 + 0.02 * (i % 3)), sea.top() + 8 + i * sea.height() / 9,
                          r.width() * (0.2 - 0.02 * i), 3),
                   QColor(0xff, 0xc8, 0x60));
}

void Meadow(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x5f, 0xa8, 0xe8), QColor(0xcf, 0xe8, 0xfa));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF c :
         {QPointF(0.2, 0.18), QPointF(0.26, 0.15), QPointF(0.32, 0.19), QPointF(0.7, 0.28), QPointF(0.76, 0.25)})
        p.drawEllipse(QPointF(r.left() + c.x() * r.width(), r.top() + c.y() * r.height()), r.width() * 0.06,
                      r.height() * 0.06);
    Hill(p, r, 0.62, 0.05, 1.5, 0, QColor(0x7c, 0xb3, 0x42));
    Hill(p, r, 0.75, 0.04, 2.5, 1, QColor(0x4f, 0x8f, 0x2f));
    QRandomGenerator random(7);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(r.left() + random.bounded(r.width()), r.top() + r.height() * (0.8 + random.bounded(0.18)));
        p.setBrush(i % 3 ? QColor(0xff, 0xe0, 0x40) : QColor(0xe0, 0x40, 0x60));
        p.drawEllipse(at, 4, 4);
    }
}

void Night(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x05, 0x08, 0x20), QColor(0x1c, 0x2a, 0x5a));
    QRandomGenerator random(11);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 120; ++i)
        p.drawEllipse(QPointF(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height() * 0.7)), 1.2,
                      1.2);
    p.setBrush(QColor(0xf5, 0xf0, 0xd0));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.25), r.height() * 0.1,
                  r.height() * 0.1);
    Hill(p, r, 0.85, 0.05, 3, 2, QColor(0x0a, 0x0c, 0x14));
}

void Dunes(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x8c, 0xc8, 0xf0), QColor(0xf8, 0xe8, 0xc8));
    Hill(p, r, 0.55, 0.06, 1.2, 0.3, QColor(0xe8, 0xb8, 0x70));
    Hill(p, r, 0.7, 0.07, 1.8, 2.0, QColor(0xd4, 0x96, 0x50));
    Hill(p, r, 0.85, 0.05, 2.4, 4.0, QColor(0xb8, 0x78, 0x3c));
}

void Wheel(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0x30, 0x30, 0x30));
    QConicalGradient wheel(r.center(), 0);
    for (int i = 0; i <= 6; ++i)
        wheel.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 255, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(wheel);
    const double radius = std::min(r.width(), r.height()) * 0.42;
    p.drawEllipse(r.center(), radius, radius);
    QRadialGradient white(r.center(), radius);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(white);
    p.drawEllipse(r.center(), radius, radius);
}

void Rings(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0xf0, 0xec, 0xe0));
    p.setPen(Qt::NoPen);
    for (int i = 9; i >= 1; --i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 170, 230));
        p.drawEllipse(r.center(), r.height() * 0.05 * i, r.height() * 0.05 * i);
    }
}

void Stripes(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(0x20, 0x20, 0x28));
    p.setPen(Qt::NoPen);
    for (int i = -10; i < 20; ++i) {
        QPolygonF band;
        const double x = r.left() + i * r.width() / 12;
        band << QPointF(x, r.bottom()) << QPointF(x + r.width() / 24, r.bottom())
             << QPointF(x + r.width() / 24 + r.height(), r.top()) << QPointF(x + r.height(), r.top());
        p.setBrush(QColor::fromHsv((200 + i * 12 + 360) % 360, 160, 240));
        p.drawPolygon(band);
    }
}

void Bubbles(QPainter& p, const QRectF& r)
{
    Sky(p, r, QColor(0x0e, 0x4d, 0x64), QColor(0x13, 0x8d, 0x90));
    QRandomGenerator random(3);
    p.setPen(QPen(QColor(255, 255, 255, 160), 2));
    for (int i = 0; i < 30; ++i) {
        const double radius = 6 + random.bounded(r.height() * 0.08);
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(r.left() + random.bounded(r.width()), r.top() + random.bounded(r.height())), radius,
                      radius);
    }
}

void Tiles(QPainter& p, const QRectF& r)
{
    const int columns = 8, rows = 6;
    const double w = r.width() / columns, h = r.height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            p.fillRect(QRectF(r.left() + column * w, r.top() + row * h, w, h).adjusted(2, 2, -2, -2),
                       QColor::fromHsv((column * 45 + row * 15) % 360, 120 + row * 20, 250 - column * 12));
}

struct Picture {
    const char* name;
    QSize size;
    Scene scene;
};

// Larger than the viewer, the viewer's picture can be scrolled both ways.
const std::vector<Picture>& Pictures()
{
    static const std::vector<Picture> pictures{
        {"bubbles.jpg", {640, 480}, Bubbles},    {"dunes.jpg", {640, 420}, Dunes},   {"meadow.jpg", {640, 480}, Meadow},
        {kViewerPicture, {720, 540}, Mountains}, {"night.jpg", {640, 480}, Night},   {"rings.jpg", {480, 480}, Rings},
        {"stripes.jpg", {640, 400}, Stripes},    {"sunset.jpg", {640, 480}, Sunset}, {"tiles.bmp", {512, 384}, Tiles},
        {"wheel.jpg", {480, 480}, Wheel},
    };
    return pictures;
}

// A custom palette as a user might have saved it: the first fifteen columns
// of the 16 x 14 boxes run round the hues, light to dark down the rows, the
// last column is greys.
bool WriteCustomPalette(const QString& programFolder)
{
    QByteArray lines = "0\r\n"; // element 0 belongs to no box
    for (int box = 0; box < 224; ++box) {
        const int row = box / 16, column = box % 16;
        const double lightness = 0.9 - row * 0.055;
        const QColor colour = column == 15 ? QColor::fromHslF(0, 0, 1 - row / 13.0)
                                           : QColor::fromHslF(column / 15.0, 0.75, lightness);
        lines += QByteArray::number(colour.red() + 256 * colour.green() + 65536 * colour.blue()) + "\r\n";
    }
    return vb::WriteFileWhole(programFolder + QStringLiteral("/usercolors.cps"), lines);
}

bool DrawPictures(const QDir& folder)
{
    for (const Picture& picture : Pictures()) {
        QImage image(picture.size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.scene(painter, QRectF(image.rect()));
        painter.end();
        const QString name = QLatin1String(picture.name);
        const QByteArray format = QFileInfo(name).suffix().toLatin1();
        if (!Save(image, folder.filePath(name), format.constData()))
            return false;
    }
    return true;
}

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

// The browser on the drawn pictures' folder, one of them in the viewer: the
// count shows after a folder change, as a user gets there.
bool OpenPictures(frmChart& chart, const QString& folder)
{
    chart.Folder->SetPath(folder);
    for (int i = 0; i < chart.FileList->ListCount(); ++i) {
        if (chart.FileList->List(i) == QLatin1String(kViewerPicture)) {
            chart.FileList->SetListIndex(i);
            // Scrolled, as a user looks round a picture larger than the viewer.
            chart.HMove->SetValue(chart.HMove->Max() / 2);
            chart.VMove->SetValue(chart.VMove->Max() / 6);
            return int(Pictures().size()) == chart.FileList->ListCount();
        }
    }
    return false;
}

// The number of pictures that could not be written.
int TakeShots(const QDir& pictures, const QDir& design)
{
    frmChart& chart = frmChart::Get();
    chart.Show();
    if (!QTest::qWaitForWindowExposed(&chart) || !OpenPictures(chart, QLatin1String(kPicturesFolder))) {
        std::fprintf(stderr, "helpshots: the main window did not come up on %s\n", kPicturesFolder);
        return 1;
    }
    Settle();
    const std::map<QString, Shot> shots = Shots();
    int failed = 0;
    for (Page view : {Page::Help1, Page::Help2, Page::Help3, Page::Help4}) {
        ShowView(view);
        const QImage screenshot = Framed(SteadyGrab(chart), chart.Caption());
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
    return failed;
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
    if (!folder.isValid() || !CopyFolder(QString::fromLocal8Bit(argv[1]), folder.path())
        || !WriteCustomPalette(folder.path())) {
        std::fprintf(stderr, "helpshots: cannot copy the program folder %s\n", argv[1]);
        return 1;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[2]));
    const QDir design(QString::fromLocal8Bit(argv[3]));
    if (!QDir().mkpath(pictures.path()) || !QDir().mkpath(design.path())) {
        std::fprintf(stderr, "helpshots: cannot make the output folders\n");
        return 1;
    }
    // A fixed place, so that the pictures show the same folder at every run.
    QDir browsed{QString::fromLatin1(kPicturesFolder)};
    if (!QDir().mkdir(browsed.path())) {
        std::fprintf(stderr, "helpshots: cannot make %s (is it there already?)\n", kPicturesFolder);
        return 1;
    }
    int failed = 1;
    if (DrawPictures(browsed)) {
        vb::App::SetPath(folder.path());
        QDir::setCurrent(QStringLiteral("/tmp"));
        ConnectDatabase();
        failed = TakeShots(pictures, design);
    } else {
        std::fprintf(stderr, "helpshots: cannot draw the pictures into %s\n", kPicturesFolder);
    }
    browsed.removeRecursively();
    // Out without the exit paths, which would write the colour files.
    std::fflush(nullptr);
    std::_Exit(failed ? 1 : 0);
}
