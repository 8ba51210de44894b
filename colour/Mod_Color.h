#pragma once
// State shared by the main window and the painters: where the field and the
// slider lie, the marker's and the slider arrows' places, the web-colours
// switch, the picker mode, and the palette view's box grid, selection and
// custom colours. The main window's load sets the rectangles; the picker
// interaction, the entry fields and the palette view write the rest.

#include "win32/Types.h"

#include <array>
#include <cstdint>

// gPickerMode values.
constexpr int16_t PickerHue = 0;
constexpr int16_t PickerSaturation = 1;
constexpr int16_t PickerBrightness = 2;
constexpr int16_t PickerCustom = 3;
constexpr int16_t PickerSafe = 4;

// The field: columns Left to Right and rows Top to Bottom, both ends included.
extern win32::RECT gPickerRect;
// The slider image: columns Left to Right - 1 (Right is one past the last),
// rows Top to Bottom (Bottom is the last).
extern win32::RECT gSliderRect;
// The marker's centre on the drawing surface, in pixels.
extern int32_t gPickerX;
extern int32_t gPickerY;
// The height of the slider arrows.
extern float gSliderY;
// "Only web colors.": the painters snap channels to the six web levels.
extern bool gWebOnly;
extern int16_t gPickerMode;
// The colour the hot rectangles give the New Color; nothing sets it.
extern int32_t gRestoreColor;

// The palette box grid, boxes 1 to 224 (element 0 unused).
extern std::array<win32::RECT, 225> gSwatchRect;
// The selected palette box, 1 to 224.
extern int16_t gSafeIndex;
// The custom palette: element i is box i's colour; element 0 belongs to no box.
extern std::array<int32_t, 225> gUserColors;
