/*
 * Keeps a picture box's drawing surface the size of the client area inside its frame. Move,
 * resizeEvent and SetBorderStyle each resize the surface to contentsRect after the geometry or
 * frame changes. paintEvent draws the kept image at the client area's corner and then the frame
 * over it. Mouse events reach the handlers with positions measured from that corner in the box's
 * own units. With AutoSize, SetPicture and SetAutoSize resize the box through Move so that its
 * client area fits the picture.
 */
#include "PictureBox.h"

#include "vb/Error.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget* container)
    : QFrame(container)
    , DrawingSurface(this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Sets the QFrame's frame as well; mBorderStyle's initial value alone does not draw a border.
    SetBorderStyle(vbFixedSingle);
}

void PictureBox::Move(double left, double top, double width, double height)
{
    mPlacement.Place(*this, left, top, width, height);
    // The surface takes the client area, which is the outer size less the frame on each side.
    ResizeSurface(contentsRect().size());
}

void PictureBox::SetPicture(const QImage& picture)
{
    DrawingSurface::SetPicture(picture);
    fitPicture();
}

void PictureBox::SetAutoSize(bool autoSize)
{
    mAutoSize = autoSize;
    fitPicture();
}

void PictureBox::fitPicture()
{
    // Nothing is resized while AutoSize is off or there is no picture.
    if (!mAutoSize || Picture().isNull())
        return;
    // The frame's width is added on each side. For example, a 100 x 80 picture with a 2-pixel
    // border on each side gives outer 104 x 84.
    const QSize outer = Picture().size() + size() - contentsRect().size();
    const QWidget* container = parentWidget();
    const auto units = [container](int pixels) {
        const auto* surface = dynamic_cast<const DrawingSurface*>(container);
        // Converts to the container's scale when it is a drawing surface, and to pixels *
        // TwipsPerPixel twips otherwise.
        return surface ? surface->ToUnits(pixels) : double(pixels * TwipsPerPixel);
    };
    // The kept left and top stay as they are; only the size follows the picture.
    Move(Left(), Top(), units(outer.width()), units(outer.height()));
}

void PictureBox::SetBorderStyle(int style)
{
    // Raised before anything is stored, so a bad style leaves the box unchanged.
    if (style != vbBSNone && style != vbFixedSingle)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    // Qt's Windows-style sunken panel is the classic 2-pixel 3-D border.
    setFrameStyle(style == vbFixedSingle ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    // A new frame width changes contentsRect, so the surface must follow it.
    ResizeSurface(contentsRect().size());
}

void PictureBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), Image());
    drawFrame(&painter);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    ResizeSurface(contentsRect().size());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // A picture box takes the focus from a press, unless the control that
    // has it refuses to let go; Tab passes it by.
    setFocus(Qt::MouseFocusReason);
    // The control that had the focus may keep it; the press then raises no MouseDown.
    if (window()->focusWidget() != this)
        return;
    // A press or release reports its one button through button(); a move reports every held button
    // through buttons().
    fire(MouseDown, event->button(), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) { fire(MouseMove, event->buttons(), *event); }

void PictureBox::mouseReleaseEvent(QMouseEvent* event) { fire(MouseUp, event->button(), *event); }

void PictureBox::fire(const MouseEvent& handler, Qt::MouseButtons buttons, const QMouseEvent& event) const
{
    if (!handler)
        return;
    // Converts from widget pixels to client-area pixels. For example, a press at (12, 7) inside a
    // 2-pixel border becomes (10, 5) before it is converted to units.
    const QPointF client = event.position() - contentsRect().topLeft();
    handler(MouseButtonBits(buttons), ShiftBits(event.modifiers()), ToUnits(client.x()), ToUnits(client.y()));
}

} // namespace forms
