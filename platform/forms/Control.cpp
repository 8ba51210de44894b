#include "Control.h"

#include "DrawingSurface.h"
#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QMouseEvent>
#include <QVariant>
#include <QWidget>

namespace forms {

namespace {

// Controls sit in the client area of a form or picture box (inside a picture
// box's border), and from the outer corner of a frame.
QPoint ClientOrigin(const QWidget* container)
{
    return dynamic_cast<const DrawingSurface*>(container) ? container->contentsRect().topLeft() : QPoint();
}

const char* const LightweightProperty = "formsLightweight";

double ToContainerUnits(const QWidget* container, int pixels)
{
    if (const auto* surface = dynamic_cast<const DrawingSurface*>(container))
        return surface->ToUnits(pixels);
    return pixels * double(TwipsPerPixel);
}

} // namespace

Control::Control(QWidget* self)
    : mSelf(*self)
    , mPointer(*self)
{
    mSelf.setFont(WindowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

double Control::Left() const
{
    return ToContainerUnits(mSelf.parentWidget(), mSelf.x() - ClientOrigin(mSelf.parentWidget()).x());
}

double Control::Top() const
{
    return ToContainerUnits(mSelf.parentWidget(), mSelf.y() - ClientOrigin(mSelf.parentWidget()).y());
}

double Control::Width() const
{
    return ToContainerUnits(mSelf.parentWidget(), mSelf.width());
}

double Control::Height() const
{
    return ToContainerUnits(mSelf.parentWidget(), mSelf.height());
}

void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    const QWidget* container = mSelf.parentWidget();
    const QPoint origin = ClientOrigin(container);
    mSelf.setGeometry(origin.x() + ToContainerPixels(container, left), origin.y() + ToContainerPixels(container, top),
        width ? ToContainerPixels(container, *width) : mSelf.width(),
        height ? ToContainerPixels(container, *height) : mSelf.height());
}

bool Control::Visible() const
{
    return !mSelf.isHidden();
}

void Control::SetVisible(bool visible)
{
    mSelf.setVisible(visible);
}

bool Control::Enabled() const
{
    return !mSelf.testAttribute(Qt::WA_ForceDisabled);
}

void Control::SetEnabled(bool enabled)
{
    mSelf.setEnabled(enabled);
}

QString Control::ToolTipText() const
{
    return mSelf.toolTip();
}

void Control::SetToolTipText(const QString& text)
{
    mSelf.setToolTip(text);
}

void Control::stackAsLightweight()
{
    mSelf.setProperty(LightweightProperty, true);
    if (!mSelf.parentWidget())
        return;
    // A container's children are kept in stacking order, lowest first.
    for (QObject* child : mSelf.parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != &mSelf && !sibling->isWindow() && !sibling->property(LightweightProperty).toBool()) {
            mSelf.stackUnder(sibling);
            return;
        }
    }
}

void Control::setRoleColour(QPalette::ColorRole role, int32_t colour, bool greyedWhenDisabled)
{
    QPalette palette = mSelf.palette();
    const QColor drawn(win32::ToQRgb(colour));
    palette.setColor(QPalette::Active, role, drawn);
    palette.setColor(QPalette::Inactive, role, drawn);
    if (!greyedWhenDisabled)
        palette.setColor(QPalette::Disabled, role, drawn);
    mSelf.setPalette(palette);
}

Qt::Alignment HorizontalAlignment(int alignment)
{
    switch (alignment) {
    case vbLeftJustify: return Qt::AlignLeft;
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: vb::Raise(vb::ErrInvalidProperty);
    }
}

void RaiseMouse(const MouseEvent& handler, Qt::MouseButtons buttons, const QMouseEvent& event)
{
    if (!handler)
        return;
    handler(MouseButtonBits(buttons), ShiftBits(event.modifiers()), float(event.position().x() * TwipsPerPixel),
        float(event.position().y() * TwipsPerPixel));
}

} // namespace forms
