#include "PickerField.h"

#include "DrawDIB24.h"
#include "FieldLevels.h"
#include "Mod_Color.h"
#include "PickerCanvas.h"
#include "vb/Error.h"
#include "vb/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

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

using field_levels::AnyLevel;
using field_levels::Round;
using field_levels::WebLevel;
using field_levels::WebLevelInField;

// The field fills are built for AVX-512, AVX2, SSSE3 to SSE4.2 and any x86-64,
// one picked when the program loads. They work a row at a time in loops of
// fixed length, which GCC vectorises; the row helpers are inlined into each
// build. The pixels are the same in every build (no contraction into FMA: see
// colour/CMakeLists.txt).
#define FIELD_FILL_CLONED __attribute__((target_clones("arch=x86-64-v4", "avx2", "arch=x86-64-v2", "default")))
#define FIELD_ROW_INLINE [[gnu::always_inline]] inline

using ColumnBytes = std::array<uint8_t, FieldSize>;

// One row of the field, a channel at a time, by BlueByte, GreenByte, RedByte.
using RowChannels = std::array<ColumnBytes, 3>;

FIELD_ROW_INLINE void Interleave(const RowChannels& channels, uint8_t* row)
{
    for (int x = 0; x < FieldSize; ++x) {
        row[3 * x + BlueByte] = channels[BlueByte][x];
        row[3 * x + GreenByte] = channels[GreenByte][x];
        row[3 * x + RedByte] = channels[RedByte][x];
    }
}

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

// Buffer column x lies 255 - x columns left of the right edge.
template <class Level>
FIELD_ROW_INLINE void FillRamp(ColumnBytes& bytes, Ramp ramp)
{
    for (int x = 0; x < FieldSize; ++x)
        bytes[x] = Level::Stored(ramp.At(FieldSize - 1 - x));
}

// Web levels along a row of the hue-mode field, for values below
// field_levels::WebLevelsEnd. Rounded as they are, the values j * step + base
// never fall as j grows when step >= 0 and never rise when step < 0, so the
// columns at or past each level's boundary form one run from one end of the
// row. Its edge is searched for from where the exact line crosses the
// boundary, which the rounded values miss by far less than a column.
class WebRuns {
public:
    [[gnu::always_inline]] explicit WebRuns(Ramp ramp)
        : mRamp(ramp)
        , mRising(ramp.step >= 0)
    {
    }

    [[gnu::always_inline]] void Fill(ColumnBytes& bytes) const
    {
        // Edges in buffer columns: the level takes n runs' steps up at the
        // columns before edges[n] (rising) or from it on (falling).
        std::array<int, 5> edges;
        for (size_t n = 0; n < edges.size(); ++n) {
            const int reaching = Reaching(field_levels::WebBoundaries[n]);
            edges[n] = mRising ? reaching : FieldSize - reaching;
        }
        const int base = mRising ? 0 : 5 * 51;
        const int step = mRising ? 51 : -51;
        for (int x = 0; x < FieldSize; ++x) {
            const int before = int{x < edges[0]} + int{x < edges[1]} + int{x < edges[2]} + int{x < edges[3]}
                + int{x < edges[4]};
            bytes[x] = static_cast<uint8_t>(base + step * before);
        }
    }

private:
    // How many j in 0..255 have a value at or past the boundary: the last
    // ones when rising, the first ones otherwise.
    [[gnu::always_inline]] int Reaching(double boundary) const
    {
        const int first = FirstPast(boundary);
        return mRising ? FieldSize - first : first;
    }

    // Past(j): the value at j reaches the boundary when rising, falls short of
    // it otherwise; false and then true along the row.
    [[gnu::always_inline]] bool Past(int j, double boundary) const { return (mRamp.At(j) >= boundary) == mRising; }

    // The least j in 0..255 that is past the boundary; 256 for none.
    [[gnu::always_inline]] int FirstPast(double boundary) const
    {
        if (Past(0, boundary))
            return 0;
        if (!Past(FieldSize - 1, boundary))
            return FieldSize;
        // Not past at 0, past at 255: step is not 0, and the answer lies in 1..255.
        const double crossing = std::ceil((boundary - mRamp.base) / mRamp.step);
        const int guess = static_cast<int>(std::clamp(crossing, 1.0, FieldSize - 1.0));
        int notPast = 0;
        int past = FieldSize - 1;
        if (Past(guess, boundary)) {
            if (!Past(guess - 1, boundary))
                return guess;
            past = guess - 1;
        } else {
            if (guess + 1 < FieldSize && Past(guess + 1, boundary))
                return guess + 1;
            notPast = guess + 1;
        }
        while (past - notPast > 1) {
            const int middle = (notPast + past) / 2;
            (Past(middle, boundary) ? past : notPast) = middle;
        }
        return past;
    }

    Ramp mRamp;
    bool mRising;
};

template <class Level>
FIELD_ROW_INLINE void FillHueField(FieldPixels& pixels, int R, int G, int B)
{
    const double redOver255 = R / 255.0;
    const double greenOver255 = G / 255.0;
    const double blueOver255 = B / 255.0;
    RowChannels channels;
    for (int i = FieldSize - 1; i >= 0; --i) {
        FillRamp<Level>(channels[RedByte], HueFieldRamp(R, redOver255, i));
        FillRamp<Level>(channels[GreenByte], HueFieldRamp(G, greenOver255, i));
        FillRamp<Level>(channels[BlueByte], HueFieldRamp(B, blueOver255, i));
        Interleave(channels, FieldRow(pixels, i));
    }
}

FIELD_ROW_INLINE void FillHueFieldInWebRuns(FieldPixels& pixels, int R, int G, int B)
{
    const double redOver255 = R / 255.0;
    const double greenOver255 = G / 255.0;
    const double blueOver255 = B / 255.0;
    RowChannels channels;
    for (int i = FieldSize - 1; i >= 0; --i) {
        WebRuns(HueFieldRamp(R, redOver255, i)).Fill(channels[RedByte]);
        WebRuns(HueFieldRamp(G, greenOver255, i)).Fill(channels[GreenByte]);
        WebRuns(HueFieldRamp(B, blueOver255, i)).Fill(channels[BlueByte]);
        Interleave(channels, FieldRow(pixels, i));
    }
}

// How a fill stores its levels: any level, web levels, or the web levels of
// values known to stay within a field's range, found without a division.
enum class Levels { Any, Web, WebInField };

Levels LevelsFor(bool withinField)
{
    if (!gWebOnly)
        return Levels::Any;
    return withinField ? Levels::WebInField : Levels::Web;
}

FIELD_FILL_CLONED void FillHueFieldAs(Levels levels, FieldPixels& pixels, int R, int G, int B)
{
    switch (levels) {
    case Levels::Any: return FillHueField<AnyLevel>(pixels, R, G, B);
    case Levels::Web: return FillHueField<WebLevel>(pixels, R, G, B);
    case Levels::WebInField: return FillHueFieldInWebRuns(pixels, R, G, B);
    }
}

// Which channels take a row's maximum, minimum and middle value.
struct Roles {
    int max;
    int min;
    int mid;
};

// The buffer columns of the saturation and brightness fields: six runs of
// hue, each column with its ramp value t0 and, for each channel, a mask of
// all ones where it takes the row's maximum, minimum or middle value. Columns
// past the last run take none of them and stay 0.
struct HueColumns {
    std::array<int, FieldSize> ramp{};
    RowChannels takesMax{};
    RowChannels takesMin{};
    RowChannels takesMid{};

    template <class RampOf>
    void LayRun(int first, int last, Roles runRoles, RampOf rampOf)
    {
        last = std::min(last, FieldSize - 1);
        for (int u = std::max(first, 0); u <= last; ++u) {
            ramp[u] = rampOf(u);
            takesMax[runRoles.max][u] = 0xFF;
            takesMin[runRoles.min][u] = 0xFF;
            takesMid[runRoles.mid][u] = 0xFF;
        }
    }

    // Ramps of at most 255 keep the middle values between the row's minimum
    // and maximum.
    bool RampsWithinChannel() const { return *std::max_element(ramp.begin(), ramp.end()) <= 255; }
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

// A row of the saturation or brightness field from the row's maximum and
// minimum and its middle value in each column.
FIELD_ROW_INLINE void ComposeRow(const HueColumns& columns, uint8_t max, uint8_t min, const ColumnBytes& mid,
                                 uint8_t* row)
{
    RowChannels channels;
    for (int c = 0; c < 3; ++c)
        for (int u = 0; u < FieldSize; ++u)
            channels[c][u] = (columns.takesMax[c][u] & max) | (columns.takesMin[c][u] & min)
                | (columns.takesMid[c][u] & mid[u]);
    Interleave(channels, row);
}

template <class Level>
FIELD_ROW_INLINE void FillSaturationField(FieldPixels& pixels, const HueColumns& columns, float s)
{
    const double keep = 1 - double{s};
    ColumnBytes mid;
    for (int i = FieldSize - 1; i >= 0; --i) {
        const double f = 1 - i / 255.0;
        const int V = 255 - i;
        for (int u = 0; u < FieldSize; ++u) {
            const int t = Round(columns.ramp[u] * f);
            mid[u] = Level::Stored(keep * (V - t) + t);
        }
        ComposeRow(columns, Level::Stored(V), Level::Stored(keep * V), mid, FieldRow(pixels, i));
    }
}

FIELD_FILL_CLONED void FillSaturationFieldAs(Levels levels, FieldPixels& pixels, const HueColumns& columns, float s)
{
    switch (levels) {
    case Levels::Any: return FillSaturationField<AnyLevel>(pixels, columns, s);
    case Levels::Web: return FillSaturationField<WebLevel>(pixels, columns, s);
    case Levels::WebInField: return FillSaturationField<WebLevelInField>(pixels, columns, s);
    }
}

template <class Level>
FIELD_ROW_INLINE void FillBrightnessField(FieldPixels& pixels, const HueColumns& columns, float b)
{
    const double brightness = b;
    // Never snapped: with web colours the top row keeps its true maximum.
    const uint8_t max = AnyLevel::Stored(255 * brightness);
    ColumnBytes mid;
    for (int i = FieldSize - 1; i >= 0; --i) {
        const double f = 1 - i / 255.0;
        for (int u = 0; u < FieldSize; ++u) {
            const int t = Round(columns.ramp[u] * f + i);
            mid[u] = Level::Stored(t * brightness);
        }
        ComposeRow(columns, max, Level::Stored(i * brightness), mid, FieldRow(pixels, i));
    }
}

FIELD_FILL_CLONED void FillBrightnessFieldAs(Levels levels, FieldPixels& pixels, const HueColumns& columns, float b)
{
    switch (levels) {
    case Levels::Any: return FillBrightnessField<AnyLevel>(pixels, columns, b);
    case Levels::Web: return FillBrightnessField<WebLevel>(pixels, columns, b);
    case Levels::WebInField: return FillBrightnessField<WebLevelInField>(pixels, columns, b);
    }
}

// From channel values 0 to 255, or a fraction 0 to 1 and ramps within a
// channel, every value a field makes lies below field_levels::WebLevelsEnd:
// at most 255 but for rounding.
bool AreChannels(int R, int G, int B) { return std::min({R, G, B}) >= 0 && std::max({R, G, B}) <= 255; }
bool IsWithinField(float f, const HueColumns& columns) { return f >= 0 && f <= 1 && columns.RampsWithinChannel(); }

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
    FillHueFieldAs(LevelsFor(AreChannels(R, G, B)), pixels, R, G, B);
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
    FillSaturationFieldAs(LevelsFor(IsWithinField(s, columns)), pixels, columns, s);
    ShowField(skipFailing, surface, pixels, FieldRight, -FieldSize);
}

void PaintPickerB(float b)
{
    vb::ResumeNext skipFailing;
    forms::DrawingSurface& surface = Canvas().Surface();
    surface.SetDrawMode(forms::vbCopyPen);
    const HueColumns columns = LayOutHueColumns();
    FieldPixels pixels{};
    FillBrightnessFieldAs(LevelsFor(IsWithinField(b, columns)), pixels, columns, b);
    ShowField(skipFailing, surface, pixels, FieldRight, -FieldSize);
}
