/*
 * Emulates memory device contexts and bitmaps over QImage. Each context and bitmap is owned by a
 * static registry, handed out as a raw pointer, and found again by a linear search. A selected
 * bitmap's pixels are moved into its context's image, so SelectObject keeps a bitmap in at most
 * one context, and BitmapPixels reads that context while the bitmap is selected. BitBlt reads the
 * source block first, from the screen or from a context's image, then writes it into the
 * destination's image.
 */
#include "Bitmaps.h"

#include "ScreenGrab.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace win32 {

class MemoryContext;

// While a bitmap is selected, its pixels live in the context's image, which
// the context's drawing writes; deselecting moves them back.
struct Bitmap {
    QImage pixels;
    MemoryContext* selectedInto = nullptr;
};

namespace {

QImage BlackPixels(int width, int height)
{
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    return pixels;
}

struct OwnImage {
    QImage image;
};

} // namespace

// OwnImage comes first among the bases, so its image exists before DeviceContext is constructed on
// it.
class MemoryContext : private OwnImage, public DeviceContext {
public:
    MemoryContext()
        : DeviceContext(image)
    {
        // The stock bitmap lets a new context draw at once and gives every other bitmap somewhere
        // to be deselected to.
        stock.pixels = BlackPixels(1, 1);
        select(&stock);
    }
    // Selecting the stock back returns the selected bitmap's pixels to it and clears its
    // selectedInto, so the bitmap outlives the deleted context with its drawing kept.
    ~MemoryContext() { select(&stock); }

    HBITMAP select(HBITMAP bitmap)
    {
        HBITMAP previous = selected;
        if (previous) {
            previous->pixels = std::exchange(image, QImage());
            previous->selectedInto = nullptr;
        }
        // Selecting the bitmap that is already selected moves its pixels out and straight back,
        // and returns that same bitmap.
        image = std::exchange(bitmap->pixels, QImage());
        bitmap->selectedInto = this;
        selected = bitmap;
        return previous;
    }

    Bitmap stock;
    HBITMAP selected = nullptr;
};

namespace {

template <class Object>
using Registry = std::vector<std::unique_ptr<Object>>;

Registry<MemoryContext>& MemoryContexts()
{
    static Registry<MemoryContext> contexts;
    return contexts;
}

Registry<Bitmap>& Bitmaps()
{
    static Registry<Bitmap> bitmaps;
    return bitmaps;
}

template <class Object, class Handle>
typename Registry<Object>::iterator Lookup(Registry<Object>& registry, Handle handle)
{
    return std::find_if(registry.begin(), registry.end(), [handle](const auto& o) { return o.get() == handle; });
}

MemoryContext* AsMemory(HDC hdc)
{
    auto& contexts = MemoryContexts();
    const auto found = Lookup(contexts, hdc);
    return found == contexts.end() ? nullptr : found->get();
}

// The source block as an image, and where its top-left lies in the block.
struct SourceBlock {
    QImage pixels;
    QPoint offset;
};

SourceBlock ReadBlock(HDC source, const QRect& block)
{
    if (IsScreenDC(source)) {
        const QRect area = ScreenArea(source);
        const QRect onScreen = block.translated(area.topLeft()).intersected(area);
        return {ReadScreen(onScreen), onScreen.topLeft() - area.topLeft() - block.topLeft()};
    }
    // The offset tells where the clipped image starts within the requested block: a 20 x 20 block
    // from (-10, -5) of a 100 x 100 image keeps (0, 0, 10, 15), with offset (10, 5).
    const QRect inside = block.intersected(source->target().rect());
    // A copy within one image must read before it writes.
    return {source->target().copy(inside), inside.topLeft() - block.topLeft()};
}

} // namespace

HDC CreateCompatibleDC(HDC /*hdc*/)
{
    MemoryContexts().push_back(std::make_unique<MemoryContext>());
    return MemoryContexts().back().get();
}

BOOL DeleteDC(HDC hdc)
{
    auto& contexts = MemoryContexts();
    const auto found = Lookup(contexts, hdc);
    if (found == contexts.end())
        return 0;
    contexts.erase(found);
    return 1;
}

HBITMAP CreateCompatibleBitmap(HDC /*hdc*/, int width, int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    auto bitmap = std::make_unique<Bitmap>();
    bitmap->pixels = BlackPixels(width, height);
    if (bitmap->pixels.isNull())
        return nullptr;
    Bitmaps().push_back(std::move(bitmap));
    return Bitmaps().back().get();
}

HBITMAP SelectObject(HDC hdc, HBITMAP bitmap)
{
    MemoryContext* context = AsMemory(hdc);
    if (!context || !bitmap || (bitmap->selectedInto && bitmap->selectedInto != context))
        return nullptr;
    return context->select(bitmap);
}

BOOL DeleteObject(HBITMAP bitmap)
{
    auto& bitmaps = Bitmaps();
    const auto found = Lookup(bitmaps, bitmap);
    // A selected bitmap's pixels sit in its context's image, so deleting it is refused until it is
    // deselected.
    if (found == bitmaps.end() || bitmap->selectedInto)
        return 0;
    bitmaps.erase(found);
    return 1;
}

QImage BitmapPixels(HBITMAP bitmap)
{
    if (!bitmap)
        return {};
    return bitmap->selectedInto ? bitmap->selectedInto->target() : bitmap->pixels;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop)
{
    if (!dest || !source || rop != SRCCOPY || IsScreenDC(dest))
        return 0;
    if (width <= 0 || height <= 0)
        return 1;
    SourceBlock block = ReadBlock(source, QRect(xSrc, ySrc, width, height));
    QImage& target = dest->target();
    const QPoint at = QPoint(x, y) + block.offset;
    if (at == QPoint(0, 0) && block.pixels.size() == target.size() && block.pixels.format() == target.format()) {
        // The whole target: take the block's pixels as they are.
        target = std::move(block.pixels);
        return 1;
    }
    QPainter painter(&target);
    // Source mode replaces the destination pixels instead of blending them with the block.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, block.pixels);
    return 1;
}

int GetDeviceCaps(HDC /*hdc*/, int index)
{
    switch (index) {
    // Every other index, SIZEPALETTE included, reads 0.
    case RASTERCAPS: return RC_BITBLT | RC_DI_BITMAP | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return 0;
    }
}

UINT GetSystemPaletteEntries(HDC /*hdc*/, UINT /*start*/, UINT /*entries*/, PALETTEENTRY* /*palette*/) { return 0; }

// Any non-null palette gets the same kind of handle as CreateHalftonePalette; its entries are not
// read.
HPALETTE CreatePalette(const LOGPALETTE* palette) { return palette ? CreateHalftonePalette(nullptr) : nullptr; }

} // namespace win32
