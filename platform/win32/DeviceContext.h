#pragma once
// A device context: the pen, brush, mix mode and palette the drawing calls use,
// over an image kept by its owner (a drawing surface). The owner keeps the pen
// and brush in step with its own drawing properties. Every drawing call marks
// the rectangle it touched, so that the owner shows only what changed.

#include "Types.h"

#include <QImage>
#include <QPen>
#include <QRegion>

#include <array>
#include <functional>
#include <optional>

class QPainter;

namespace win32 {

// Pen styles, numbered as the program's DrawStyle values.
enum PenStyle : int32_t {
    PS_SOLID = 0,
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_INSIDEFRAME = 6, // solid, and a rectangle's outline stays inside it
};

// Mix modes, numbered as the program's DrawMode values (1 to 16): the result
// is a bitwise function of pen and screen colour.
enum MixMode : int32_t {
    R2_NOT = 6, // invert the screen, whatever the pen colour
    R2_COPYPEN = 13, // the pen colour
};

struct Pen {
    int32_t colour = 0;
    int32_t width = 1;
    int32_t style = PS_SOLID; // dashes only apply at width 1
};

struct Brush {
    int32_t colour = 0;
    Qt::BrushStyle style = Qt::NoBrush; // NoBrush: hollow
};

// Opaque handle of a drawing object (on a true-colour display, only palettes).
struct GdiObject;
using HGDIOBJ = GdiObject*;
using HPALETTE = GdiObject*;

class DeviceContext {
public:
    explicit DeviceContext(QImage& target);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QImage& target() const { return mTarget; }

    Pen pen;
    Brush brush;
    int32_t mixMode = R2_COPYPEN;
    HPALETTE palette = nullptr;

    // Shapes are rasterised without antialiasing into a mask painted in these
    // two inks; each marked pixel is then mixed into the target exactly once.
    static constexpr QRgb PenInk = 0xFF000001;
    static constexpr QRgb BrushInk = 0xFF000002;

    // Mixes one pixel of `colour` into the target; nothing outside it.
    void plot(int x, int y, QRgb colour);

    // Runs `shape` on a painter over a mask covering `bounds` (target
    // coordinates) and mixes the pixels it marked: PenInk ones in penColour,
    // BrushInk ones in brushColour.
    void paintMask(const QRect& bounds, QRgb penColour, QRgb brushColour, const std::function<void(QPainter&)>& shape);
    // The numbers that fix a shape in its bounds, whatever the bounds' place.
    using ShapeKey = std::array<double, 4>;
    // The same for a shape that `key` names: its mask is drawn over the whole
    // of `bounds` and kept, and a shape of the same key and size drawn next,
    // anywhere, mixes the kept mask. The picker's marker is drawn so on every move.
    void paintMask(const QRect& bounds, QRgb penColour, QRgb brushColour, const ShapeKey& key,
                   const std::function<void(QPainter&)>& shape);

    // A rectangle whose width-1 outline is `outline`'s outermost ring (both
    // corners inclusive): filled with `brush`, outlined with `pen`. A wider
    // pen's band is centred on that ring (inside it for PS_INSIDEFRAME).
    void drawRectangle(const QRect& outline, const Pen& pen, const Brush& brush);

    // Marks `area` (target coordinates) as drawn on; what lies outside the
    // target is left out.
    void touch(const QRect& area);
    // What was drawn on since the last call, emptied.
    QRegion takeTouched();
    // Whether anything was drawn on since the owner last called Repainted
    // (after painting the whole target anew itself).
    bool DrawnOn() const { return mDrawnOn; }
    void Repainted() { mDrawnOn = false; }

    // The mask pen for `pen`: width 1 keeps the dash style and marks both end
    // points of a line; wider pens are solid with round ends.
    static QPen maskPen(const Pen& pen);

private:
    QRgb mix(QRgb penColour, QRgb screen) const;
    // Mixes the pixels of `mask` marked over `area`; the mask's top left lies
    // at `origin` in the target.
    void mixMask(const QImage& mask, QPoint origin, const QRect& area, QRgb penColour, QRgb brushColour);

    QImage& mTarget;
    // Kept without allocating, since the blits must not allocate.
    std::array<QRect, 16> mTouched;
    size_t mTouchedCount = 0;
    bool mDrawnOn = false;
    QImage mKeptMask;
    std::optional<ShapeKey> mKeptMaskKey;
};

using HDC = DeviceContext*;

} // namespace win32
