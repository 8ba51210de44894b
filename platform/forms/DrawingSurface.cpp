/*
 * Keeps the drawing of a form or picture box in an image. The image is made only when needed, at
 * the client size, and painted with the back colour and the picture. Drawing goes through a win32
 * device context whose pen, brush and mix mode follow the properties. Each drawing method converts
 * scale units to pixels and draws through the context, or a QPainter for pictures and text. It
 * then takes the touched region and repaints only that on the view, offset by ImageOrigin.
 * Clearing raises a counter and resets the current position. A Ground made ahead is adopted only
 * when its size and back colour match.
 */
#include "DrawingSurface.h"

#include "Fonts.h"
#include "vb/Error.h"
#include "vb/Numbers.h"
#include "win32/Colours.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace forms {

namespace {

// Indexed by FillStyle: 0 solid, 1 no fill, 2 to 7 hatched.
constexpr std::array<Qt::BrushStyle, 8> FillPatterns = {
    Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
    Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
};

void FillWithGround(QImage& image, const QImage& picture, int32_t backColor)
{
    image.fill(win32::ToQRgb(backColor));
    if (!picture.isNull())
        QPainter(&image).drawImage(0, 0, picture);
}

void RequireInRange(int value, int lowest, int highest)
{
    if (value < lowest || value > highest)
        vb::Raise(vb::ErrInvalidProperty);
}

QRect Corners(const QPoint& a, const QPoint& b)
{
    // Either corner order gives the same rectangle: (5,8) and (2,3) give (2,3) to (5,8), 4 by 6
    // pixels with both corners inside.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// Wide pens and dots are centred on the pixel the coordinates name.
QPointF PixelCentre(const QPoint& pixel) { return QPointF(pixel) + QPointF(0.5, 0.5); }

} // namespace

DrawingSurface::DrawingSurface(QWidget* view)
    : mView(view)
    , mBackColor(win32::SystemColour(win32::COLOR_BTNFACE))
    , mForeColor(win32::SystemColour(win32::COLOR_BTNTEXT))
{
    // Brings the context into line with the starting properties before any setter runs.
    syncDeviceContext();
    fontChanged();
}

void DrawingSurface::SetBackColor(int32_t colour)
{
    mBackColor = colour;
    Cls();
}

void DrawingSurface::SetForeColor(int32_t colour)
{
    mForeColor = colour;
    syncDeviceContext();
}

void DrawingSurface::SetFillColor(int32_t colour)
{
    mFillColor = colour;
    syncDeviceContext();
}

void DrawingSurface::SetFillStyle(int style)
{
    // The range comes from the table size, 0 to 7.
    RequireInRange(style, 0, static_cast<int>(FillPatterns.size()) - 1);
    mFillStyle = style;
    syncDeviceContext();
}

void DrawingSurface::SetDrawMode(int mode)
{
    RequireInRange(mode, 1, 16);
    mDrawMode = mode;
    syncDeviceContext();
}

void DrawingSurface::SetDrawWidth(int width)
{
    RequireInRange(width, 1, 32767);
    mDrawWidth = width;
    syncDeviceContext();
}

void DrawingSurface::SetDrawStyle(int style)
{
    RequireInRange(style, win32::PS_SOLID, win32::PS_INSIDEFRAME);
    mDrawStyle = style;
    syncDeviceContext();
}

void DrawingSurface::SetScaleMode(int mode)
{
    if (mode != vbTwips && mode != vbPixels)
        vb::Raise(vb::ErrInvalidProperty);
    // The position is turned into pixels under the old mode, then back under the new: CurrentX 300
    // in twips becomes 20 in pixels.
    const double pixelsX = mCurrentX / unitsPerPixel();
    const double pixelsY = mCurrentY / unitsPerPixel();
    mScaleMode = mode;
    mCurrentX = ToUnits(pixelsX);
    mCurrentY = ToUnits(pixelsY);
}

double DrawingSurface::ScaleWidth() const { return ToUnits(mSize.width()); }

double DrawingSurface::ScaleHeight() const { return ToUnits(mSize.height()); }

void DrawingSurface::SetPicture(const QImage& picture)
{
    mPicture = picture;
    Cls();
}

void DrawingSurface::SetPicture(Ground ground)
{
    // A ground made for another size or back colour falls back to the plain path, which paints the
    // background anew.
    if (ground.image.isNull() || ground.image.size() != mSize || ground.backColor != mBackColor) {
        SetPicture(ground.picture);
        return;
    }
    mPicture = std::move(ground.picture);
    mImage = std::move(ground.image);
    // Marks the adopted image as showing only background, as paintBackground does.
    mDc.Repainted();
    cleared();
}

void DrawingSurface::Cls()
{
    // With no image yet there is nothing to wipe; realise paints the background when one is made.
    if (!mImage.isNull())
        paintBackground();
    cleared();
}

void DrawingSurface::cleared()
{
    ++mClearCount;
    mCurrentX = 0;
    mCurrentY = 0;
    changedWhole();
}

void DrawingSurface::PSet(double x, double y, std::optional<int32_t> colour)
{
    const QPoint pixel = toPixels(x, y);
    const QRgb rgb = win32::ToQRgb(colour.value_or(mForeColor));
    // Width 1 sets one pixel. Wider dots are filled circles DrawWidth across, centred on the
    // pixel.
    if (mDrawWidth == 1) {
        dc().plot(pixel.x(), pixel.y(), rgb);
    } else {
        // For width 5 the reach is 3, so the 1-pixel rectangle grows to 7 by 7, enough for the
        // 2.5-pixel radius.
        const int reach = mDrawWidth / 2 + 1;
        const QRect bounds = QRect(pixel, pixel).adjusted(-reach, -reach, reach, reach);
        dc().paintMask(bounds, rgb, rgb, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(win32::DeviceContext::PenInk));
            painter.drawEllipse(PixelCentre(pixel), mDrawWidth / 2.0, mDrawWidth / 2.0);
        });
    }
    mCurrentX = x;
    mCurrentY = y;
    changed();
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour)
{
    const QPoint from = toPixels(x1, y1);
    const QPoint to = toPixels(x2, y2);
    const win32::Pen linePen = pen(colour.value_or(mForeColor));
    const QRgb rgb = win32::ToQRgb(linePen.colour);
    // A margin of DrawWidth + 1 around the two end points holds a wide pen's caps.
    const int reach = mDrawWidth + 1;
    dc().paintMask(Corners(from, to).adjusted(-reach, -reach, reach, reach), rgb, rgb, [&](QPainter& painter) {
        painter.setPen(win32::DeviceContext::maskPen(linePen));
        if (mDrawWidth > 1) {
            painter.drawLine(PixelCentre(from), PixelCentre(to));
            return;
        }
        // Integer ends address pixels; whichever way the line runs, its end
        // point is then taken out again.
        painter.drawLine(from, to);
        painter.fillRect(QRect(to, QSize(1, 1)), Qt::black);
    });
    mCurrentX = x2;
    mCurrentY = y2;
    changed();
}

void DrawingSurface::LineBox(double x1, double y1, double x2, double y2, std::optional<int32_t> colour, bool filled)
{
    const win32::Pen boxPen = pen(colour.value_or(mForeColor));
    // A filled box takes the outline colour as a solid brush and ignores FillStyle and FillColor.
    const win32::Brush brush = filled ? win32::Brush{boxPen.colour, Qt::SolidPattern} : fillBrush();
    dc().drawRectangle(Corners(toPixels(x1, y1), toPixels(x2, y2)), boxPen, brush);
    mCurrentX = x2;
    mCurrentY = y2;
    changed();
}

void DrawingSurface::Circle(double x, double y, double radius, std::optional<int32_t> colour)
{
    const QPoint centre = toPixels(x, y);
    // A negative radius draws as its absolute value: 150 twips gives 10 pixels.
    const double pixelRadius = std::abs(radius) / unitsPerPixel();
    const win32::Pen outlinePen = pen(colour.value_or(mForeColor));
    const win32::Brush brush = fillBrush();
    // With a radius of 10.6 pixels and DrawWidth 1, the reach is 10 + 1 + 2 = 13.
    const int reach = static_cast<int>(pixelRadius) + mDrawWidth + 2;
    const QRect bounds = QRect(centre, centre).adjusted(-reach, -reach, reach, reach);
    const auto circle = [&](QPainter& painter) {
        if (brush.style != Qt::NoBrush) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(QColor(win32::DeviceContext::BrushInk), brush.style));
            painter.drawEllipse(PixelCentre(centre), pixelRadius, pixelRadius);
        }
        painter.setPen(win32::DeviceContext::maskPen(outlinePen));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(PixelCentre(centre), pixelRadius, pixelRadius);
    };
    const QRgb penColour = win32::ToQRgb(outlinePen.colour);
    const QRgb brushColour = win32::ToQRgb(brush.colour);
    // A patterned fill lies on the target's grid, not the circle's.
    if (brush.style == Qt::NoBrush || brush.style == Qt::SolidPattern)
        dc().paintMask(bounds, penColour, brushColour,
                       {pixelRadius, double(outlinePen.width), double(outlinePen.style), double(brush.style)}, circle);
    else
        dc().paintMask(bounds, penColour, brushColour, circle);
    // The current position moves to the centre, not onto the outline.
    mCurrentX = x;
    mCurrentY = y;
    changed();
}

int32_t DrawingSurface::Point(double x, double y) const
{
    const QPoint pixel = toPixels(x, y);
    // Image() makes the image if needed, so an untouched surface reads back the background.
    if (!QRect(QPoint(), mSize).contains(pixel))
        return -1;
    return win32::FromQRgb(Image().pixel(pixel));
}

void DrawingSurface::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                                  std::optional<double> height)
{
    // Without a width or height, the picture keeps its own pixel size.
    const QSize size(width ? ToPixels(*width) : picture.width(), height ? ToPixels(*height) : picture.height());
    const QRect area(toPixels(x, y), size);
    // Drawn straight on the image, not through the context, so DrawMode has no effect; touch
    // records the area for repainting.
    QPainter painter(&image());
    painter.drawImage(area, picture);
    painter.end();
    // Normalised so a negative width or height still marks a valid region.
    mDc.touch(area.normalized());
    changed();
}

void DrawingSurface::Print(const QString& text)
{
    const QFont& font = qtFont();
    QPainter painter(&image());
    painter.setFont(font);
    painter.setPen(QColor(win32::ToQRgb(mForeColor)));
    // Opaque mode fills the text's cells with BackColor.
    if (!mFontTransparent) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QColor(win32::ToQRgb(mBackColor)));
    }
    const QPoint topLeft = toPixels(mCurrentX, mCurrentY);
    const QFontMetrics metrics(font);
    // drawText takes a baseline, while CurrentY names the top of the line, so the ascent is added.
    painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    painter.end();
    // Glyphs may reach a little beyond their advance on either side.
    const int overhang = metrics.maxWidth();
    mDc.touch(
        QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())).adjusted(-overhang, 0, overhang, 0));
    // At a font height of 13 pixels in twips mode, CurrentY grows by 195.
    mCurrentX = 0;
    mCurrentY += TextHeight(text);
    changed();
}

double DrawingSurface::TextWidth(const QString& text) const
{
    return ToUnits(QFontMetrics(qtFont()).horizontalAdvance(text));
}

double DrawingSurface::TextHeight(const QString& /*text*/) const { return ToUnits(QFontMetrics(qtFont()).height()); }

void DrawingSurface::ResizeSurface(const QSize& pixels)
{
    // Negative sizes become 0.
    const QSize size = pixels.expandedTo(QSize(0, 0));
    if (size == mSize)
        return;
    mSize = size;
    // What was drawn stays, and counts as drawn. A surface showing only its
    // background lets its image go; a new one is made when needed.
    const QImage kept = !mImage.isNull() && mDc.DrawnOn() ? mImage : QImage();
    // The old image is dropped so image() makes a new one at the new size, painted with the
    // background, before the kept drawing goes back on.
    mImage = QImage();
    if (!kept.isNull()) {
        QPainter(&image()).drawImage(0, 0, kept);
        // Touching the whole image marks it as drawn on, so a later resize keeps it again.
        mDc.touch(mImage.rect());
    }
    changedWhole();
}

// vb::CLng rounds half to even: 22.5 twips is 1.5 pixels and gives 2; 37.5 twips is 2.5 and gives
// 2.
int DrawingSurface::ToPixels(double units) const { return vb::CLng(units / unitsPerPixel()); }

double DrawingSurface::ToUnits(double pixels) const { return pixels * unitsPerPixel(); }

double DrawingSurface::unitsPerPixel() const { return mScaleMode == vbTwips ? TwipsPerPixel : 1; }

QPoint DrawingSurface::toPixels(double x, double y) const { return QPoint(ToPixels(x), ToPixels(y)); }

void DrawingSurface::SetFontName(const QString& name)
{
    mFontName = name;
    fontChanged();
}

void DrawingSurface::SetFontSize(double points)
{
    mFontSize = points;
    fontChanged();
}

void DrawingSurface::SetFontBold(bool bold)
{
    mFontBold = bold;
    fontChanged();
}

void DrawingSurface::fontChanged() { mFont = WindowsFont(mFontName, mFontSize, mFontBold); }

win32::Pen DrawingSurface::pen(int32_t colour) const { return {colour, mDrawWidth, mDrawStyle}; }

// mFillStyle is kept within the table by SetFillStyle.
win32::Brush DrawingSurface::fillBrush() const { return {mFillColor, FillPatterns[mFillStyle]}; }

const QImage& DrawingSurface::Image() const
{
    realise();
    return mImage;
}

void DrawingSurface::realise() const
{
    // A new image is made only when the sizes differ, as after ResizeSurface drops it.
    if (mImage.size() == mSize)
        return;
    mImage = QImage(mSize, QImage::Format_RGB32);
    paintBackground();
}

QImage& DrawingSurface::image()
{
    realise();
    return mImage;
}

win32::DeviceContext& DrawingSurface::dc()
{
    realise();
    return mDc;
}

void DrawingSurface::paintBackground() const
{
    FillWithGround(mImage, mPicture, mBackColor);
    // Tells the context the image now shows only background.
    mDc.Repainted();
}

void DrawingSurface::syncDeviceContext()
{
    // Called after each property change, so drawing through hDC() uses the current settings.
    mDc.pen = pen(mForeColor);
    mDc.brush = fillBrush();
    mDc.mixMode = mDrawMode;
}

void DrawingSurface::changed()
{
    // Taking the region empties it, so the next call repaints only newer drawing.
    const QRegion touched = mDc.takeTouched();
    if (mView && !touched.isEmpty())
        mView->update(touched.translated(ImageOrigin()));
}

void DrawingSurface::changedWhole()
{
    // The touched region is thrown away, since the whole surface is repainted.
    mDc.takeTouched();
    if (mView)
        mView->update(QRect(ImageOrigin(), mSize));
}

Ground PaintGround(const QImage& picture, const QSize& size, int32_t backColor)
{
    // Works only on a QImage, so it can be called away from the surface that later adopts it.
    QImage image(size, QImage::Format_RGB32);
    FillWithGround(image, picture, backColor);
    return {picture, image, backColor};
}

int TwipsToPixels(double twips) { return vb::CLng(twips / TwipsPerPixel); }

int ToContainerPixels(const QWidget* container, double units)
{
    // A container that is a drawing surface converts by its own ScaleMode; any other container
    // counts in twips.
    if (const auto* surface = dynamic_cast<const DrawingSurface*>(container))
        return surface->ToPixels(units);
    return TwipsToPixels(units);
}

} // namespace forms
