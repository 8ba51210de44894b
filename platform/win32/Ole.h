#pragma once
// Picture objects made from a bitmap and its palette (OleCreatePictureIndirect).

#include "Bitmaps.h"
#include "Gdi.h"
#include "Types.h"

#include <QImage>

#include <memory>

namespace win32 {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

struct GUID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
bool operator==(const GUID& a, const GUID& b);

// {00020400-0000-0000-C000-000000000046}
constexpr GUID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr UINT PICTYPE_BITMAP = 1;

// The handles are pointers here, so cbSizeofstruct is sizeof(PICTDESC).
struct PICTDESC {
    UINT cbSizeofstruct;
    UINT picType;
    HBITMAP hbitmap;
    HPALETTE hpal;
    UINT reserved;
};

// A picture that wraps a bitmap; when it owns its handles, it deletes the
// bitmap and the palette as it goes.
class IPicture {
public:
    IPicture(HBITMAP bitmap, HPALETTE palette, bool owns);
    ~IPicture();
    IPicture(const IPicture&) = delete;
    IPicture& operator=(const IPicture&) = delete;

    // The bitmap's pixels, shared, not copied.
    QImage Pixels() const { return BitmapPixels(mBitmap); }

private:
    HBITMAP mBitmap;
    HPALETTE mPalette;
    bool mOwns;
};

// A picture for a PICTYPE_BITMAP description of the right size; only the
// IDispatch interface. With `fOwn`, the picture owns both handles.
HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const GUID& riid, BOOL fOwn, std::unique_ptr<IPicture>& picture);

} // namespace win32
