/*
 * Copies a block of a window's pixels into an off-screen bitmap, wraps that bitmap and any palette
 * into a picture, saves captures into a folder made on demand, and tells the user when a save
 * failed. SnapWindowToPicture does the copy and hands its bitmap and palette to
 * MakePictureFromBitmap, so a caller receives only the finished picture.
 */
#include "capture/Mod_Capture.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "win32/Ole.h"
#include "winmm/Sound.h"

#include <QDir>
#include <QFileInfo>

QImage SnapWindowToPicture(win32::XWindow hWndSrc, bool Client, int32_t LeftSrc, int32_t TopSrc, int32_t WidthSrc,
                           int32_t HeightSrc)
{
    using namespace win32;
    // Client selects the client-area DC, otherwise the whole-window DC; whichever it is goes back
    // through ReleaseDC at the end.
    HDC hDCSrc = Client ? GetDC(hWndSrc) : GetWindowDC(hWndSrc);
    HDC hDCMemory = CreateCompatibleDC(hDCSrc);
    HBITMAP hBmp = CreateCompatibleBitmap(hDCSrc, WidthSrc, HeightSrc);
    // BitBlt draws into whatever bitmap the memory DC holds, so the new bitmap is selected first
    // and the previous one kept for restoring.
    HBITMAP hBmpPrev = SelectObject(hDCMemory, hBmp);

    HPALETTE hPal = nullptr;
    HPALETTE hPalPrev = nullptr;
    const bool hasPalette = (GetDeviceCaps(hDCSrc, RASTERCAPS) & RC_PALETTE) != 0;
    // Only a device with a 256-entry palette gets a copy of the system palette, so the copied
    // pixels keep their colours; otherwise hPal stays null and the picture has no palette.
    if (hasPalette && GetDeviceCaps(hDCSrc, SIZEPALETTE) == 256) {
        LOGPALETTE LogPal{};
        LogPal.palVersion = 0x300;
        LogPal.palNumEntries = 256;
        GetSystemPaletteEntries(hDCSrc, 0, 256, LogPal.palPalEntry);
        hPal = CreatePalette(&LogPal);
        hPalPrev = SelectPalette(hDCMemory, hPal, 0);
        RealizePalette(hDCMemory);
    }

    BitBlt(hDCMemory, 0, 0, WidthSrc, HeightSrc, hDCSrc, LeftSrc, TopSrc, SRCCOPY);

    // Selecting the old bitmap back frees the captured one from the memory DC, so it outlives
    // DeleteDC; hBmp again holds that captured bitmap.
    hBmp = SelectObject(hDCMemory, hBmpPrev);
    if (hPal)
        SelectPalette(hDCMemory, hPalPrev, 0);
    DeleteDC(hDCMemory);
    ReleaseDC(hWndSrc, hDCSrc);
    return MakePictureFromBitmap(hBmp, hPal);
}

QImage MakePictureFromBitmap(win32::HBITMAP hBmp, win32::HPALETTE hPal)
{
    using namespace win32;
    PICTDESC Pic{};
    Pic.cbSizeofstruct = sizeof(PICTDESC);
    Pic.picType = PICTYPE_BITMAP;
    Pic.hbitmap = hBmp;
    Pic.hpal = hPal;
    std::unique_ptr<IPicture> IPic;
    // An empty IPic makes the function return a null QImage.
    OleCreatePictureIndirect(&Pic, IID_IDispatch, 1, IPic);
    // Released here: it deletes the bitmap and the palette; the picture stays.
    return IPic ? forms::PictureFromObject(*IPic) : QImage();
}

void SaveCapture(const QImage& picture, const QString& path)
{
    // mkpath makes every missing parent folder and succeeds when they already exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    forms::SavePicture(picture, path);
}

void ReportUnsavedCapture(const QString& path, const QString& reason)
{
    // SND_ASYNC lets the box appear while the sound is still playing.
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    forms::MsgBox(QStringLiteral("The capture could not be saved as '") + path + QStringLiteral("': ") + reason
                      + QStringLiteral("\r\nIt is shown in the image viewer."),
                  forms::vbExclamation);
}
