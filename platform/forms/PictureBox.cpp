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
    SetBorderStyle(vbFixedSingle);
}

void PictureBox::Move(double left, double top, double width, double height)
{
    const QWidget* container = parentWidget();
    setGeometry(ToContainerPixels(container, left), ToContainerPixels(container, top),
        ToContainerPixels(container, width), ToContainerPixels(container, height));
    ResizeSurface(contentsRect().size());
}

void PictureBox::SetBorderStyle(int style)
{
    if (style != vbBSNone && style != vbFixedSingle)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    // Qt's Windows-style sunken panel is the classic 2-pixel 3-D border.
    setFrameStyle(style == vbFixedSingle ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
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
    if (window()->focusWidget() != this)
        return;
    fire(MouseDown, event->button(), *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    fire(MouseMove, event->buttons(), *event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    fire(MouseUp, event->button(), *event);
}

void PictureBox::fire(const MouseEvent& handler, Qt::MouseButtons buttons, const QMouseEvent& event) const
{
    if (!handler)
        return;
    const QPointF client = event.position() - contentsRect().topLeft();
    handler(MouseButtonBits(buttons), ShiftBits(event.modifiers()), ToUnits(client.x()), ToUnits(client.y()));
}

} // namespace forms
