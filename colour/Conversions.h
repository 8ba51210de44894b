#pragma once
// Conversions between colour values, HSB and CMYK. Plain values in and out,
// no allocation: they run on every pointer move of a picker drag.

#include "colour/ColourTypes.h"

void SplitRGB(ColourValue colour, int16_t& R, int16_t& G, int16_t& B);
HSBColor RGBToHSB(ColourValue colour);
void HSBToRGB(const HSBColor& hsb, int16_t& R, int16_t& G, int16_t& B);
CMYKColor RGBToCMYK(int16_t R, int16_t G, int16_t B);
