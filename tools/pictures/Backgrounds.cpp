#include "Backgrounds.h"

#include "Emblems.h"
#include "Files.h"
#include "Layout.h"
#include "Look.h"

#include <QPainter>

namespace backgrounds {

namespace {

enum class View { Picker, CustomPalette, SafePalette, ImageViewer, About };

struct ViewStyle {
    View view;
    const char* fileName;
    QColor paper; // the ground, tinted a little per view so a change of view shows
    QColor accent; // the hue of the view's emblem
    const char* caption;
    QPainterPath (*emblem)(const QRectF&);
};

const ViewStyle kStyles[] = {
    {View::Picker, "main1.jpg", QColor(0xec, 0xeb, 0xe8), QColor(0xa0, 0x6a, 0x2c), "PICKER", emblems::pickerTarget},
    {View::CustomPalette, "main2.jpg", QColor(0xee, 0xea, 0xe5), QColor(0xb0, 0x56, 0x3c), "CUSTOM",
     emblems::paintersPalette},
    {View::SafePalette, "main4.jpg", QColor(0xe8, 0xec, 0xe7), QColor(0x3f, 0x85, 0x58), "SAFE", emblems::safeGrid},
    {View::ImageViewer, "main.jpg", QColor(0xe7, 0xea, 0xee), QColor(0x3a, 0x6c, 0xa4), "VIEWER",
     emblems::framedPicture},
    {View::About, "main3.jpg", QColor(0xeb, 0xe8, 0xee), QColor(0x6e, 0x58, 0xa8), "ABOUT", emblems::information},
};

const ViewStyle& styleOf(View view)
{
    for (const ViewStyle& style : kStyles)
        if (style.view == view)
            return style;
    return kStyles[0];
}

// Panels that group the always-shown controls, a pixel or two round them: the browser and
// system colours, the field group with the code boxes and swatches, the RGB bars with the
// Hex box, the Pantone list and label.
constexpr QRect kLeftPanel{1, 1, 132, 355};
constexpr QRect kRightPanel{504, 1, 179, 290};
constexpr QRect kRgbPanel{133, 274, 311, 77};
constexpr QRect kPantonePanel{447, 293, 236, 58};
constexpr QRect kShadeGroove = layout::kShadeBar.adjusted(-5, -5, 5, 4);
// The free corner under the swatches, beside the code boxes.
constexpr QRectF kEmblemBox{633, 208, 32, 32};
constexpr QPointF kCaptionCentre{649, 262};

QPainterPath panelShape(const QRect& rect, qreal radius = 5)
{
    return look::roundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius);
}

QColor recessFill(const ViewStyle& style) { return style.paper.darker(105); }

// The lower floor of controls that come and go with the view.
QColor nicheFill(const ViewStyle& style) { return style.paper.darker(109); }

// The area the program draws on: the window's back colour, so its drawings
// meet no gradient and what it erases leaves no ring.
QColor wellFill() { return QColor(layout::kFormBack); }

void paintPaper(QPainter& painter, const ViewStyle& style)
{
    QLinearGradient ground(0, 0, 0, layout::kClient.height());
    ground.setColorAt(0, style.paper.lighter(103));
    ground.setColorAt(1, style.paper.darker(104));
    painter.fillRect(QRect(QPoint(0, 0), layout::kClient), ground);
}

void paintSharedPanels(QPainter& painter, const ViewStyle& style)
{
    const QColor fill = recessFill(style);
    for (const QRect& panel : {kLeftPanel, kRightPanel, kRgbPanel, kPantonePanel})
        look::paintRecess(painter, panelShape(panel), fill);
    look::paintRecess(painter, panelShape(kShadeGroove, 4), fill);
    const int between = (layout::kBrowser.bottom() + layout::kSystemColours.top()) / 2;
    look::paintGrooveLine(painter, between, 6, 127);
}

QPainterPath wellShape(const QRect& area) { return panelShape(area, 3); }

void paintPickerArea(QPainter& painter)
{
    const QColor well = wellFill();
    look::paintRecess(painter, wellShape(layout::kPickerFrame.adjusted(-2, -2, 2, 2)), well);
    look::paintRecess(painter, wellShape(layout::kSliderFrame.adjusted(-1, -2, 1, 2)), well);
}

void paintPaletteArea(QPainter& painter)
{
    look::paintRecess(painter, wellShape(layout::kPaletteGrid.adjusted(-4, -4, 3, 4)), wellFill());
}

void paintPaletteList(QPainter& painter, const ViewStyle& style, bool withAddButton)
{
    QRect plate = layout::kPaletteList.adjusted(-8, -18, 8, 8);
    if (withAddButton)
        plate = plate.united(layout::kAddColour.adjusted(-8, -4, 8, 4));
    look::paintRecess(painter, panelShape(plate, 4), nicheFill(style));
}

void paintViewerArea(QPainter& painter)
{
    const QColor well = wellFill();
    look::paintRecess(painter, wellShape(layout::kViewport.adjusted(-2, -2, 1, 2)), well);
    look::paintRecess(painter, wellShape(layout::kThumbnails.adjusted(-1, -2, 0, 2)), well);
}

void paintAboutArea(QPainter& painter, const ViewStyle& style)
{
    look::paintRecess(painter, wellShape(layout::kCredits.adjusted(-2, -2, 2, 2)), wellFill());
    look::paintRecess(painter, panelShape(layout::kBackButton.adjusted(-3, -2, 3, 2), 5), nicheFill(style));
}

// The QB palette stands beside the drawn area in every view but the image viewer.
void paintQbPaletteNiche(QPainter& painter, const ViewStyle& style)
{
    look::paintRecess(painter, wellShape(layout::kQbPalette.adjusted(-1, -16, 2, 3)), nicheFill(style));
}

void paintViewArea(QPainter& painter, const ViewStyle& style)
{
    switch (style.view) {
    case View::Picker:
        paintPickerArea(painter);
        paintQbPaletteNiche(painter, style);
        break;
    case View::CustomPalette:
    case View::SafePalette:
        paintPaletteArea(painter);
        paintQbPaletteNiche(painter, style);
        paintPaletteList(painter, style, style.view == View::CustomPalette);
        break;
    case View::ImageViewer: paintViewerArea(painter); break;
    case View::About:
        paintAboutArea(painter, style);
        paintQbPaletteNiche(painter, style);
        break;
    }
}

void paintEmblem(QPainter& painter, const ViewStyle& style)
{
    const QColor ink = look::mixed(style.accent, recessFill(style), 0.45);
    look::paintEngraved(painter, style.emblem(kEmblemBox), ink);
    QFont font = look::captionFont(8, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    QPainterPath caption;
    caption.addText(0, 0, font, QString::fromLatin1(style.caption));
    const QRectF bounds = caption.boundingRect();
    caption.translate(kCaptionCentre - bounds.center());
    look::paintEngraved(painter, caption, ink);
}

QImage paint(View view)
{
    const ViewStyle& style = styleOf(view);
    QImage image(layout::kClient, QImage::Format_RGB32);
    QPainter painter(&image);
    paintPaper(painter, style);
    paintSharedPanels(painter, style);
    paintViewArea(painter, style);
    paintEmblem(painter, style);
    painter.end();
    return image;
}

constexpr int kJpegQuality = 94;

} // namespace

void writeAll(const QDir& imagesFolder)
{
    for (const ViewStyle& style : kStyles)
        files::saveImage(paint(style.view), imagesFolder.filePath(QString::fromLatin1(style.fileName)), "jpeg",
                         kJpegQuality);
}

} // namespace backgrounds
