/*
 * Draws shapes into the owner's image by rasterising them into a mask of two inks and mixing each
 * marked pixel once in the current mix mode, then records the rectangle touched so the owner
 * repaints only that. drawRectangle builds a painting lambda; paintMask runs it through DrawnMask,
 * and mixMask applies mix pixel by pixel before calling touch. The keyed paintMask keeps one mask
 * across calls while key and size match.
 */
#include "DeviceContext.h"

#include "Colours.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <numeric>

namespace win32 {

namespace {

Qt::PenStyle QtPenStyle(int32_t style)
{
    switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    // Any style not listed, including PS_SOLID and PS_INSIDEFRAME, draws solid.
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Dashes apply only at width 1 and for styles 1 to 4; every other pen is drawn as a solid band.
bool IsDashed(const Pen& pen) { return pen.width == 1 && pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT; }

// `shape` drawn in the two inks over the part `over` of the target.
QImage DrawnMask(const QRect& over, const std::function<void(QPainter&)>& shape)
{
    QImage mask(over.size(), QImage::Format_RGB32);
    // Black matches neither ink, so mixMask skips unmarked pixels; with antialiasing off, every
    // marked pixel holds exactly one ink value.
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The shape is drawn in target coordinates while the mask's pixel (0,0) lies at over's top
    // left.
    painter.translate(-over.topLeft());
    shape(painter);
    return mask;
}

} // namespace

DeviceContext::DeviceContext(QImage& target)
    : mTarget(target)
{
}

QRgb DeviceContext::mix(QRgb penColour, QRgb screen) const
{
    // Mix mode m is a truth table: bit 3 of (m - 1) gives the result where pen
    // and screen bits are both 1, bit 2 pen 1 / screen 0, bit 1 pen 0 / screen 1,
    // bit 0 both 0.
    const unsigned table = static_cast<unsigned>(mixMode - 1) & 0xF;
    // For R2_COPYPEN, 13 - 1 = 12 sets bits 3 and 2, so the result is pen&screen | pen&~screen =
    // pen; for R2_NOT, 5 sets bits 2 and 0, giving ~screen.
    QRgb result = 0;
    if (table & 8)
        result |= penColour & screen;
    if (table & 4)
        result |= penColour & ~screen;
    if (table & 2)
        result |= ~penColour & screen;
    if (table & 1)
        result |= ~penColour & ~screen;
    // The complement terms also set the top byte, so it is masked off and replaced with opaque
    // alpha.
    return 0xFF000000 | (result & 0x00FFFFFF);
}

void DeviceContext::plot(int x, int y, QRgb colour)
{
    if (!mTarget.rect().contains(x, y))
        return;
    auto* line = reinterpret_cast<QRgb*>(mTarget.scanLine(y));
    line[x] = mix(colour, line[x]);
    touch(QRect(x, y, 1, 1));
}

void DeviceContext::paintMask(const QRect& bounds, QRgb penColour, QRgb brushColour,
                              const std::function<void(QPainter&)>& shape)
{
    const QRect area = bounds.intersected(mTarget.rect());
    if (!area.isEmpty())
        mixMask(DrawnMask(area, shape), area.topLeft(), area, penColour, brushColour);
}

void DeviceContext::paintMask(const QRect& bounds, QRgb penColour, QRgb brushColour, const ShapeKey& key,
                              const std::function<void(QPainter&)>& shape)
{
    const QRect area = bounds.intersected(mTarget.rect());
    if (area.isEmpty())
        return;
    // The kept mask covers all of bounds, not just the visible area, so it stays valid when the
    // same shape is later drawn somewhere clipped differently.
    if (mKeptMaskKey != key || mKeptMask.size() != bounds.size()) {
        mKeptMask = DrawnMask(bounds, shape);
        mKeptMaskKey = key;
    }
    mixMask(mKeptMask, bounds.topLeft(), area, penColour, brushColour);
}

void DeviceContext::mixMask(const QImage& mask, QPoint origin, const QRect& area, QRgb penColour, QRgb brushColour)
{
    // Offset of the clipped area inside the mask; it is zero on the unkeyed path, where the mask
    // was drawn over that area itself.
    const QPoint inMask = area.topLeft() - origin;
    for (int row = 0; row < area.height(); ++row) {
        const auto* marks = reinterpret_cast<const QRgb*>(mask.constScanLine(inMask.y() + row)) + inMask.x();
        auto* line = reinterpret_cast<QRgb*>(mTarget.scanLine(area.top() + row)) + area.left();
        for (int column = 0; column < area.width(); ++column) {
            if (marks[column] == PenInk)
                line[column] = mix(penColour, line[column]);
            else if (marks[column] == BrushInk)
                line[column] = mix(brushColour, line[column]);
        }
    }
    touch(area);
}

void DeviceContext::touch(const QRect& area)
{
    const QRect clipped = area.intersected(mTarget.rect());
    if (clipped.isEmpty())
        return;
    mDrawnOn = true;
    const auto marked = mTouched.begin() + mTouchedCount;
    // A rectangle already inside a recorded one adds nothing.
    if (std::any_of(mTouched.begin(), marked, [&](const QRect& r) { return r.contains(clipped); }))
        return;
    // Once all 16 slots are full, the 16 and the new rectangle merge into one bounding box, so the
    // count never exceeds the array.
    if (mTouchedCount < mTouched.size()) {
        mTouched[mTouchedCount++] = clipped;
        return;
    }
    // Many small marks (dots set one by one) become their bounding box.
    mTouched[0] = std::accumulate(mTouched.begin(), mTouched.end(), clipped, std::bit_or<QRect>());
    mTouchedCount = 1;
}

QRegion DeviceContext::takeTouched()
{
    QRegion touched;
    for (size_t i = 0; i < mTouchedCount; ++i)
        touched += mTouched[i];
    // Only the list is emptied; mDrawnOn stays set until Repainted.
    mTouchedCount = 0;
    return touched;
}

QPen DeviceContext::maskPen(const Pen& pen)
{
    if (pen.width <= 1)
        return QPen(QColor(PenInk), 1, QtPenStyle(pen.style), Qt::SquareCap, Qt::MiterJoin);
    const Qt::PenStyle style = pen.style == PS_NULL ? Qt::NoPen : Qt::SolidLine;
    return QPen(QColor(PenInk), pen.width, style, Qt::RoundCap, Qt::RoundJoin);
}

void DeviceContext::drawRectangle(const QRect& outline, const Pen& pen, const Brush& brush)
{
    if (outline.isEmpty())
        return;
    const int width = std::max(pen.width, 1);
    // For outline (10,10)-(19,19) and width 3: outside = 1, band = (9,9)-(20,20), hole =
    // (12,12)-(17,17), leaving a ring three pixels thick.
    const int outside = pen.style == PS_INSIDEFRAME ? 0 : width / 2;
    const QRect band = outline.adjusted(-outside, -outside, outside, outside);
    const QRect hole = band.adjusted(width, width, -width, -width);
    paintMask(band, ToQRgb(pen.colour), ToQRgb(brush.colour), [&](QPainter& painter) {
        // Brush ink goes down first so pen ink overwrites it where they overlap.
        if (brush.style != Qt::NoBrush)
            painter.fillRect(outline, QBrush(QColor(BrushInk), brush.style));
        if (pen.style == PS_NULL)
            return;
        if (IsDashed(pen)) {
            painter.setPen(maskPen(pen));
            painter.setBrush(Qt::NoBrush);
            // A width-1 QPainter rectangle spans one pixel more than its size, so it is shrunk by
            // one to end on outline's last row and column.
            painter.drawRect(outline.adjusted(0, 0, -1, -1));
            return;
        }
        // Under the path's default odd-even fill, the inner rectangle stays unfilled.
        QPainterPath ring;
        ring.addRect(band);
        if (!hole.isEmpty())
            ring.addRect(hole);
        painter.fillPath(ring, QColor(PenInk));
    });
}

} // namespace win32
