#pragma once
// A line control: a straight line drawn on its container, from (X1, Y1) to
// (X2, Y2) in the container's scale units, both ends included. It takes
// neither the focus nor the mouse.

#include "Control.h"
#include "Shape.h"

#include <QPoint>
#include <QWidget>

namespace forms {

class LineControl : public QWidget, public Control {
    Q_OBJECT

public:
    explicit LineControl(QWidget* container);

    double X1() const { return mX1; }
    double Y1() const { return mY1; }
    double X2() const { return mX2; }
    double Y2() const { return mY2; }
    void SetX1(double x) { setEnds(x, mY1, mX2, mY2); }
    void SetY1(double y) { setEnds(mX1, y, mX2, mY2); }
    void SetX2(double x) { setEnds(mX1, mY1, x, mY2); }
    void SetY2(double y) { setEnds(mX1, mY1, mX2, y); }
    // vbBSSolid (the default) to vbBSDashDotDot, as a shape's.
    int BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setEnds(double x1, double y1, double x2, double y2);
    // The ends in the container's pixels, from its client area.
    QPoint pixel(double x, double y) const;
    QRect span() const;

    double mX1 = 0, mY1 = 0, mX2 = 0, mY2 = 0;
    int mBorderStyle = vbBSSolid;
};

} // namespace forms
