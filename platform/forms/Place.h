#pragma once
// Making a form's controls in code, as its design lays them out.

#include <utility>

class QWidget;

namespace forms {

// A new `Control` in `container`, made with any further design settings its
// constructor takes, at (left, top) and width x height in the container's
// scale units.
template <class Control, class... Settings>
Control* Place(QWidget* container, double left, double top, double width, double height, Settings&&... settings)
{
    auto* control = new Control(container, std::forward<Settings>(settings)...);
    control->Move(left, top, width, height);
    return control;
}

} // namespace forms
