/*
 * Describes the first screen's root window of an X connection. It records the window id, bits per
 * pixel, byte order and the visual's channel masks, taken from the connection's set-up. Root uses
 * Qt's connection; Reader opens a second one once and falls back to Root if that fails.
 * CurrentSize asks the server for the root's present geometry. ColourOfPixel turns an image
 * pixel's raw bytes into a 0x00BBGGRR value using that layout.
 */
#include "XServer.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <bit>

namespace win32::x11 {

namespace {

const xcb_visualtype_t* FindVisual(const xcb_screen_t* screen)
{
    // Searches every depth for the visual type whose id is the root visual's.
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

int BitsPerPixel(const xcb_setup_t* setup, uint8_t depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    }
    // With no format for the depth, ColourOfPixel reads zero bytes and yields 0.
    return 0;
}

RootWindow Describe(xcb_connection_t* connection)
{
    RootWindow root;
    if (!connection)
        return root;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Only the first screen is described.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    const xcb_visualtype_t* visual = FindVisual(screen);
    // Without the visual, the result keeps its null connection, which callers treat as not on X.
    if (!visual)
        return root;
    root.connection = connection;
    root.window = screen->root;
    root.bitsPerPixel = BitsPerPixel(setup, screen->root_depth);
    root.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    root.redMask = visual->red_mask;
    root.greenMask = visual->green_mask;
    root.blueMask = visual->blue_mask;
    return root;
}

// A channel of the visual scaled to 0..255.
uint32_t Channel(uint32_t pixel, uint32_t mask)
{
    if (!mask)
        return 0;
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const uint32_t top = mask >> std::countr_zero(mask);
    // Channels of 8 bits pass unchanged. A 5-bit mask 0xF800 shifts by 11 with top 31: a value of
    // 31 gives (7905 + 15) / 31 = 255, and 16 gives 4095 / 31 = 132.
    return top == 255 ? value : (value * 255 + top / 2) / top;
}

} // namespace

const RootWindow& Root()
{
    // Worked out once per process. Without an application object or off X it stays null.
    static const RootWindow root = [] {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return Describe(x11 ? x11->connection() : nullptr);
    }();
    return root;
}

const RootWindow& Reader()
{
    static const RootWindow reader = [] {
        if (!Root().connection)
            return RootWindow();
        // A null display name makes xcb use the DISPLAY environment variable.
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr); // kept for the program's life
        if (xcb_connection_has_error(connection)) {
            // xcb returns a connection object even on failure, and it must still be disconnected.
            xcb_disconnect(connection);
            return RootWindow();
        }
        return Describe(connection);
    }();
    return reader.connection ? reader : Root();
}

QSize CurrentSize(const RootWindow& root)
{
    if (!root.connection)
        return {};
    const auto geometry = Own(
        xcb_get_geometry_reply(root.connection, xcb_get_geometry(root.connection, root.window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

int32_t ColourOfPixel(const RootWindow& root, const uint8_t* pixel)
{
    const int bytes = root.bitsPerPixel / 8;
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        // With msbFirst the first byte is the most significant. Little-endian bytes 10 20 30 00
        // read as 0x00302010.
        const int shift = root.msbFirst ? 8 * (bytes - 1 - i) : 8 * i;
        value |= uint32_t(pixel[i]) << shift;
    }
    // Red goes to the low byte. With masks 0xFF0000, 0xFF00 and 0xFF, the value 0x00302010 gives
    // 0x00102030.
    return static_cast<int32_t>(Channel(value, root.redMask) | Channel(value, root.greenMask) << 8
                                | Channel(value, root.blueMask) << 16);
}

} // namespace win32::x11
