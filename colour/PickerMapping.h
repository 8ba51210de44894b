#pragma once
// Between the picker's pixels and hue, saturation and brightness, for the
// painters' callers and the mouse handlers alike. The field and the slider
// are 255 pixels from their first row or column to their last.
//
// Value to position keeps the slider height's fraction; field places are
// rounded half to even. Position to value is rounded down, as the H/S/B
// fields show whole numbers.

#include "win32/Types.h"

#include <cstdint>

// Slider height: hue 360 at the top down to 0 at the bottom; saturation or
// brightness 100 down to 0.
float SliderYForHue(double h, int32_t top);
float SliderYForPercent(double v, int32_t top);
// Field column: hue 0 to 360 or saturation 0 to 100 from the left edge.
int32_t FieldXForHue(double h, int32_t left);
int32_t FieldXForPercent(double v, int32_t left);
// Field row: brightness or saturation 100 at the top down to 0 at the bottom.
int32_t FieldYForPercent(double v, int32_t bottom);

int32_t HueAtFieldX(int32_t x, int32_t left);
int32_t PercentAtFieldX(int32_t x, int32_t left);
// top is the field's; its bottom lies 255 below.
int32_t PercentAtFieldY(int32_t y, int32_t top);
// top is the field's, which the slider shares.
int32_t HueAtSliderY(double y, int32_t top);
int32_t PercentAtSliderY(double y, int32_t top);

// Both edges included, for fractional pointer positions.
bool InRect(const win32::RECT& rect, double x, double y);
// The slider takes presses from its left column to ten past its right edge
// and from two rows above it to two below.
bool OnSlider(const win32::RECT& slider, double x, double y);
double ClampToSlider(const win32::RECT& slider, double y);

// One channel c of the pure hue under the slider arrows, mixed toward white
// by the missing saturation s and scaled by the brightness b (percent).
// Overflow when (255 - c) * (100 - s) leaves 16 bits.
int16_t HueChannelAt(int16_t c, int16_t s, int16_t b);
