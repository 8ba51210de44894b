#include "ScreenPixel.h"

#include "Colours.h"
#include "Types.h"
#include "XServer.h"

#include <cstdlib>
#include <memory>

namespace win32 {

namespace {

using ImageReply = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>;

// One request, one round trip: the root's pixels in `area`, which lies on the screen.
ImageReply ReadRoot(const x11::RootWindow& root, const QRect& area)
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(root.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root.window,
        int16_t(area.x()), int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u);
    return ImageReply(xcb_get_image_reply(root.connection, cookie, nullptr), &std::free);
}

} // namespace

int32_t GetScreenPixel(int x, int y)
{
    const x11::RootWindow& root = x11::Root();
    if (!root.connection || x < 0 || y < 0 || x >= root.width || y >= root.height || root.bitsPerPixel < 8)
        return CLR_INVALID;
    const ImageReply reply = ReadRoot(root, QRect(x, y, 1, 1));
    if (!reply || xcb_get_image_data_length(reply.get()) < root.bitsPerPixel / 8)
        return CLR_INVALID;
    return x11::ColourOfPixel(root, xcb_get_image_data(reply.get()));
}

QImage GrabScreenArea(const QRect& area)
{
    const x11::RootWindow& root = x11::Root();
    if (!root.connection || root.bitsPerPixel < 8 || area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect onScreen = area.intersected(QRect(0, 0, root.width, root.height));
    if (onScreen.isEmpty())
        return image;
    const ImageReply reply = ReadRoot(root, onScreen);
    if (!reply)
        return {};
    const int bytes = root.bitsPerPixel / 8;
    // Rows are padded to 32 bits, the X server's scanline pad for these depths.
    const int stride = (onScreen.width() * root.bitsPerPixel + 31) / 32 * 4;
    if (xcb_get_image_data_length(reply.get()) < stride * onScreen.height())
        return {};
    const uint8_t* data = xcb_get_image_data(reply.get());
    for (int row = 0; row < onScreen.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(onScreen.y() - area.y() + row)) + (onScreen.x() - area.x());
        for (int column = 0; column < onScreen.width(); ++column)
            line[column] = ToQRgb(x11::ColourOfPixel(root, data + row * stride + column * bytes));
    }
    return image;
}

bool StretchFromScreen(QImage& target, int x, int y, int w, int h, int xSrc, int ySrc, int wSrc, int hSrc)
{
    if (w <= 0 || h <= 0 || wSrc <= 0 || hSrc <= 0)
        return false;
    const QRect drawn = QRect(x, y, w, h).intersected(target.rect());
    if (drawn.isEmpty())
        return true;
    // Destination column c shows source column (c - x) * wSrc / w.
    const auto sourceColumn = [&](int c) { return int(int64_t(c - x) * wSrc / w); };
    const auto sourceRow = [&](int r) { return int(int64_t(r - y) * hSrc / h); };
    const QRect needed(QPoint(xSrc + sourceColumn(drawn.left()), ySrc + sourceRow(drawn.top())),
        QPoint(xSrc + sourceColumn(drawn.right()), ySrc + sourceRow(drawn.bottom())));
    const QImage block = GrabScreenArea(needed);
    if (block.isNull())
        return false;
    for (int r = drawn.top(); r <= drawn.bottom(); ++r) {
        const auto* from = reinterpret_cast<const QRgb*>(block.constScanLine(ySrc + sourceRow(r) - needed.y()));
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(r));
        for (int c = drawn.left(); c <= drawn.right(); ++c)
            to[c] = from[xSrc + sourceColumn(c) - needed.x()];
    }
    return true;
}

} // namespace win32
