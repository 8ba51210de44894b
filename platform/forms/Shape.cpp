/*
 * Draws a shape control's rectangle outline in the window text colour, with the width and dash
 * pattern its properties set. Each setter checks its range before storing, then repaints.
 */
#include "Shape.h"

#include "vb/Error.h"

#include <QPainter>

namespace forms {

Qt::PenStyle PenStyle(int borderStyle)
{
    switch (borderStyle) {
    case vbBSDash: return Qt::DashLine;
    case vbBSDot: return Qt::DotLine;
    case vbBSDashDot: return Qt::DashDotLine;
    case vbBSDashDotDot: return Qt::DashDotDotLine;
    // vbBSSolid, vbBSInsideSolid and any other value draw solid.
    default: return Qt::SolidLine;
    }
}

ShapeControl::ShapeControl(QWidget* container)
    : QWidget(container)
    , Control(this)
{
    // Presses pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackAsLightweight();
}

void ShapeControl::SetBorderWidth(int width)
{
    if (width < 1)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderWidth = width;
    update();
}

void ShapeControl::SetBorderStyle(int style)
{
    if (style < 0 || style > vbBSInsideSolid)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    update();
}

void ShapeControl::SetShape(int shape)
{
    // Nothing is stored, since Shape() answers vbShapeRectangle in every case.
    if (shape != vbShapeRectangle)
        vb::Raise(vb::ErrInvalidProperty);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    // Style 0 draws nothing, so the control is invisible.
    if (mBorderStyle == 0)
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), mBorderWidth, PenStyle(mBorderStyle));
    // Mitred joins keep the corners square.
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen runs along the middle of its line: inset by half its width.
    const double inset = mBorderWidth / 2.0;
    // For example, width 3 in a 50 x 30 control gives inset 1.5, so the stroke's outer edge meets
    // the control's edge.
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace forms
