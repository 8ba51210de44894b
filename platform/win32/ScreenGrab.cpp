/*
 * Gives device contexts on the screen of the X display that Qt is connected to, and reads the root
 * window's pixels. GetDC and GetWindowDC record a ScreenContext with a window's area in root
 * coordinates in one process-wide list; IsScreenDC and ScreenArea look contexts up by pointer, and
 * ReleaseDC removes and destroys them. ReadScreen fetches pixels with a single GetImage request
 * when the server's pixel layout already matches RGB32, and through Qt's screen grab otherwise.
 * Window geometry, frame extents and window manager support are asked of the server with blocking
 * round trips on Qt's own connection.
 */
#include "ScreenGrab.h"

#include "XServer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace win32 {

namespace {

// xcb replies are allocated with malloc and must be released with free; ReplyPtr does that on
// every return path.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Null without an application object or when Qt's platform is not X11, so every public function
// checks it first.
xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Only the first screen of the setup is used.
const xcb_screen_t* RootScreen(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }

// The whole screen at its present resolution.
QRect RootRect() { return QRect(QPoint(0, 0), x11::CurrentSize(x11::Root())); }

// A context's own image stays empty: its pixels are read from the server.
struct Unbacked {
    QImage none;
};

// Unbacked comes first among the bases so that `none` is constructed before DeviceContext is
// handed a reference to it.
class ScreenContext : private Unbacked, public DeviceContext {
public:
    explicit ScreenContext(const QRect& area)
        : DeviceContext(none)
        , area(area)
    {
    }
    const QRect area;
};

// Owns every live context; an HDC is the context's raw pointer, which stays valid while the vector
// grows because the vector holds unique_ptrs.
std::vector<std::unique_ptr<ScreenContext>>& Contexts()
{
    static std::vector<std::unique_ptr<ScreenContext>> contexts;
    return contexts;
}

// Linear search by pointer; an HDC that no ScreenDC call returned gives null.
ScreenContext* Find(HDC hdc)
{
    for (const auto& context : Contexts()) {
        if (context.get() == hdc)
            return context.get();
    }
    return nullptr;
}

// The window's geometry in root coordinates; with `frame`, that of its
// top-level ancestor (the window manager's frame when there is one).
std::optional<QRect> WindowArea(xcb_connection_t* c, xcb_window_t window, bool frame)
{
    const xcb_window_t root = RootScreen(c)->root;
    if (frame) {
        for (;;) {
            // Each step is one round trip; for a client inside a frame that is a child of the
            // root, the client's parent is the frame, so `window` becomes the frame, and the
            // frame's parent is the root, which ends the walk.
            ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree)
                return std::nullopt;
            if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
                break;
            window = tree->parent;
        }
    }
    ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    ReplyPtr<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    // A frame's border is part of the window; a client's is not.
    const int border = frame ? geometry->border_width : 0;
    return QRect(origin->dst_x - border, origin->dst_y - border, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

HDC ScreenDC(XWindow hWnd, bool frame)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return nullptr;
    const xcb_screen_t* screen = RootScreen(c);
    // The root window gives the whole screen whatever `frame` says.
    std::optional<QRect> area = hWnd == screen->root ? RootRect() : WindowArea(c, xcb_window_t(hWnd), frame);
    if (!area)
        return nullptr;
    // Each call adds a new context, even for a window that already has one; it lives until
    // ReleaseDC.
    Contexts().push_back(std::make_unique<ScreenContext>(*area));
    return Contexts().back().get();
}

// The X pixmap format holds the colours as 0x??RRGGBB in 32-bit words of
// this machine's byte order: then the reply's bytes are an RGB32 image.
bool IsNativeRgb32(xcb_connection_t* c, const xcb_screen_t* screen)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // The server's byte order must match this machine's for the words to be read in place.
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    bool bits32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        bits32 |= f.data->depth == screen->root_depth && f.data->bits_per_pixel == 32;
    // Needs a 32-bit-per-pixel format at the root depth, and a depth of 24 or 32.
    if (!bits32 || (screen->root_depth != 24 && screen->root_depth != 32))
        return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id == screen->root_visual)
                return v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
        }
    }
    return false;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values; empty when it is missing.
std::vector<uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

std::optional<QMargins> ToldExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents)
{
    const std::vector<uint32_t> told = Values(c, window, extents, XCB_ATOM_CARDINAL);
    if (told.size() != 4)
        return std::nullopt;
    // left, right, top, bottom
    return QMargins(int(told[0]), int(told[2]), int(told[1]), int(told[3]));
}

bool WindowManagerAnswers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    // Requires the check property on the root and the request atom in _NET_SUPPORTED.
    if (Values(c, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty())
        return false;
    const std::vector<uint32_t> supported = Values(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

} // namespace

XWindow GetDesktopWindow()
{
    xcb_connection_t* c = Connection();
    return c ? RootScreen(c)->root : 0;
}

int GetSystemMetrics(int index)
{
    const QSize size = RootRect().size();
    // Any other index gives 0.
    return index == SM_CXSCREEN ? size.width() : index == SM_CYSCREEN ? size.height() : 0;
}

HDC GetDC(XWindow hWnd) { return ScreenDC(hWnd, false); }

HDC GetWindowDC(XWindow hWnd) { return ScreenDC(hWnd, true); }

int ReleaseDC(XWindow /*hWnd*/, HDC hdc)
{
    auto& contexts = Contexts();
    // An unknown hdc returns 0 and leaves the list unchanged; hWnd is not used.
    const auto found = std::find_if(contexts.begin(), contexts.end(), [hdc](const auto& c) { return c.get() == hdc; });
    if (found == contexts.end())
        return 0;
    contexts.erase(found);
    return 1;
}

BOOL GetWindowRect(XWindow hWnd, RECT* rect)
{
    xcb_connection_t* c = Connection();
    // With frame true, the rectangle includes the window manager's frame.
    const std::optional<QRect> area = c && rect ? WindowArea(c, xcb_window_t(hWnd), true) : std::nullopt;
    if (!area)
        return 0;
    *rect = {area->left(), area->top(), area->right() + 1, area->bottom() + 1};
    return 1;
}

QMargins FrameExtents(XWindow hWnd)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return {};
    const auto window = xcb_window_t(hWnd);
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    if (const std::optional<QMargins> told = ToldExtents(c, window, extents))
        return *told;
    const xcb_window_t root = RootScreen(c)->root;
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!WindowManagerAnswers(c, root, request))
        return {};
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // Sent to the root with the substructure masks, so it reaches the window manager; the data
    // fields stay zero.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Flushed so that the request leaves before polling starts.
    xcb_flush(c);
    // The answer is a property the window manager sets; Qt reads the events.
    // Polled finely: it comes within a round trip or two, on the way to
    // the first window.
    for (int tries = 0; tries < 500; ++tries) {
        if (const std::optional<QMargins> told = ToldExtents(c, window, extents))
            return *told;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

bool IsScreenDC(HDC hdc) { return Find(hdc) != nullptr; }

QRect ScreenArea(HDC hdc)
{
    const ScreenContext* context = Find(hdc);
    return context ? context->area : QRect();
}

QImage ReadScreen(const QRect& area)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return {};
    const xcb_screen_t* screen = RootScreen(c);
    // Only the part on the root is read; nothing on the root gives a null image.
    const QRect part = area.intersected(RootRect());
    if (part.isEmpty())
        return {};
    if (!IsNativeRgb32(c, screen)) {
        // Other visuals: Qt converts them.
        return qGuiApp->primaryScreen()
            ->grabWindow(0, part.x(), part.y(), part.width(), part.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The plane mask ~0 asks for all planes; `part` lies within the root, so the 16-bit casts
    // hold.
    auto* reply = xcb_get_image_reply(c,
                                      xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(part.x()),
                                                    int16_t(part.y()), uint16_t(part.width()), uint16_t(part.height()),
                                                    ~0u),
                                      nullptr);
    if (!reply)
        return {};
    uchar* bits = xcb_get_image_data(reply);
    // Widened before multiplying: 1920 by 1080 gives 2,073,600 words, or 8,294,400 bytes.
    const qsizetype words = qsizetype(part.width()) * part.height();
    // A reply shorter than the image is freed and gives a null image.
    if (xcb_get_image_data_length(reply) < words * 4) {
        std::free(reply);
        return {};
    }
    // The padding byte is undefined; RGB32 wants it opaque.
    auto* pixels = reinterpret_cast<uint32_t*>(bits);
    for (qsizetype i = 0; i < words; ++i)
        pixels[i] |= 0xFF000000u;
    // The image keeps the reply's buffer and frees it with itself.
    return QImage(
        bits, part.width(), part.height(), part.width() * 4, QImage::Format_RGB32, [](void* r) { std::free(r); },
        reply);
}

} // namespace win32
