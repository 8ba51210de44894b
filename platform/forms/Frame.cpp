/*
 * A frame control, a group box drawn only when BorderStyle is 1 and filled with its own back
 * colour. Mouse presses and moves on its background reach MouseDown and MouseMove; those over a
 * child control do not.
 */
#include "Frame.h"

#include "Fonts.h"
#include "vb/Error.h"
#include "win32/Colours.h"

#include <QMouseEvent>

namespace forms {

Frame::Frame(QWidget* container)
    : QGroupBox(container)
    , Control(this)
    , mBackColor(win32::SystemColour(win32::COLOR_BTNFACE))
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAutoFillBackground(true);
    // The background starts as the system button-face colour and is filled, so the container's
    // drawing never shows through.
    setRoleColour(QPalette::Window, mBackColor, false);
}

void Frame::SetBorderStyle(int style)
{
    // Only 0 and 1 are accepted; any other value raises an invalid-property error before the style
    // changes.
    if (style != 0 && style != 1)
        vb::Raise(vb::ErrInvalidProperty);
    mBorderStyle = style;
    // Repaints so that paintEvent picks up the new style.
    update();
}

void Frame::SetBackColor(int32_t colour)
{
    mBackColor = colour;
    setRoleColour(QPalette::Window, colour, false);
}

void Frame::SetFont(const QString& name, double points, bool bold) { setFont(WindowsFont(name, points, bold)); }

void Frame::paintEvent(QPaintEvent* event)
{
    // Without a border the title stays, unseen, for screen readers.
    if (mBorderStyle == 1)
        QGroupBox::paintEvent(event);
}

void Frame::mousePressEvent(QMouseEvent* event)
{
    // The group box handles the event first; the frame's own event follows only off its controls.
    QGroupBox::mousePressEvent(event);
    if (!overControl(*event))
        RaiseMouse(MouseDown, event->button(), *event);
}

void Frame::mouseMoveEvent(QMouseEvent* event)
{
    QGroupBox::mouseMoveEvent(event);
    if (!overControl(*event))
        RaiseMouse(MouseMove, event->buttons(), *event);
}

bool Frame::overControl(const QMouseEvent& event) const
{
    // Controls that do not take the mouse themselves pass it on to the frame.
    return childAt(event.position().toPoint()) != nullptr;
}

} // namespace forms
