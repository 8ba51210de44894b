#pragma once
// The base of the controls that take no focus but report the mouse: label
// and image. A click on one leaves the focus where it is.

#include "Control.h"

#include <QLabel>

#include <functional>

namespace forms {

class StaticControl : public QLabel, public Control {
    Q_OBJECT

public:
    // A left press and release on the control; a double click raises
    // MouseDown, MouseUp, Click, DblClick, MouseUp, as the classic control does.
    std::function<void()> Click;
    std::function<void()> DblClick;
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;

protected:
    explicit StaticControl(QWidget* container);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mClickPending = false;
};

} // namespace forms
