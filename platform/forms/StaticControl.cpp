/*
 * Turns a label's mouse events into MouseDown, MouseMove and MouseUp callbacks, plus Click and
 * DblClick. A left press arms mClickPending. The release raises Click only while it is still armed
 * and the pointer is inside the control. A double click disarms it, so the second release raises
 * no Click.
 */
#include "StaticControl.h"

#include <QMouseEvent>

namespace forms {

StaticControl::StaticControl(QWidget* container)
    : QLabel(container)
    , Control(this)
{
    // Qt then sends moves with no button held, so MouseMove reports hovering too.
    setMouseTracking(true);
    stackAsLightweight();
}

void StaticControl::mousePressEvent(QMouseEvent* event)
{
    mClickPending = event->button() == Qt::LeftButton;
    RaiseMouse(MouseDown, event->button(), *event);
}

void StaticControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this in place of the second press.
    mClickPending = false;
    if (event->button() == Qt::LeftButton && DblClick)
        DblClick();
}

void StaticControl::mouseMoveEvent(QMouseEvent* event) { RaiseMouse(MouseMove, event->buttons(), *event); }

void StaticControl::mouseReleaseEvent(QMouseEvent* event)
{
    RaiseMouse(MouseUp, event->button(), *event);
    const bool click = mClickPending && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    mClickPending = false;
    if (click && Click)
        Click();
}

} // namespace forms
