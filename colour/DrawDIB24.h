#pragma once
// The picker's 24-bit blitter, shared by the field, the slider and the
// palette boxes.

#include "win32/DeviceContext.h"

#include <cstdint>

// Puts a w x h image of 24-bit pixels (bytes blue, green, red; rows bottom-up,
// each row padded by the caller to a multiple of 4 bytes) on hdc at its own
// size, through a halftone palette when `halftone` is set. A negative w
// mirrors the image left to right into the columns x - |w| + 1 to x, its first
// column at x; a negative h mirrors it top to bottom into the rows
// y - |h| + 1 to y, its bottom row at y - |h| + 1.
void DrawDIB24(win32::HDC hdc, const uint8_t* pixels, int16_t x, int16_t y, int16_t w, int16_t h, bool halftone);
