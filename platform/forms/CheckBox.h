#pragma once
// A check box.

#include "Focus.h"

#include <QCheckBox>

#include <functional>

namespace forms {

enum CheckBoxConstants : int { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

class CheckBox : public QCheckBox, public FocusControl {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* container);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    // vbUnchecked, vbChecked or vbGrayed; the user only checks and unchecks.
    int Value() const;
    void SetValue(int value);

    // Raised whenever Value changes, set here or by the user.
    std::function<void()> Click;

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace forms
