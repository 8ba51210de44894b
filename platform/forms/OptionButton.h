#pragma once
// An option button; those in one container exclude each other.

#include "Focus.h"

#include <QRadioButton>

#include <functional>

namespace forms {

class OptionButton : public QRadioButton, public FocusControl {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* container);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // Setting true clears the others in the container; false leaves none set.
    bool Value() const { return isChecked(); }
    void SetValue(bool value);

    // Raised whenever the button becomes set: here, by a click, or by the
    // focus arriving (Tab, the form's first showing, SetFocus: after
    // GotFocus; by an arrow key: before it, as Qt sets the button first).
    std::function<void()> Click;

protected:
    // A click sets the button, never clears it.
    void nextCheckState() override { setChecked(true); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void focusTaken() override { setChecked(true); }
};

} // namespace forms
