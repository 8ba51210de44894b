#pragma once
// A stand-in for the main window: a form of its client size (684 x 394
// pixels) in pixels, registered as the painters' canvas, with the picker's
// rectangles as the main window's load sets them. Pixels are read back from
// the form's surface.

#include "colour/Conversions.h"
#include "colour/Mod_Color.h"
#include "colour/PickerCanvas.h"
#include "colour/PickerMarks.h"
#include "forms/Form.h"
#include "vb/Error.h"
#include "win32/Gdi.h"

#include <QtTest>

#include <cstdint>
#include <functional>

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline QString Describe(const Rgb& c) { return QStringLiteral("(%1, %2, %3)").arg(c.red).arg(c.green).arg(c.blue); }

inline char* toString(const Rgb& c) { return QTest::toString(Describe(c)); }

inline Rgb Grey(int v) { return {v, v, v}; }

// Expected colour of the surface pixel (x, y).
using PixelRule = std::function<Rgb(int x, int y)>;
// One call of a painter, with its inputs.
using Painting = std::function<void()>;
Q_DECLARE_METATYPE(PixelRule)
Q_DECLARE_METATYPE(Painting)

// p / q rounded half to even, exactly (q > 0).
inline int64_t RoundRatio(int64_t p, int64_t q)
{
    int64_t quotient = p / q;
    int64_t remainder = p % q;
    if (remainder < 0) {
        remainder += q;
        --quotient;
    }
    if (2 * remainder > q || (2 * remainder == q && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// snap() of p / q, exactly: the nearest multiple of 51, half to even.
inline int64_t SnapRatio(int64_t p, int64_t q) { return 51 * RoundRatio(p, 51 * q); }

class PickerTestForm : public forms::Form, public PickerCanvas {
public:
    static constexpr int ClientWidthTwips = 10260;
    static constexpr int ClientHeightTwips = 5910;

    PickerTestForm()
    {
        SetScaleMode(forms::vbPixels);
        Move(0, 0, ClientWidthTwips, ClientHeightTwips);
        gPickerRect = {138, 10, 393, 265};
        gSliderRect = {405, 10, 420, 265};
        gWebOnly = false;
        SetPickerCanvas(this);
    }
    ~PickerTestForm() override { SetPickerCanvas(nullptr); }

    forms::DrawingSurface& Surface() override { return *this; }
    void DrawSelFrame() override
    {
        ++selFrameCalls;
        if (failSelFrame)
            vb::Raise(vb::ErrInvalidCall);
        DrawSelFrameOn(*this);
    }

    Rgb At(int x, int y) const
    {
        int16_t r, g, b;
        SplitRGB(Point(x, y), r, g, b);
        return {r, g, b};
    }

    // The first pixel of `area` that breaks `rule`, described; empty if none.
    QString FirstMismatch(const QRect& area, const PixelRule& rule) const
    {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (At(x, y) != rule(x, y))
                    return QStringLiteral("(%1, %2) is %3, expected %4")
                        .arg(x)
                        .arg(y)
                        .arg(Describe(At(x, y)), Describe(rule(x, y)));
        return {};
    }

    int selFrameCalls = 0;
    bool failSelFrame = false;
};

// The image before, with the sunken outer edge on `edge` as the system draws it.
inline QImage WithSunkenEdge(const QImage& before, win32::RECT edge)
{
    QImage expected = before;
    win32::DeviceContext dc(expected);
    win32::DrawEdge(&dc, &edge, win32::BDR_SUNKENOUTER, win32::BF_RECT);
    return expected;
}

// Pixels outside `painted` that differ from `expected`, described; empty if none.
inline QString ChangedOutside(const PickerTestForm& form, const QRect& painted, const QImage& expected)
{
    const QRect client(QPoint(0, 0), expected.size());
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if (!painted.contains(x, y) && form.Point(x, y) != win32::FromQRgb(expected.pixel(x, y)))
                return QStringLiteral("(%1, %2) changed").arg(x).arg(y);
    return {};
}
