/*
 * Converts hue (0 to 360) or percentages to and from pixel places on the field and slider, which
 * span 255 pixels. Value to place rounds with the vb helpers, and place to value floors.
 */
#include "PickerMapping.h"

#include "vb/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Span = 255;

// This floors rather than truncating. For example, one column left of the field gives hue
// floor(-1.41) = -2, not -1.
int32_t RoundedDown(double value) { return static_cast<int32_t>(std::floor(value)); }

} // namespace

// For example, hue 180 with top 10 gives 127.5 + 10 = 137.5, and the fraction is kept.
float SliderYForHue(double h, int32_t top) { return vb::CSng((360 - h) * Span / 360 + top); }

float SliderYForPercent(double v, int32_t top) { return vb::CSng((100 - v) * Span / 100 + top); }

// For example, hue 180 with left 138 gives 265.5, which CLng rounds to 266.
int32_t FieldXForHue(double h, int32_t left) { return vb::CLng(h * Span / 360 + left); }

int32_t FieldXForPercent(double v, int32_t left) { return vb::CLng(v * Span / 100 + left); }

int32_t FieldYForPercent(double v, int32_t bottom) { return vb::CLng(bottom - v * Span / 100); }

int32_t HueAtFieldX(int32_t x, int32_t left) { return RoundedDown((x - left) * 360 / Span); }

int32_t PercentAtFieldX(int32_t x, int32_t left) { return RoundedDown((x - left) * 100 / Span); }

int32_t PercentAtFieldY(int32_t y, int32_t top) { return RoundedDown((top - y + Span) * 100 / Span); }

int32_t HueAtSliderY(double y, int32_t top) { return RoundedDown((Span - y + top) * 360 / Span); }

int32_t PercentAtSliderY(double y, int32_t top) { return RoundedDown((Span - y + top) * 100 / Span); }

bool InRect(const win32::RECT& rect, double x, double y)
{
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

bool OnSlider(const win32::RECT& slider, double x, double y)
{
    return slider.Left <= x && x < slider.Right + 11 && slider.Top - 2 <= y && y < slider.Bottom + 3;
}

double ClampToSlider(const win32::RECT& slider, double y) { return std::clamp<double>(y, slider.Top, slider.Bottom); }

int16_t HueChannelAt(int16_t c, int16_t s, int16_t b)
{
    // The product is a 16-bit integer; the rest is done in double precision.
    const int16_t missing = vb::CInt((255 - c) * (100 - s));
    return vb::CInt((missing / 100.0 + c) * b / 100);
}
