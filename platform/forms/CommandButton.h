#pragma once
// A command button.

#include "Focus.h"

#include <QPushButton>

#include <functional>

namespace forms {

class CommandButton : public QPushButton, public FocusControl {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* container);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFont(const QString& name, double points, bool bold);

    // A press and release of the left button on it, or the space bar.
    std::function<void()> Click;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace forms
