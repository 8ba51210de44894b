#pragma once
// The painters of the slider beside the picker field, one for each picker
// mode. Each computes one colour a row, puts the 15 x 256 strip on the
// surface with one blit and draws the sunken edge around it (DrawSliderEdge).
// They leave the slider arrows alone, which lie outside the strip.

#include "win32/DeviceContext.h"

#include <cstdint>

// Hue mode: hue 360 degrees at the top down to 0 at the bottom.
void PaintSliderH();
// Saturation mode: R, G, B (the hue at full saturation and brightness) at the
// top down to white at the bottom, all at brightness b (0 to 1). Inputs out of
// range raise Overflow.
void PaintSliderS(win32::HDC hdc, int16_t R, int16_t G, int16_t B, float b);
// Brightness mode: R, G, B (the hue and saturation at full brightness) at the
// top down to black at the bottom. Inputs out of range raise Overflow.
void PaintSliderB(win32::HDC hdc, int16_t R, int16_t G, int16_t B);
