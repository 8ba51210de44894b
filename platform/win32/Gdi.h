#pragma once
// The drawing calls the program makes on a device context (a drawing surface's
// hDC). They draw straight into the surface's kept image and mark the
// rectangle they touched; making the change show is up to the surface (any of
// its own drawing methods repaints what was marked).

#include "Colours.h"
#include "DeviceContext.h"
#include "Types.h"

namespace win32 {

// Copies a 24-bit uncompressed DIB (rows of blue, green, red bytes, each row
// padded to 4 bytes; bottom-up when biHeight > 0) with SRCCOPY, stretching by
// nearest neighbour. The source rectangle counts rows from the DIB's origin:
// its bottom row for a bottom-up DIB, its top row for a top-down one.
// A positive DestWidth w covers xDest .. xDest+w-1; a negative one mirrors the
// image into the |w| columns ending at xDest. Either way the image's first
// column is at xDest. A positive DestHeight h puts the image's bottom row at
// yDest+h-1; a negative one mirrors it into yDest-|h|+1 .. yDest with the
// bottom row at yDest-|h|+1. Clipped to the surface. Returns the number of
// destination rows written; 0 (and nothing drawn) for other formats or ROPs.
int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// The colour value at (x, y); CLR_INVALID outside the surface.
int32_t GetPixel(HDC hdc, int x, int y);

// Outlines with the current pen and fills with the current brush, mixed in the
// current mix mode. A width-1 pen covers columns left..right-1 and rows
// top..bottom-1; a wider pen's band is centred on that outline.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);

// The sunken 3-D edge on `rect` (columns Left..Right-1, rows Top..Bottom-1)
// in system colours, always copied. Outer ring: top/left button shadow,
// bottom/right button highlight; inner ring one pixel inside: top/left 3-D
// dark shadow, bottom/right 3-D light. BF_SOFT swaps the two top/left colours.
// Bottom and right lines run the full length; top and left stop one short.
BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags);

// Palettes mean nothing on a true-colour display: these only keep the handles
// consistent, so SelectPalette returns what was selected before (null at
// first) and DeleteObject frees what CreateHalftonePalette made.
HPALETTE CreateHalftonePalette(HDC hdc);
HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC hdc);
// Non-zero when `object` was a live object and is now deleted.
BOOL DeleteObject(HGDIOBJ object);

} // namespace win32
