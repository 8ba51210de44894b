/*
 * Converts a widget's geometry between its container's scale units and pixels. It remembers the
 * units it last placed the widget with and the pixels those gave. The getters return the
 * remembered units while the widget's geometry still equals those pixels, and otherwise convert
 * the current pixels, measured from the container's client origin.
 */
#include "Placement.h"

#include "DrawingSurface.h"

#include <QWidget>

namespace forms {

namespace {

// Controls sit in the client area of a form or picture box (inside a picture
// box's border), and from the outer corner of a frame.
QPoint ClientOrigin(const QWidget* container)
{
    // Any other container, or none, places from (0, 0).
    return dynamic_cast<const DrawingSurface*>(container) ? container->contentsRect().topLeft() : QPoint();
}

double ToContainerUnits(const QWidget* container, int pixels)
{
    if (const auto* surface = dynamic_cast<const DrawingSurface*>(container))
        return surface->ToUnits(pixels);
    // Outside a drawing surface, positions are in twips.
    return pixels * double(TwipsPerPixel);
}

} // namespace

void Placement::Place(QWidget& widget, double left, double top, double width, double height)
{
    const QWidget* container = widget.parentWidget();
    const QPoint origin = ClientOrigin(container);
    widget.setGeometry(origin.x() + ToContainerPixels(container, left), origin.y() + ToContainerPixels(container, top),
                       ToContainerPixels(container, width), ToContainerPixels(container, height));
    mUnits = QRectF(left, top, width, height);
    // Read back rather than computed, so kept compares with the geometry the widget actually took.
    mPixels = widget.geometry();
    mPlaced = true;
}

double Placement::Left(const QWidget& widget) const
{
    if (kept(widget))
        return mUnits.x();
    // For example, x 20 in a picture box whose client area starts at 2 gives 18 pixels before
    // conversion.
    return ToContainerUnits(widget.parentWidget(), widget.x() - ClientOrigin(widget.parentWidget()).x());
}

double Placement::Top(const QWidget& widget) const
{
    if (kept(widget))
        return mUnits.y();
    return ToContainerUnits(widget.parentWidget(), widget.y() - ClientOrigin(widget.parentWidget()).y());
}

double Placement::Width(const QWidget& widget) const
{
    return kept(widget) ? mUnits.width() : ToContainerUnits(widget.parentWidget(), widget.width());
}

double Placement::Height(const QWidget& widget) const
{
    return kept(widget) ? mUnits.height() : ToContainerUnits(widget.parentWidget(), widget.height());
}

// False before the first Place, and after any move or resize made elsewhere.
bool Placement::kept(const QWidget& widget) const { return mPlaced && widget.geometry() == mPixels; }

} // namespace forms
