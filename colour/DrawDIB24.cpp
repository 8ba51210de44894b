/*
 * Builds a BI_RGB header for the absolute size and puts the caller's pixels on hdc with
 * StretchDIBits, source and destination sizes equal, so only the signs of w and h flip the image.
 * With halftone set, a halftone palette is selected and realized around the copy, then the
 * previous palette goes back and the halftone one is deleted.
 */
#include "DrawDIB24.h"

#include "win32/Gdi.h"

#include <cstdlib>

namespace {

win32::BITMAPINFO Header24(int width, int height)
{
    win32::BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(win32::BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height marks the rows as bottom-up.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = win32::BI_RGB;
    return info;
}

} // namespace

void DrawDIB24(win32::HDC hdc, const uint8_t* pixels, int16_t x, int16_t y, int16_t w, int16_t h, bool halftone)
{
    const int width = std::abs(w);
    const int height = std::abs(h);
    const win32::BITMAPINFO info = Header24(width, height);

    win32::HPALETTE halftonePalette = nullptr;
    win32::HPALETTE keptPalette = nullptr;
    if (halftone) {
        halftonePalette = win32::CreateHalftonePalette(hdc);
        keptPalette = win32::SelectPalette(hdc, halftonePalette, false);
        win32::RealizePalette(hdc);
    }

    win32::StretchDIBits(hdc, x, y, w, h, 0, 0, width, height, pixels, &info, win32::DIB_RGB_COLORS, win32::SRCCOPY);

    if (halftone) {
        // The kept palette goes back first, so the halftone palette is no longer selected when it
        // is deleted.
        win32::SelectPalette(hdc, keptPalette, false);
        win32::DeleteObject(halftonePalette);
    }
}
