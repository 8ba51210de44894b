#pragma once
// The painters of the 256 x 256 picker field, one for each picker mode. Each
// computes the whole field into a buffer, puts it on the canvas with one blit
// and draws the sunken frame around it (Canvas().DrawSelFrame()). They do not
// move the marker; the callers draw it again afterwards.

#include <cstdint>

// Hue mode: saturation grows to the right, brightness upward; R, G, B is the
// hue at full saturation and brightness (not changed).
void PaintPickerH(int16_t& R, int16_t& G, int16_t& B);
// Saturation mode at saturation s (0 to 1): hue from red at the left edge to
// red again at the right, brightness upward.
void PaintPickerS(float s);
// Brightness mode at brightness b (0 to 1): hue as in the saturation mode,
// saturation upward.
void PaintPickerB(float b);
