#pragma once
// Small 24-bit DIBs whose every pixel has its own colour, for the blit tests.

#include "win32/Types.h"

#include <QRgb>

#include <functional>
#include <vector>

// Colours of a column (0 = first) and a row counted from the image's bottom.
using PixelColour = std::function<QRgb(int column, int rowFromBottom)>;

// Outside every fixture's colours, so a stray read of row padding shows.
constexpr QRgb PaddingColour = qRgb(0x03, 0x02, 0x01);

struct Dib {
    win32::BITMAPINFO info{};
    int stride = 0;
    std::vector<uint8_t> bits;

    // Rows bottom-up (biHeight > 0) or top-down (biHeight < 0), each padded to
    // 4 bytes with PaddingColour's bytes.
    Dib(int width, int height, bool bottomUp, const PixelColour& colour)
        : stride((width * 3 + 3) / 4 * 4)
        , bits(static_cast<size_t>(stride) * height)
    {
        info.bmiHeader.biSize = sizeof(win32::BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = bottomUp ? height : -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = win32::BI_RGB;
        for (int row = 0; row < height; ++row) {
            const int fromBottom = bottomUp ? row : height - 1 - row;
            uint8_t* line = bits.data() + static_cast<size_t>(row) * stride;
            for (int offset = width * 3; offset < stride; ++offset)
                line[offset] = static_cast<uint8_t>(offset % 3 == 0       ? qBlue(PaddingColour)
                                                        : offset % 3 == 1 ? qGreen(PaddingColour)
                                                                          : qRed(PaddingColour));
            for (int column = 0; column < width; ++column) {
                const QRgb rgb = colour(column, fromBottom);
                line[3 * column] = static_cast<uint8_t>(qBlue(rgb));
                line[3 * column + 1] = static_cast<uint8_t>(qGreen(rgb));
                line[3 * column + 2] = static_cast<uint8_t>(qRed(rgb));
            }
        }
    }
};

// Fixture colours: distinct for every pixel of images up to 256 x 256.
inline QRgb DistinctColour(int column, int rowFromBottom) { return qRgb(column, rowFromBottom, 0x80); }
