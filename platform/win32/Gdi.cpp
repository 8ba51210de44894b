#include "Gdi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace win32 {

struct GdiObject { };

namespace {

// Nearest-neighbour sampling: destination step i of `destination` steps takes
// the source offset whose span holds the centre of step i.
int Sample(int i, int source, int destination)
{
    return static_cast<int>((2 * int64_t{i} + 1) * source / (2 * int64_t{destination}));
}

// Columns i (0 = the image's first column) whose destination xDest + step*i
// lies in 0..width-1, as a half-open range [first, last).
struct Span {
    int first;
    int last;
};

Span VisibleSteps(int origin, int step, int count, int limit)
{
    if (step > 0)
        return {std::max(0, -origin), std::min(count, limit - origin)};
    return {std::max(0, origin - limit + 1), std::min(count, origin + 1)};
}

// A source pixel as a QRgb: its blue, green and red bytes read as one
// little-endian word, with the alpha byte set over whatever byte followed.
static_assert(std::endian::native == std::endian::little);
inline QRgb FromBgrWord(const uchar* bgr)
{
    uint32_t word;
    std::memcpy(&word, bgr, sizeof word);
    return 0xFF000000u | word;
}

// Four source pixels as QRgb words, by shuffling the 16 bytes from bgr on:
// the pixels' 12 bytes and 4 that follow them.
// The order is fixed at compile time (__builtin_shufflevector, which GCC and
// Clang both have).
using Bytes16 = uchar __attribute__((vector_size(16)));
using Words4 = uint32_t __attribute__((vector_size(16)));
using FourInOrder = std::integer_sequence<int, 0, 1, 2, 0, 3, 4, 5, 0, 6, 7, 8, 0, 9, 10, 11, 0>;
using FourReversed = std::integer_sequence<int, 9, 10, 11, 0, 6, 7, 8, 0, 3, 4, 5, 0, 0, 1, 2, 0>;

template <int... Order>
[[gnu::always_inline]] inline void CopyFour(const uchar* bgr, QRgb* target, std::integer_sequence<int, Order...>)
{
    Bytes16 bytes;
    std::memcpy(&bytes, bgr, sizeof bytes);
    const Words4 words = reinterpret_cast<Words4>(__builtin_shufflevector(bytes, bytes, Order...)) | 0xFF000000u;
    std::memcpy(target, &words, sizeof words);
}

// The steps from i on while four more end before `end`, four at a time, by
// SSSE3's byte shuffle (without it the shuffle is slower than a word at a
// time); returns the first step left.
[[gnu::target("ssse3")]] int CopyFours(const uchar* bgr, QRgb* target, int xStep, int i, int end)
{
    if (xStep > 0)
        for (; i + 4 <= end; i += 4, bgr += 12, target += 4)
            CopyFour(bgr, target, FourInOrder());
    else
        for (; i + 4 <= end; i += 4, bgr += 12, target -= 4)
            CopyFour(bgr, target - 3, FourReversed());
    return i;
}

// Unscaled, destination step i takes source column xSrc + i: no sampling. The
// steps whose source column lies outside the image are left out, as in the
// sampled copy. Four at a time while 16 bytes stay within the row's pixels
// (where the processor has SSSE3), then one word at a time while a byte
// follows; the image's last column is read byte by byte.
void CopyRowUnscaled(const uchar* sourceLine, QRgb* targetLine, int xDest, int xStep, int xSrc, int imageWidth,
                     Span steps)
{
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    const int first = std::max(steps.first, -xSrc);
    const int last = std::min(steps.last, imageWidth - xSrc);
    const int worded = std::min(last, imageWidth - 1 - xSrc);
    const auto bgrAt = [&](int i) { return sourceLine + 3 * (xSrc + i); };
    const auto targetAt = [&](int i) { return targetLine + xDest + xStep * i; };
    int i = first;
    if (shuffles)
        i = CopyFours(bgrAt(i), targetAt(i), xStep, i, std::min(last, imageWidth - 2 - xSrc));
    for (; i < worded; ++i)
        *targetAt(i) = FromBgrWord(bgrAt(i));
    for (; i < last; ++i) {
        const uchar* bgr = bgrAt(i);
        *targetAt(i) = qRgb(bgr[2], bgr[1], bgr[0]);
    }
}

void FillClipped(QImage& image, const QRect& line, const QRect& clip, QRgb colour)
{
    const QRect area = line.intersected(clip).intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, colour);
    }
}

// One ring of a 3-D edge: top and left first, then bottom and right over the
// two corners they share.
void DrawRing(QImage& image, const QRect& ring, const QRect& clip, int topLeft, int bottomRight, UINT flags)
{
    if (ring.isEmpty())
        return;
    const QRgb topLeftColour = ToQRgb(SystemColour(topLeft));
    const QRgb bottomRightColour = ToQRgb(SystemColour(bottomRight));
    if (flags & BF_TOP)
        FillClipped(image, QRect(QPoint(ring.left(), ring.top()), QPoint(ring.right() - 1, ring.top())), clip,
                    topLeftColour);
    if (flags & BF_LEFT)
        FillClipped(image, QRect(QPoint(ring.left(), ring.top()), QPoint(ring.left(), ring.bottom() - 1)), clip,
                    topLeftColour);
    if (flags & BF_BOTTOM)
        FillClipped(image, QRect(QPoint(ring.left(), ring.bottom()), ring.bottomRight()), clip, bottomRightColour);
    if (flags & BF_RIGHT)
        FillClipped(image, QRect(QPoint(ring.right(), ring.top()), ring.bottomRight()), clip, bottomRightColour);
}

// Palettes are only bookkeeping here; a fixed pool hands out distinct
// handles without allocating, since a blit on the hot path makes one.
constexpr std::size_t kPoolSize = 64;

struct ObjectPool {
    std::array<GdiObject, kPoolSize> objects;
    std::bitset<kPoolSize> inUse;
};

ObjectPool& Pool()
{
    static ObjectPool pool;
    return pool;
}

} // namespace

int StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc, int ySrc, int SrcWidth,
                  int SrcHeight, const void* bits, const BITMAPINFO* info, UINT /*usage*/, DWORD rop)
{
    if (!hdc || !bits || !info || rop != SRCCOPY)
        return 0;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount != 24 || header.biCompression != BI_RGB || header.biWidth <= 0 || header.biHeight == 0)
        return 0;
    if (DestWidth == 0 || DestHeight == 0 || SrcWidth <= 0 || SrcHeight <= 0)
        return 0;

    const int imageWidth = header.biWidth;
    const int imageHeight = std::abs(header.biHeight);
    const bool bottomUp = header.biHeight > 0;
    const qsizetype sourceStride = (qsizetype{imageWidth} * 3 + 3) / 4 * 4;
    const auto* source = static_cast<const uchar*>(bits);

    QImage& target = hdc->target();
    uchar* targetBits = target.bits();
    const qsizetype targetStride = target.bytesPerLine();

    const int columns = std::abs(DestWidth);
    const int rows = std::abs(DestHeight);
    const int xStep = DestWidth > 0 ? 1 : -1;
    // Rows are walked from the image's bottom row upwards on screen (or
    // downwards when mirrored).
    const int yBottom = DestHeight > 0 ? yDest + rows - 1 : yDest - rows + 1;
    const int yStep = DestHeight > 0 ? -1 : 1;
    const Span visibleColumns = VisibleSteps(xDest, xStep, columns, target.width());
    const Span visibleRows = VisibleSteps(yBottom, yStep, rows, target.height());

    const int left = DestWidth > 0 ? xDest : xDest - columns + 1;
    const int top = DestHeight > 0 ? yDest : yDest - rows + 1;
    hdc->touch(QRect(left, top, columns, rows));
    int copied = 0;
    for (int j = visibleRows.first; j < visibleRows.last; ++j) {
        const int fromBottom = Sample(j, SrcHeight, rows);
        const int sourceRow = bottomUp ? ySrc + fromBottom : ySrc + SrcHeight - 1 - fromBottom;
        if (sourceRow < 0 || sourceRow >= imageHeight)
            continue;
        const uchar* sourceLine = source + sourceRow * sourceStride;
        auto* targetLine = reinterpret_cast<QRgb*>(targetBits + (yBottom + yStep * j) * targetStride);
        ++copied;
        if (SrcWidth == columns) {
            CopyRowUnscaled(sourceLine, targetLine, xDest, xStep, xSrc, imageWidth, visibleColumns);
            continue;
        }
        for (int i = visibleColumns.first; i < visibleColumns.last; ++i) {
            const int sourceColumn = xSrc + Sample(i, SrcWidth, columns);
            if (sourceColumn < 0 || sourceColumn >= imageWidth)
                continue;
            const uchar* bgr = sourceLine + 3 * sourceColumn;
            targetLine[xDest + xStep * i] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
    }
    return copied;
}

int32_t GetPixel(HDC hdc, int x, int y)
{
    if (!hdc || !hdc->target().rect().contains(x, y))
        return CLR_INVALID;
    return FromQRgb(hdc->target().pixel(x, y));
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    if (!hdc)
        return 0;
    const QPoint topLeft(std::min(left, right), std::min(top, bottom));
    const QPoint bottomRight(std::max(left, right) - 1, std::max(top, bottom) - 1);
    hdc->drawRectangle(QRect(topLeft, bottomRight), hdc->pen, hdc->brush);
    return 1;
}

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags)
{
    if (!hdc || !rect)
        return 0;
    const QRect area(QPoint(rect->Left, rect->Top), QPoint(rect->Right - 1, rect->Bottom - 1));
    const bool soft = flags & BF_SOFT;
    QImage& image = hdc->target();
    if (edge & BDR_SUNKENOUTER)
        DrawRing(image, area, area, soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, flags);
    if (edge & BDR_SUNKENINNER)
        DrawRing(image, area.adjusted(1, 1, -1, -1), area, soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW, COLOR_3DLIGHT,
                 flags);
    hdc->touch(area);
    return 1;
}

HPALETTE CreateHalftonePalette(HDC /*hdc*/)
{
    ObjectPool& pool = Pool();
    for (std::size_t i = 0; i < kPoolSize; ++i) {
        if (!pool.inUse[i]) {
            pool.inUse[i] = true;
            return &pool.objects[i];
        }
    }
    return nullptr;
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL /*forceBackground*/)
{
    if (!hdc)
        return nullptr;
    return std::exchange(hdc->palette, palette);
}

UINT RealizePalette(HDC /*hdc*/) { return 0; }

BOOL DeleteObject(HGDIOBJ object)
{
    ObjectPool& pool = Pool();
    for (std::size_t i = 0; i < kPoolSize; ++i) {
        if (&pool.objects[i] == object && pool.inUse[i]) {
            pool.inUse[i] = false;
            return 1;
        }
    }
    return 0;
}

} // namespace win32
