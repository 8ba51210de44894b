#pragma once
// A frame: a captioned border grouping controls. Its controls are placed in
// twips from its outer corner; option buttons in it form a group of their own.

#include "Control.h"

#include <QGroupBox>

namespace forms {

class Frame : public QGroupBox, public Control {
    Q_OBJECT

public:
    explicit Frame(QWidget* container);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
    // vbFixedSingle (the default) draws the border and caption; vbBSNone
    // draws neither.
    int BorderStyle() const { return mBorderStyle; }
    void SetBorderStyle(int style);
    // The frame is opaque: its container's drawing does not show through it.
    int32_t BackColor() const { return mBackColor; }
    void SetBackColor(int32_t colour);
    void SetFont(const QString& name, double points, bool bold);

    // On the frame's own background, not over its controls; X and Y in twips.
    MouseEvent MouseDown;
    MouseEvent MouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool overControl(const QMouseEvent& event) const;

    int mBorderStyle = 1;
    int32_t mBackColor;
};

} // namespace forms
