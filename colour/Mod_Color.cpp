/*
 * Gives the shared picker and palette state its storage; each value starts at zero, which is
 * PickerHue for the mode.
 */
#include "Mod_Color.h"

win32::RECT gPickerRect{};
win32::RECT gSliderRect{};
int32_t gPickerX = 0;
int32_t gPickerY = 0;
float gSliderY = 0;
bool gWebOnly = false;
int16_t gPickerMode = PickerHue;
int32_t gRestoreColor = 0;
std::array<win32::RECT, 225> gSwatchRect{};
int16_t gSafeIndex = 0;
std::array<int32_t, 225> gUserColors{};
