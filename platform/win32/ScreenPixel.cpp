#include "ScreenPixel.h"

#include "Colours.h"
#include "ScreenChanges.h"
#include "Types.h"
#include "XServer.h"

#include <optional>
#include <utility>

namespace win32 {

namespace {

using ImageReply = x11::Owned<xcb_get_image_reply_t>;

// The request for the root's pixels in `area`, which lies on the screen.
xcb_get_image_cookie_t AskRoot(const x11::RootWindow& root, const QRect& area)
{
    return xcb_get_image(root.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root.window, int16_t(area.x()), int16_t(area.y()),
                         uint16_t(area.width()), uint16_t(area.height()), ~0u);
}

ImageReply Answer(const x11::RootWindow& root, xcb_get_image_cookie_t cookie)
{
    return x11::Own(xcb_get_image_reply(root.connection, cookie, nullptr));
}

// One request, one round trip: the root's pixels in `area`, which lies on the screen.
ImageReply ReadRoot(const x11::RootWindow& root, const QRect& area) { return Answer(root, AskRoot(root, area)); }

// Whether (x, y) may lie on the screen. The server itself refuses a pixel
// beyond the screen's right or bottom edge, wherever the resolution has put
// them, and its refusal reads as no pixel.
bool MayBeOnScreen(const x11::RootWindow& root, int x, int y)
{
    return root.connection && x >= 0 && y >= 0 && x <= 0x7FFF && y <= 0x7FFF && root.bitsPerPixel >= 8;
}

int32_t PixelOf(const x11::RootWindow& root, const ImageReply& reply)
{
    if (!reply || xcb_get_image_data_length(reply.get()) < root.bitsPerPixel / 8)
        return CLR_INVALID;
    return x11::ColourOfPixel(root, xcb_get_image_data(reply.get()));
}

// The pointer's position and the pixel where the pointer was before, asked for
// together; the pixel only when that place is on the screen.
struct CursorExchange {
    xcb_query_pointer_cookie_t pointer{};
    std::optional<xcb_get_image_cookie_t> pixel;
    POINT guess{};
};

CursorExchange AskAtCursor(const x11::RootWindow& root, POINT guess)
{
    CursorExchange exchange{xcb_query_pointer(root.connection, root.window), std::nullopt, guess};
    if (MayBeOnScreen(root, guess.x, guess.y))
        exchange.pixel = AskRoot(root, QRect(guess.x, guess.y, 1, 1));
    xcb_flush(root.connection);
    return exchange;
}

// The pointer's place from `exchange`, and the pixel there: the one asked for
// with it when the pointer is still at the guess, else read anew. Nothing
// without the pointer's answer.
std::optional<int32_t> Answered(const x11::RootWindow& root, const CursorExchange& exchange, POINT& at)
{
    const auto pointer = x11::Own(xcb_query_pointer_reply(root.connection, exchange.pointer, nullptr));
    const ImageReply early = exchange.pixel ? Answer(root, *exchange.pixel) : x11::Own<xcb_get_image_reply_t>(nullptr);
    if (!pointer)
        return std::nullopt;
    at = {pointer->root_x, pointer->root_y};
    if (exchange.pixel && at.x == exchange.guess.x && at.y == exchange.guess.y)
        return PixelOf(root, early);
    return GetScreenPixel(at.x, at.y);
}

CursorExchange AskAnew(const x11::RootWindow& root, x11::ScreenChanges* changes, POINT guess)
{
    if (changes)
        changes->Rearm();
    return AskAtCursor(root, guess);
}

// Each call takes the answers to the exchange the call before it asked for,
// the X server having answered in between, and asks anew only when the
// screen or the pointer may have changed since that exchange (always, where
// the server reports no changes): a pointer at rest over a still screen
// costs no exchange, a moving one no wait for the pointer.
int32_t ReadAtCursor(const x11::RootWindow& root, x11::ScreenChanges* changes, POINT& at)
{
    struct Reading {
        POINT at;
        int32_t pixel;
    };
    static std::optional<CursorExchange> asked;
    static std::optional<Reading> last;
    const bool changed = !changes || changes->Changed();
    if (!asked && !last) // the first call, or the one after a failed answer, waits for its own
        asked = AskAnew(root, changes, {-1, -1});
    if (asked) {
        const std::optional<int32_t> pixel = Answered(root, *std::exchange(asked, std::nullopt), at);
        if (!pixel) {
            last.reset();
            return CLR_INVALID;
        }
        last = Reading{at, *pixel};
    }
    if (changed)
        asked = AskAnew(root, changes, last->at);
    at = last->at;
    return last->pixel;
}

} // namespace

int32_t GetScreenPixel(int x, int y)
{
    const x11::RootWindow& root = x11::Reader();
    if (!MayBeOnScreen(root, x, y))
        return CLR_INVALID;
    return PixelOf(root, ReadRoot(root, QRect(x, y, 1, 1)));
}

int32_t GetScreenPixelAtCursor(POINT* at)
{
    const x11::RootWindow& root = x11::Reader();
    if (!root.connection || !at)
        return CLR_INVALID;
    return ReadAtCursor(root, x11::ScreenChanges::Watch(), *at);
}

QImage GrabScreenArea(const QRect& area)
{
    const x11::RootWindow& root = x11::Reader();
    if (!root.connection || root.bitsPerPixel < 8 || area.isEmpty())
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect onScreen = area.intersected(QRect(QPoint(0, 0), x11::CurrentSize(root)));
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
