#pragma once
// Grabbing a window's pixels into a picture, and saving captures.

#include "win32/Bitmaps.h"
#include "win32/ScreenGrab.h"

#include <QImage>
#include <QString>

#include <cstdint>

// A new picture of the block (LeftSrc, TopSrc, WidthSrc x HeightSrc) of the
// window's client area (Client) or of the whole window, in pixels.
QImage SnapWindowToPicture(win32::XWindow hWndSrc, bool Client, int32_t LeftSrc, int32_t TopSrc, int32_t WidthSrc,
                           int32_t HeightSrc);

// A picture that owns the bitmap and the palette (null for none).
QImage MakePictureFromBitmap(win32::HBITMAP hBmp, win32::HPALETTE hPal);

// Saves a capture as a Windows bitmap, creating its folder when it is
// missing. Raises the save's error when it cannot be written.
void SaveCapture(const QImage& picture, const QString& path);

// Tells the user that a capture could not be saved under `path`, though it
// is shown: the "BOING" cue, then a box with the reason.
void ReportUnsavedCapture(const QString& path, const QString& reason);
