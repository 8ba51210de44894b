#pragma once
// A shape control: a rectangle outline drawn on its container. It takes
// neither the focus nor the mouse.

#include "Control.h"

#include <QWidget>

namespace forms {

enum ShapeConstants : int { vbShapeRectangle = 0 };
enum ShapeBorderStyleConstants : int {
    vbBSSolid = 1,
    vbBSDash = 2,
    vbBSDot = 3,
    vbBSDashDot = 4,
    vbBSDashDotDot = 5,
    vbBSInsideSolid = 6,
};

// The pen a shape's or a line's BorderStyle draws with.
Qt::PenStyle PenStyle(int borderStyle);

// Not called Shape: its Shape property is.
class ShapeControl : public QWidget, public Control {
    Q_OBJECT

public:
    explicit ShapeControl(QWidget* container);

    // In pixels, from 1; the outline is drawn inside the control.
    int BorderWidth() const { return mBorderWidth; }
    void SetBorderWidth(int width);
    // From 0 (vbTransparent: no outline) to vbBSInsideSolid; vbBSSolid by
    // default.
    int BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(int style);
    // Only vbShapeRectangle.
    int Shape() const { return vbShapeRectangle; }
    void SetShape(int shape);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mBorderWidth = 1;
    int mBorderStyle = vbBSSolid;
};

} // namespace forms
