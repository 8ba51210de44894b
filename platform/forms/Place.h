#pragma once
// Making a form's controls in code, as its design lays them out.

class QWidget;

namespace forms {

// A new `Control` in `container`, at (left, top) and width x height in the
// container's scale units.
template <class Control>
Control* Place(QWidget* container, double left, double top, double width, double height)
{
    auto* control = new Control(container);
    control->Move(left, top, width, height);
    return control;
}

} // namespace forms
