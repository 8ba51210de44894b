#pragma once
// Memory device contexts and the bitmaps selected into them, the copies
// between contexts, and what a context tells of its device. A screen context
// (ScreenGrab.h) is a source whose pixels are read from the X server.

#include "DeviceContext.h"
#include "Gdi.h"
#include "Types.h"

#include <QImage>

namespace win32 {

struct Bitmap;
using HBITMAP = Bitmap*;

// A memory context compatible with `hdc` (any context, or null for the
// screen): true colour, with a 1 x 1 black bitmap selected at first.
HDC CreateCompatibleDC(HDC hdc);
// Deletes a memory context; the bitmap selected into it lives on.
BOOL DeleteDC(HDC hdc);

// A true-colour bitmap of width x height pixels, black; null for a size
// below 1.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// Selects `bitmap` into the memory context `hdc`, whose drawing then lands
// on it, and returns the bitmap selected before; null when `hdc` is not a
// memory context or `bitmap` is selected elsewhere.
HBITMAP SelectObject(HDC hdc, HBITMAP bitmap);
// Non-zero when `bitmap` was live and not selected, and is now deleted.
BOOL DeleteObject(HBITMAP bitmap);
// The bitmap's pixels (also while it is selected); null for no bitmap.
QImage BitmapPixels(HBITMAP bitmap);

// Copies a width x height block from (xSrc, ySrc) of `source` to (x, y) of
// `dest`, both clipped to their surfaces (a screen context to the screen).
// Only SRCCOPY; 0 for any other operation or a null context.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop);

// GetDeviceCaps indices and the raster capability bits.
constexpr int RASTERCAPS = 38;
constexpr int SIZEPALETTE = 104;
constexpr int RC_BITBLT = 0x0001;
constexpr int RC_PALETTE = 0x0100;
constexpr int RC_DI_BITMAP = 0x0080;
constexpr int RC_STRETCHBLT = 0x0800;
constexpr int RC_STRETCHDIB = 0x2000;
// Every device is true colour: no palette capability, palette size 0.
int GetDeviceCaps(HDC hdc, int index);

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};

// A true-colour device has no system palette: no entries are copied, 0.
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT entries, PALETTEENTRY* palette);
// A palette handle (only bookkeeping, as CreateHalftonePalette's).
HPALETTE CreatePalette(const LOGPALETTE* palette);

} // namespace win32
