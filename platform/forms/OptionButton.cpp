#include "OptionButton.h"

namespace forms {

OptionButton::OptionButton(QWidget* container)
    : QRadioButton(container)
    , FocusControl(this)
{
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && Click)
            Click();
    });
}

void OptionButton::SetValue(bool value)
{
    if (value) {
        setChecked(true);
        return;
    }
    // Qt keeps one button of a group set; the classic control need not.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    focusArrived();
}

void OptionButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
    focusLeft(*event);
}

} // namespace forms
