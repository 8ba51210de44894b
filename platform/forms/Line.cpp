/*
 * A line control keeps its ends in the container's scale units; every change goes through setEnds,
 * which turns them into container pixels, sizes the widget to their bounding box and repaints.
 * Painting shifts back by that box's corner, so both ends land inside the widget.
 */
#include "Line.h"

#include "DrawingSurface.h"
#include "vb/Error.h"

#include <QPainter>

#include <algorithm>

namespace forms {

LineControl::LineControl(QWidget* container)
    : QWidget(container)
    , Control(this)
{
    // Clicks pass through to whatever lies under the line.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Zero ends give a 1x1 widget at the container's origin.
    setEnds(0, 0, 0, 0);
}

void LineControl::SetBorderStyle(int style)
{
    if (style < vbBSSolid || style > vbBSDashDotDot)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    update();
}

QPoint LineControl::pixel(double x, double y) const
{
    const QWidget* container = parentWidget();
    return QPoint(ToContainerPixels(container, x), ToContainerPixels(container, y));
}

QRect LineControl::span() const
{
    const QPoint a = pixel(mX1, mY1), b = pixel(mX2, mY2);
    // Two-point QRect includes both corners: ends (10,5) and (3,20) give (3,5) to (10,20), 8 by 16
    // pixels.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

void LineControl::setEnds(double x1, double y1, double x2, double y2)
{
    mX1 = x1, mY1 = y1, mX2 = x2, mY2 = y2;
    // The control covers the line's pixels and nothing more; places in a
    // form or picture box count from its client area.
    const QWidget* container = parentWidget();
    const QPoint client = dynamic_cast<const DrawingSurface*>(container) ? container->contentsRect().topLeft()
                                                                         : QPoint();
    setGeometry(span().translated(client));
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0, PenStyle(mBorderStyle)));
    // Ends are in container pixels; shifting by the box's corner puts them inside this widget.
    painter.translate(-span().topLeft());
    const QPoint b = pixel(mX2, mY2);
    painter.drawLine(pixel(mX1, mY1), b);
    // Qt leaves out a cosmetic line's last pixel.
    painter.drawPoint(b);
}

} // namespace forms
