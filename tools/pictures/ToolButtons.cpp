/*
 * Renders each tool button's two images from theme icons and saves them as PNG. writeAll loads
 * each icon once; restingIcon engraves its glyph into the transparent paper in look::kInk, while
 * hoverIcon draws it in look::kHoverInk on a lifted plate. The captioned Add button instead pairs
 * a light resting plate with a lifted one, both with glyph and caption. glyphBox ties glyph size
 * to the image's shorter side, so a hover image larger than its resting one shows a larger glyph.
 */
#include "ToolButtons.h"

#include "Files.h"
#include "Look.h"
#include "ThemeIcon.h"

#include <QImage>
#include <QPainter>

namespace toolbuttons {

namespace {

// One button: the control names its resting and hover images are saved under, the pixel size of
// each, and the theme icon both are drawn from.
struct ToolButton {
    const char* restingName;
    QSize restingSize;
    const char* hoverName;
    QSize hoverSize;
    const char* iconName;
};

// Sizes are the design's twips at 15 to the pixel.
const ToolButton kAddButton{"imgADD", {55, 24}, "cmdADD", {55, 24}, "list-add"};
const ToolButton kIconButtons[] = {
    {"imgExit", {28, 29}, "cmdExit", {36, 36}, "application-exit"},
    {"imgPreset", {40, 35}, "cmdPreset", {47, 41}, "color-management"},
    {"imgCapture", {32, 35}, "cmdCapture", {41, 40}, "view-fullscreen"},
    {"imgHide", {26, 26}, "cmdHide", {30, 30}, "go-down"},
    {"imgPicker", {34, 35}, "cmdPicker", {42, 40}, "color-select"},
    {"imageLoad", {37, 35}, "cmdLoad", {40, 35}, "document-open"},
    {"imgSave", {35, 35}, "cmdSave", {37, 39}, "document-save"},
    {"imgCopy", {33, 35}, "cmdCopy", {36, 37}, "edit-copy"},
    {"imgPrint", {33, 35}, "cmdPrint", {41, 40}, "document-print"},
    {"imgRect", {29, 35}, "cmdRect", {37, 40}, "edit-select-all"},
    {"imgHelp", {31, 35}, "cmdHelp", {36, 37}, "help-about"},
};

// The glyph's share of the image's shorter side, so a larger image shows a larger glyph.
constexpr qreal kGlyphShare = 0.64;

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF glyphBox(const QRectF& face, QSize imageSize)
{
    // For the 36 by 36 hover exit image the side is 36 * 0.64 = 23.04; the square is centred on
    // the face it is given, which need not be the image's centre.
    const qreal side = qMin(imageSize.width(), imageSize.height()) * kGlyphShare;
    QRectF box(0, 0, side, side);
    box.moveCenter(face.center());
    return box;
}

// The glyph is painted alone on a transparent layer of the device's size, so it can be copied and
// recoloured as a whole.
QImage glyphLayer(const ThemeIcon& icon, QSize size, const QRectF& glyph, const QColor& ink)
{
    QImage layer = transparentImage(size);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.paint(painter, glyph, ink);
    painter.end();
    return layer;
}

QImage tinted(QImage layer, const QColor& colour)
{
    QPainter painter(&layer);
    // SourceIn keeps the layer's alpha and replaces its colour, turning the glyph into a flat
    // silhouette in the given colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(layer.rect(), colour);
    painter.end();
    return layer;
}

// The glyph cut into the paper: a light edge under the ink, as the backgrounds' marks have.
void paintEngravedGlyph(QPainter& painter, const ThemeIcon& icon, const QRectF& glyph, const QColor& ink)
{
    const QSize size(painter.device()->width(), painter.device()->height());
    const QImage layer = glyphLayer(icon, size, glyph, ink);
    // The light copy goes one pixel lower first, so the ink drawn over it leaves only a light edge
    // under the glyph.
    painter.drawImage(0, 1, tinted(layer, QColor(255, 255, 255, 190)));
    painter.drawImage(0, 0, layer);
}

// The plate leaves room for its shadow below and its glow round it.
QPainterPath hoverPlate(QSize size)
{
    // The insets are 1.5 on each side, 1 on top and 2.5 below; a 36 by 36 image gives a 33 by 32.5
    // face with corner radius 32.5 * 0.22 = 7.15.
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.0, -1.5, -2.5);
    return look::roundedRect(face, qMin(face.width(), face.height()) * 0.22);
}

QImage restingIcon(const ThemeIcon& icon, QSize size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    paintEngravedGlyph(painter, icon, glyphBox(image.rect(), size), look::kInk);
    painter.end();
    return image;
}

QImage hoverIcon(const ThemeIcon& icon, QSize size)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    const QPainterPath plate = hoverPlate(size);
    look::paintLiftedPlate(painter, plate);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glyph is centred on the plate's face rather than the whole image, so the room left below
    // for the shadow does not pull it downward.
    icon.paint(painter, glyphBox(plate.boundingRect(), size), look::kHoverInk);
    painter.end();
    return image;
}

// At rest the "Add" button is a plain light plate, pressed lightly into the paper.
void paintRestingPlate(QPainter& painter, const QPainterPath& plate)
{
    // The plate is first filled one pixel lower in translucent white, so that a light edge shows
    // beneath the face.
    painter.fillPath(plate.translated(0, 1), QColor(255, 255, 255, 190));
    painter.fillPath(plate, QColor(0xf4, 0xf3, 0xf0));
    painter.setPen(QPen(look::withAlpha(look::kInk, 120), 1.0));
    painter.drawPath(plate);
}

// "Add": a small captioned button beside the colour it adds.
QImage addButton(const ThemeIcon& icon, QSize size, bool hovered)
{
    QImage image = transparentImage(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath plate = hoverPlate(size);
    const QColor ink = hovered ? look::kHoverInk : look::kInk;
    if (hovered)
        look::paintLiftedPlate(painter, plate);
    else
        paintRestingPlate(painter, plate);
    const QRectF face = plate.boundingRect();
    const qreal side = face.height() * 0.62;
    // For the 55 by 24 button the face is 52 by 20.5, so the glyph is 12.71 square, 7 pixels in
    // from the face's left edge and centred vertically.
    const QRectF glyph(face.left() + 7, face.center().y() - side / 2, side, side);
    icon.paint(painter, glyph, ink);
    painter.setFont(look::captionFont(11, QFont::Bold));
    painter.setPen(ink);
    // The caption box begins a glyph width plus 9 from the face's left, 2 pixels past the glyph,
    // and stops 4 short of the right edge.
    painter.drawText(face.adjusted(glyph.width() + 9, 0, -4, 0), Qt::AlignCenter, QStringLiteral("Add"));
    painter.end();
    return image;
}

void save(const QImage& image, const QDir& folder, const char* controlName)
{
    files::saveImage(image, folder.filePath(QString::fromLatin1(controlName) + QStringLiteral(".png")), "png");
}

} // namespace

void writeAll(const QDir& buttonsFolder, const QString& iconThemeFolder)
{
    for (const ToolButton& button : kIconButtons) {
        // A missing or invalid icon throws here and stops the loop; images already saved stay on
        // disk.
        const ThemeIcon icon = ThemeIcon::load(iconThemeFolder, QString::fromLatin1(button.iconName));
        save(restingIcon(icon, button.restingSize), buttonsFolder, button.restingName);
        save(hoverIcon(icon, button.hoverSize), buttonsFolder, button.hoverName);
    }
    // The plus icon is loaded once and drawn in both states, each at its own size.
    const ThemeIcon plus = ThemeIcon::load(iconThemeFolder, QString::fromLatin1(kAddButton.iconName));
    save(addButton(plus, kAddButton.restingSize, false), buttonsFolder, kAddButton.restingName);
    save(addButton(plus, kAddButton.hoverSize, true), buttonsFolder, kAddButton.hoverName);
}

} // namespace toolbuttons
