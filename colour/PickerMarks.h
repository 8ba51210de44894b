#pragma once
// The small marks of the picker view: the slider arrows, the marker, and the
// sunken edges around the slider and the field. Arrows and marker invert the
// pixels under them, so drawing them again at the same place erases them.

#include "forms/DrawingSurface.h"

#include <cstdint>

// The two ticks beside the slider at row y, on the canvas. Leaves DrawMode 6
// (invert) and DrawWidth 1.
void DrawSliderArrows(int16_t y);
// Draws the arrows at row y a second time, which erases them, unless the
// canvas was cleared since they were last drawn: the clear took them away
// already, and inverting again would bring them back.
void EraseSliderArrows(int16_t y);
// The sunken edge around the slider, on the canvas, made to show.
void DrawSliderEdge();

// What the main window's DrawSelFrame and DrawPicker do, on its surface:
// the sunken frame around the field, made to show; and the marker, a circle
// of radius 5 around (gPickerX, gPickerY), leaving DrawMode 6, FillStyle 1,
// DrawWidth 1 and DrawStyle 0.
// The refresh step: drawing through hDC shows on the screen only after one
// of the surface's own drawing calls; a dot off the surface changes nothing else.
void ShowSystemDrawing(forms::DrawingSurface& surface);

void DrawSelFrameOn(forms::DrawingSurface& surface);
void DrawPickerOn(forms::DrawingSurface& surface);
// The marker's erase, which draws nothing once a clear removed it (as
// EraseSliderArrows).
void ErasePickerOn(forms::DrawingSurface& surface);
