#pragma once
// A picture box: a child control with its own persistent drawing surface,
// placed in its container's scale units. A press on it takes the focus (the
// control leaving validates first, and may keep it); Tab passes it by.

#include "DrawingSurface.h"
#include "Events.h"
#include "Placement.h"

#include <QFrame>

namespace forms {

enum BorderStyleConstants : int { vbBSNone = 0, vbFixedSingle = 1 };

class PictureBox : public QFrame, public DrawingSurface {
    Q_OBJECT

public:
    // `container` is the form or picture box it sits on.
    explicit PictureBox(QWidget* container);

    // Outer geometry (border included) in the container's scale units;
    // fractions are kept (see Placement).
    void Move(double left, double top, double width, double height);
    double Left() const { return mPlacement.Left(*this); }
    double Top() const { return mPlacement.Top(*this); }
    double Width() const { return mPlacement.Width(*this); }
    double Height() const { return mPlacement.Height(*this); }
    void SetTop(double top) { Move(Left(), top, Width(), Height()); }
    void SetWidth(double width) { Move(Left(), Top(), width, Height()); }
    void SetHeight(double height) { Move(Left(), Top(), Width(), height); }

    // The background picture (see DrawingSurface). With AutoSize the box
    // then takes the picture's size, its border around it.
    void SetPicture(const QImage& picture);
    bool AutoSize() const { return mAutoSize; }
    void SetAutoSize(bool autoSize);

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

    void fitPicture();

    int mBorderStyle = vbFixedSingle;
    bool mAutoSize = false;
    Placement mPlacement;
};

} // namespace forms
