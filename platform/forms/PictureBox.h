#pragma once
// A picture box: a child control with its own persistent drawing surface,
// placed in its container's scale units.

#include "DrawingSurface.h"
#include "Events.h"

#include <QFrame>

namespace forms {

enum BorderStyleConstants : int { vbBSNone = 0, vbFixedSingle = 1 };

class PictureBox : public QFrame, public DrawingSurface {
    Q_OBJECT

public:
    // `container` is the form or picture box it sits on.
    explicit PictureBox(QWidget* container);

    // Outer geometry (border included) in the container's scale units.
    void Move(double left, double top, double width, double height);

    // vbFixedSingle (the default): a sunken 3-D border; the client area, and
    // so the drawing surface, lies inside it.
    int BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(int style);

    bool Visible() const { return !isHidden(); }
    void SetVisible(bool visible) { setVisible(visible); }

    // X and Y in this picture box's own scale units, from its client area.
    MouseEvent MouseDown;
    MouseEvent MouseMove;
    MouseEvent MouseUp;

protected:
    QPoint ImageOrigin() const override { return contentsRect().topLeft(); }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fire(const MouseEvent& handler, Qt::MouseButtons buttons, const QMouseEvent& event) const;

    int mBorderStyle = vbFixedSingle;
};

} // namespace forms
