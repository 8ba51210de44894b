#include "PickerSlider.h"

#include "DrawDIB24.h"
#include "Mod_Color.h"
#include "PickerCanvas.h"
#include "PickerMarks.h"
#include "vb/Error.h"
#include "vb/Numbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr int SliderRows = 256;
constexpr int16_t SliderWidth = 15;
// 15 pixels are 45 bytes; a 16th pixel, never shown, pads the row to 48.
constexpr int RowPixels = 16;
constexpr int RowBytes = 3 * RowPixels;
using SliderPixels = std::array<uint8_t, SliderRows * RowBytes>;

// Where PaintSliderS and PaintSliderB blit: fixed numbers, the slider's left
// column and bottom row.
constexpr int16_t SliderLeft = 405;
constexpr int16_t SliderBottom = 265;

struct RowColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// byte(v), or byte(snap(v)) while only web colours are shown; Overflow when
// the level is outside 0 to 255.
uint8_t SliderLevel(double v) { return vb::CByte(gWebOnly ? 51 * vb::RoundHalfEven(v / 51) : v); }

void FillRow(SliderPixels& pixels, int row, RowColour colour)
{
    uint8_t* pixel = pixels.data() + row * RowBytes;
    for (int x = 0; x < RowPixels; ++x, pixel += 3) {
        pixel[0] = colour.blue;
        pixel[1] = colour.green;
        pixel[2] = colour.red;
    }
}

// Mirrored top to bottom, so that the first buffer row is the slider's top row.
void BlitSlider(win32::HDC hdc, const SliderPixels& pixels, int16_t left, int16_t bottom)
{
    DrawDIB24(hdc, pixels.data(), left, bottom, SliderWidth, -SliderRows, true);
}

// The hue slider's six runs, from the top: in each, one channel rises or falls
// in steps of 6 while the two others hold at 0 and 255. q is a sixth of the
// run width, 42.5.
struct HueRun {
    RowColour held;
    uint8_t RowColour::*varying;
    double (*value)(int y, double q);
};
constexpr std::array<HueRun, 6> HueRuns{{
    {{255, 0, 0}, &RowColour::blue, [](int y, double) { return 6.0 * y; }},
    {{0, 0, 255}, &RowColour::red, [](int y, double q) { return 255 - 6 * (y - q); }},
    {{0, 0, 255}, &RowColour::green, [](int y, double q) { return 6 * (y - 2 * q); }},
    {{0, 255, 0}, &RowColour::blue, [](int y, double q) { return 255 - 6 * (y - 3 * q); }},
    {{0, 255, 0}, &RowColour::red, [](int y, double q) { return 6 * (y - 4 * q); }},
    {{255, 0, 0}, &RowColour::green, [](int y, double q) { return 255 - 6 * (y - 5 * q); }},
}};

} // namespace

void PaintSliderH()
{
    vb::ResumeNext skipFailing;
    const double q = vb::CSng((gPickerRect.Bottom - gPickerRect.Top) / 6.0);
    SliderPixels pixels{};
    // Run n ends at the whole part of n * q: rows 42, 85, 127, 170, 212, 255.
    int y = 0;
    for (int n = 1; n <= 6; ++n) {
        const HueRun& run = HueRuns[n - 1];
        const int last = std::min(static_cast<int>(vb::Int(n * q)), SliderRows - 1);
        for (; y <= last; ++y) {
            RowColour colour = run.held;
            skipFailing([&] { colour.*run.varying = SliderLevel(run.value(y, q)); });
            FillRow(pixels, y, colour);
        }
    }
    skipFailing([&] {
        BlitSlider(Canvas().Surface().hDC(), pixels, vb::CInt(gSliderRect.Left), vb::CInt(gSliderRect.Bottom));
    });
    skipFailing([] { DrawSliderEdge(); });
}

void PaintSliderS(win32::HDC hdc, int16_t R, int16_t G, int16_t B, float b)
{
    SliderPixels pixels{};
    for (int j = 0; j < SliderRows; ++j) {
        const double f = vb::CSng(1 - j / 255.0);
        const auto level = [&](int c) { return SliderLevel(vb::CInt(c * f + j) * double{b}); };
        FillRow(pixels, j, {level(R), level(G), level(B)});
    }
    BlitSlider(hdc, pixels, SliderLeft, SliderBottom);
    DrawSliderEdge();
}

void PaintSliderB(win32::HDC hdc, int16_t R, int16_t G, int16_t B)
{
    SliderPixels pixels{};
    for (int j = 0; j < SliderRows; ++j) {
        const auto level = [j](int c) { return SliderLevel(vb::CInt(c - (j * c) / 255.0)); };
        FillRow(pixels, j, {level(R), level(G), level(B)});
    }
    BlitSlider(hdc, pixels, SliderLeft, SliderBottom);
    DrawSliderEdge();
}
