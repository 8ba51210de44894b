#pragma once
// A widget's place in its container's scale units (twips or pixels).
//
// The widget itself stands on whole pixels, but the units given are kept:
// while the widget stays on the pixels they put it on, they read back exactly
// (a box 228 twips wide stays 228, not the 225 of its 15 pixels), so sizes
// computed from sizes keep their fractions. A move or resize from elsewhere
// (a label fitting its caption) is read back from the pixels.

#include <QRect>
#include <QRectF>

class QWidget;

namespace forms {

class Placement {
public:
    // Puts `widget` at (left, top) in its container, sized width x height.
    void Place(QWidget& widget, double left, double top, double width, double height);
    double Left(const QWidget& widget) const;
    double Top(const QWidget& widget) const;
    double Width(const QWidget& widget) const;
    double Height(const QWidget& widget) const;

private:
    bool kept(const QWidget& widget) const;

    QRectF mUnits;
    QRect mPixels;
    bool mPlaced = false;
};

} // namespace forms
