/*
 * A push button whose clicked signal runs Click when a handler is set, and which reports focus
 * arriving and leaving to FocusControl after Qt's handling.
 */
#include "CommandButton.h"

#include "Fonts.h"

namespace forms {

CommandButton::CommandButton(QWidget* container)
    : QPushButton(container)
    , FocusControl(this)
{
    // Focus alone never makes this the button Enter presses.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Click)
            Click();
    });
}

void CommandButton::SetFont(const QString& name, double points, bool bold) { setFont(WindowsFont(name, points, bold)); }

void CommandButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    focusArrived();
}

void CommandButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    focusLeft(*event);
}

} // namespace forms
