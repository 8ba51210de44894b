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

namespace {

double ToContainerUnits(const QWidget* container, int pixels)
{
    if (const auto* surface = dynamic_cast<const DrawingSurface*>(container))
        return surface->ToUnits(pixels);
    return pixels * double(TwipsPerPixel);
}

} // namespace

double PictureBox::Top() const
{
    return ToContainerUnits(parentWidget(), y());
}

void PictureBox::SetTop(double top)
{
    move(x(), ToContainerPixels(parentWidget(), top));
}

double PictureBox::Height() const
{
    return ToContainerUnits(parentWidget(), height());
}

void PictureBox::SetHeight(double height)
{
    resize(width(), ToContainerPixels(parentWidget(), height));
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
