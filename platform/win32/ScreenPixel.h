#pragma once
// Pixels of the screen, read from the X server's root window: what every
// program shows, ours and the others', as the user sees it.

#include "Types.h"

#include <QImage>
#include <QRect>

#include <cstdint>

namespace win32 {

// The colour value of the screen pixel at (x, y); CLR_INVALID outside the
// screen or when it cannot be read.
int32_t GetScreenPixel(int x, int y);

// The pointer's position in screen pixels and the colour of the screen pixel
// there, as GetCursorPos and GetScreenPixel give them, for a caller that asks
// again and again (a swatch on a timer). The answer is the X server's to the
// last request, which an earlier call made; the first call waits for its own.
// A call asks anew only when the server reported drawing or pointer motion
// since the last request, or after a few calls without (a warp is not
// reported); where the server reports neither, every call asks. The pixel
// where the pointer was is asked for together with the position, so a
// pointer at rest costs no wait and a moving one one exchange.
int32_t GetScreenPixelAtCursor(POINT* at);

// The screen pixels of `area` as one image; what lies outside the screen is
// black. A null image when the screen cannot be read.
QImage GrabScreenArea(const QRect& area);

// Copies the screen block (xSrc, ySrc, wSrc, hSrc) onto `target`, stretched by
// nearest neighbour to (x, y, w, h) and clipped to the target; only the
// screen pixels that land on the target are read. False when the screen
// cannot be read.
bool StretchFromScreen(QImage& target, int x, int y, int w, int h, int xSrc, int ySrc, int wSrc, int hSrc);

} // namespace win32
