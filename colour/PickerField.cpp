#include "PickerField.h"

#include "DrawDIB24.h"
#include "Mod_Color.h"
#include "PickerCanvas.h"
#include "vb/Error.h"
#include "vb/Numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr int FieldSize = 256;
// Blue, green, red: 768 bytes a row, already a multiple of 4.
constexpr int RowBytes = 3 * FieldSize;
using FieldPixels = std::array<uint8_t, FieldSize * RowBytes>;

// Where the field is blitted: fixed numbers, not read from gPickerRect.
constexpr int16_t FieldLeft = 138;
constexpr int16_t FieldRight = 393;
constexpr int16_t FieldTop = 10;

constexpr int BlueByte = 0;
constexpr int GreenByte = 1;
constexpr int RedByte = 2;

// round(v), half to even like vb::RoundHalfEven, for |v| < 2^51. Adding
// 1.5 * 2^52 leaves no bits for a fraction, so the addition itself rounds (to
// even on a tie, in the default rounding mode) and taking it away again is
// exact. Inline and branch-free: a field needs up to 196,608 of them.
inline int Round(double v)
{
    constexpr double Shift = 6755399441055744.0;
    return static_cast<int>((v + Shift) - Shift);
}

// The level a channel value is stored as, before the store itself: byte(v),
// or byte(snap(v)) while only web colours are shown.
struct AnyLevel {
    static int Of(double v) { return Round(v); }
};
struct WebLevel {
    static int Of(double v) { return 51 * Round(v / 51); }
};

// A level below 0 is not stored: the byte keeps the 0 it started with. Every
// byte starts at 0 and is stored once, so that is a store of 0; without the
// branch the loops vectorise.
inline void Store(uint8_t& byte, int level) { byte = static_cast<uint8_t>(std::max(level, 0)); }

// Buffer rows run bottom-up: row i from the top of the field is buffer row 255 - i.
uint8_t* FieldRow(FieldPixels& pixels, int i) { return pixels.data() + (FieldSize - 1 - i) * RowBytes; }

// One channel along a row of the hue-mode field: j * step + base at the pixel
// j columns left of the right edge.
struct Ramp {
    double base;
    double step;
    double At(int j) const { return j * step + base; }
};

// Row i of the channel whose full colour value is c; cOver255 = c / 255.
Ramp HueFieldRamp(int c, double cOver255, int i)
{
    const double base = c - i * cOver255;
    return {base, ((255 - i) - base) / 255};
}

template <class Level>
void FillHueField(FieldPixels& pixels, int R, int G, int B)
{
    const double redOver255 = R / 255.0;
    const double greenOver255 = G / 255.0;
    const double blueOver255 = B / 255.0;
    for (int i = FieldSize - 1; i >= 0; --i) {
        const Ramp red = HueFieldRamp(R, redOver255, i);
        const Ramp green = HueFieldRamp(G, greenOver255, i);
        const Ramp blue = HueFieldRamp(B, blueOver255, i);
        uint8_t* pixel = FieldRow(pixels, i);
        for (int j = FieldSize - 1; j >= 0; --j, pixel += 3) {
            Store(pixel[BlueByte], Level::Of(blue.At(j)));
            Store(pixel[GreenByte], Level::Of(green.At(j)));
            Store(pixel[RedByte], Level::Of(red.At(j)));
        }
    }
}

// Which channels take a row's maximum, minimum and middle value.
struct Roles {
    int max;
    int min;
    int mid;
};

// The buffer columns of the saturation and brightness fields: six runs of
// hue, each column with its ramp value t0 and its channel roles.
struct HueColumns {
    int count = 0;
    std::array<int, FieldSize> ramp{};
    std::array<Roles, FieldSize> roles{};

    template <class RampOf>
    void LayRun(int first, int last, Roles runRoles, RampOf rampOf)
    {
        last = std::min(last, FieldSize - 1);
        for (int u = std::max(first, 0); u <= last; ++u) {
            ramp[u] = rampOf(u);
            roles[u] = runRoles;
        }
        count = std::max(count, last + 1);
    }
};

HueColumns LayOutHueColumns()
{
    const float q = vb::CSng((gPickerRect.Bottom - gPickerRect.Top) / 6.0);
    // Halfway boundaries go to even: 42, 85, 128, 170, 212, 255.
    std::array<int, 7> k{};
    for (int n = 1; n <= 6; ++n)
        k[n] = vb::CInt(n * double{q});
    const int A1 = 6 * k[1] + 255;
    const int A3 = 6 * k[3] + 255;
    const int A5 = 6 * k[5] + 255;

    HueColumns columns;
    columns.LayRun(0, k[1], {RedByte, GreenByte, BlueByte}, [](int u) { return 6 * u; });
    columns.LayRun(k[1] + 1, k[2], {BlueByte, GreenByte, RedByte}, [=](int u) { return A1 - 6 * u; });
    columns.LayRun(k[2] + 1, k[3], {BlueByte, RedByte, GreenByte}, [=](int u) { return 6 * (u - k[2] - 1); });
    columns.LayRun(k[3] + 1, k[4], {GreenByte, RedByte, BlueByte}, [=](int u) { return A3 - 6 * u; });
    columns.LayRun(k[4] + 1, k[5], {GreenByte, BlueByte, RedByte}, [=](int u) { return 6 * (u - k[4] - 1); });
    columns.LayRun(k[5] + 1, k[6], {RedByte, BlueByte, GreenByte}, [=](int u) { return A5 - 6 * u; });
    return columns;
}

template <class Level>
void FillSaturationField(FieldPixels& pixels, const HueColumns& columns, float s)
{
    const double keep = 1 - double{s};
    for (int i = FieldSize - 1; i >= 0; --i) {
        const double f = 1 - i / 255.0;
        const int V = 255 - i;
        const int max = Level::Of(V);
        const int min = Level::Of(keep * V);
        uint8_t* pixel = FieldRow(pixels, i);
        for (int u = 0; u < columns.count; ++u, pixel += 3) {
            const int t = Round(columns.ramp[u] * f);
            const Roles& roles = columns.roles[u];
            Store(pixel[roles.max], max);
            Store(pixel[roles.min], min);
            Store(pixel[roles.mid], Level::Of(keep * (V - t) + t));
        }
    }
}

template <class Level>
void FillBrightnessField(FieldPixels& pixels, const HueColumns& columns, float b)
{
    const double brightness = b;
    // Never snapped: with web colours the top row keeps its true maximum.
    const int max = Round(255 * brightness);
    for (int i = FieldSize - 1; i >= 0; --i) {
        const double f = 1 - i / 255.0;
        const int min = Level::Of(i * brightness);
        uint8_t* pixel = FieldRow(pixels, i);
        for (int u = 0; u < columns.count; ++u, pixel += 3) {
            const int t = Round(columns.ramp[u] * f + i);
            const Roles& roles = columns.roles[u];
            Store(pixel[roles.max], max);
            Store(pixel[roles.min], min);
            Store(pixel[roles.mid], Level::Of(t * brightness));
        }
    }
}

// The end of every field painter: one blit, then the frame; either may fail
// and is then skipped.
void ShowField(vb::ResumeNext& skipFailing, forms::DrawingSurface& surface, const FieldPixels& pixels, int16_t x,
               int16_t w)
{
    skipFailing([&] { DrawDIB24(surface.hDC(), pixels.data(), x, FieldTop, w, FieldSize, true); });
    skipFailing([] { Canvas().DrawSelFrame(); });
}

} // namespace

void PaintPickerH(int16_t& R, int16_t& G, int16_t& B)
{
    vb::ResumeNext skipFailing;
    forms::DrawingSurface& surface = Canvas().Surface();
    surface.SetDrawWidth(1);
    surface.SetDrawMode(forms::vbCopyPen);
    FieldPixels pixels{};
    if (gWebOnly)
        FillHueField<WebLevel>(pixels, R, G, B);
    else
        FillHueField<AnyLevel>(pixels, R, G, B);
    ShowField(skipFailing, surface, pixels, FieldLeft, FieldSize);
}

// The saturation and brightness fields are blitted mirrored, their first
// buffer column at the right edge, so that hue grows to the right.
void PaintPickerS(float s)
{
    vb::ResumeNext skipFailing;
    forms::DrawingSurface& surface = Canvas().Surface();
    surface.SetDrawWidth(1);
    surface.SetDrawMode(forms::vbCopyPen);
    const HueColumns columns = LayOutHueColumns();
    FieldPixels pixels{};
    if (gWebOnly)
        FillSaturationField<WebLevel>(pixels, columns, s);
    else
        FillSaturationField<AnyLevel>(pixels, columns, s);
    ShowField(skipFailing, surface, pixels, FieldRight, -FieldSize);
}

void PaintPickerB(float b)
{
    vb::ResumeNext skipFailing;
    forms::DrawingSurface& surface = Canvas().Surface();
    surface.SetDrawMode(forms::vbCopyPen);
    const HueColumns columns = LayOutHueColumns();
    FieldPixels pixels{};
    if (gWebOnly)
        FillBrightnessField<WebLevel>(pixels, columns, b);
    else
        FillBrightnessField<AnyLevel>(pixels, columns, b);
    ShowField(skipFailing, surface, pixels, FieldRight, -FieldSize);
}
