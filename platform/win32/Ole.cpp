/*
 * Compares GUIDs and wraps a bitmap and palette in a picture object that deletes them when it owns
 * them.
 */
#include "Ole.h"

#include <cstring>

namespace win32 {

bool operator==(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3
        && std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

IPicture::IPicture(HBITMAP bitmap, HPALETTE palette, bool owns)
    : mBitmap(bitmap)
    , mPalette(palette)
    , mOwns(owns)
{
}

IPicture::~IPicture()
{
    // A picture that does not own its handles leaves them to the caller.
    if (!mOwns)
        return;
    DeleteObject(mBitmap);
    if (mPalette)
        DeleteObject(static_cast<HGDIOBJ>(mPalette));
}

HRESULT OleCreatePictureIndirect(const PICTDESC* desc, const GUID& riid, BOOL fOwn, std::unique_ptr<IPicture>& picture)
{
    // The output is cleared first, so on any error it holds no picture.
    picture.reset();
    if (!desc || desc->cbSizeofstruct != sizeof(PICTDESC) || desc->picType != PICTYPE_BITMAP || !desc->hbitmap)
        return E_INVALIDARG;
    // Only IDispatch is accepted; any other interface is refused after the description passes.
    if (!(riid == IID_IDispatch))
        return E_NOINTERFACE;
    picture = std::make_unique<IPicture>(desc->hbitmap, desc->hpal, fOwn != 0);
    return S_OK;
}

} // namespace win32
