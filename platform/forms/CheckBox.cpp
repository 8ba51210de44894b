/*
 * Maps Qt's three check states to vbUnchecked, vbChecked and vbGrayed, runs Click on each state
 * change, and reports focus to FocusControl after Qt's handling.
 */
#include "CheckBox.h"

#include "vb/Error.h"

namespace forms {

namespace {

// Any value but the three constants raises ErrInvalidProperty, so SetValue leaves the state as it
// was.
Qt::CheckState StateOf(int value)
{
    switch (value) {
    case vbUnchecked: return Qt::Unchecked;
    case vbChecked: return Qt::Checked;
    case vbGrayed: return Qt::PartiallyChecked;
    default: vb::Raise(vb::ErrInvalidProperty);
    }
}

} // namespace

CheckBox::CheckBox(QWidget* container)
    : QCheckBox(container)
    , FocusControl(this)
{
    // stateChanged also fires for SetValue, so Click runs for changes made in code; nothing runs
    // when no handler is set.
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (Click)
            Click();
    });
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
    }
}

void CheckBox::SetValue(int value) { setCheckState(StateOf(value)); }

void CheckBox::nextCheckState()
{
    // A click checks a grayed box; Qt would go round through grayed as well.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CheckBox::focusInEvent(QFocusEvent* event)
{
    QCheckBox::focusInEvent(event);
    focusArrived();
}

void CheckBox::focusOutEvent(QFocusEvent* event)
{
    QCheckBox::focusOutEvent(event);
    focusLeft(*event);
}

} // namespace forms
