/*
 * Gives every control's widget the properties controls share. Geometry goes through Placement in
 * the container's units. Visible and Enabled read the widget's own flags, not its effective state.
 * Colours are written into the widget's palette. Lightweight controls restack themselves among
 * their siblings. Mouse events reach handlers with coordinates in twips.
 */
#include "Control.h"

#include "DrawingSurface.h"
#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {

Control::Control(QWidget* self)
    : mSelf(*self)
    , mPointer(*self)
{
    // Set once at construction; a control or program that changes the font afterwards replaces it.
    mSelf.setFont(WindowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

double Control::Left() const { return mPlacement.Left(mSelf); }

double Control::Top() const { return mPlacement.Top(mSelf); }

double Control::Width() const { return mPlacement.Width(mSelf); }

double Control::Height() const { return mPlacement.Height(mSelf); }

void Control::Move(double left, double top, std::optional<double> width, std::optional<double> height)
{
    // A size left out keeps the current one, read before Place runs: Move(100, 200) shifts the
    // control and keeps its width and height.
    mPlacement.Place(mSelf, left, top, width.value_or(Width()), height.value_or(Height()));
}

// isHidden reflects only this widget's own hide, so a control inside a hidden container still
// reports true.
bool Control::Visible() const { return !mSelf.isHidden(); }

void Control::SetVisible(bool visible) { mSelf.setVisible(visible); }

// WA_ForceDisabled is set only by the widget's own setEnabled(false), so a disabled container
// leaves this reading true.
bool Control::Enabled() const { return !mSelf.testAttribute(Qt::WA_ForceDisabled); }

void Control::SetEnabled(bool enabled) { mSelf.setEnabled(enabled); }

QString Control::ToolTipText() const { return mSelf.toolTip(); }

void Control::SetToolTipText(const QString& text) { mSelf.setToolTip(text); }

void Control::stackAsLightweight()
{
    // Recorded even without a parent, so controls stacked later see this one as lightweight.
    mLightweight = true;
    if (!mSelf.parentWidget())
        return;
    // A container's children are kept in stacking order, lowest first.
    for (QObject* child : mSelf.parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != &mSelf && !sibling->isWindow() && !isLightweight(sibling)) {
            // The first match is the lowest windowed sibling. Going just under it puts this
            // control above every lightweight sibling already below it.
            mSelf.stackUnder(sibling);
            return;
        }
    }
}

bool Control::isLightweight(const QWidget* widget)
{
    // The cast reaches Control only for widget classes that also derive from Control; any other
    // widget counts as windowed.
    const auto* control = dynamic_cast<const Control*>(widget);
    return control && control->mLightweight;
}

void Control::setRoleColour(QPalette::ColorRole role, int32_t colour, bool greyedWhenDisabled)
{
    QPalette palette = mSelf.palette();
    const QColor drawn(win32::ToQRgb(colour));
    palette.setColor(QPalette::Active, role, drawn);
    palette.setColor(QPalette::Inactive, role, drawn);
    // When greyed, the disabled group keeps whatever the palette already holds.
    if (!greyedWhenDisabled)
        palette.setColor(QPalette::Disabled, role, drawn);
    // Resolving a palette is costly, and hover handlers set colours on every move.
    if (mSelf.testAttribute(Qt::WA_SetPalette) && palette == mSelf.palette())
        return;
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
    // Pixels become twips at 15 per pixel: a press 10 pixels from the left arrives as X = 150.
    handler(MouseButtonBits(buttons), ShiftBits(event.modifiers()), float(event.position().x() * TwipsPerPixel),
            float(event.position().y() * TwipsPerPixel));
}

} // namespace forms
