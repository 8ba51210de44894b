#pragma once
// What every control shares: its place in its container, visibility, the
// enabled state, a tool tip and the mouse pointer over it.

#include "Events.h"
#include "MousePointer.h"
#include "Placement.h"

#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

class QMouseEvent;
class QWidget;

namespace forms {

enum AlignmentConstants : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Control {
public:
    // Outer geometry in the container's scale units: those of a form or
    // picture box (from its client area), twips in a frame. Fractions are
    // kept (see Placement).
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, std::optional<double> width = {}, std::optional<double> height = {});

    // The control's own settings; a hidden or disabled container hides or
    // disables it without changing them.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    QString ToolTipText() const;
    void SetToolTipText(const QString& text);

    int MousePointer() const { return mPointer.Pointer(); }
    void SetMousePointer(int pointer) { mPointer.SetPointer(pointer); }
    void SetMouseIcon(const QCursor& icon) { mPointer.SetIcon(icon); }

protected:
    // `self` is the control's widget, constructed in its container. Its font
    // starts as the classic default, MS Sans Serif 8.
    explicit Control(QWidget* self);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget& self() const { return mSelf; }
    // For the lightweight controls (labels, images, shapes), drawn on their
    // container: they lie under every windowed control of the container
    // whatever the order of creation, and above the lightweight ones made
    // before them.
    void stackAsLightweight();
    // Draws `role` in a colour value; `greyedWhenDisabled` leaves the
    // disabled look to the desktop's palette.
    void setRoleColour(QPalette::ColorRole role, int32_t colour, bool greyedWhenDisabled);

private:
    static bool isLightweight(const QWidget* widget);

    QWidget& mSelf;
    MousePointerSetting mPointer;
    Placement mPlacement;
    bool mLightweight = false;
};

// The horizontal Qt alignment of an Alignment value; error 380 for others.
Qt::Alignment HorizontalAlignment(int alignment);

// Raises `handler` (if set) with X and Y in twips from the widget's top left.
void RaiseMouse(const MouseEvent& handler, Qt::MouseButtons buttons, const QMouseEvent& event);

} // namespace forms
