/*
 * Gives HWNDs a mouse capture over X. SetCapture grabs the pointer on the root window and records
 * the window in one process-wide CaptureRouter, which turns the grabbed button events back into Qt
 * mouse events for that window; ReleaseCapture clears the window and ungrabs. The router is
 * installed as a native event filter on first use and stays installed; only the window it names
 * changes. GetCursorPos and IsWindowOnTopAt ask the X server directly for the pointer position and
 * the window stacking.
 */
#include "Cursor.h"

#include "XServer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace win32 {

namespace {

using x11::Owned;

// Glyphs of the X cursor font.
constexpr uint16_t XC_crosshair = 34;
constexpr uint16_t XC_left_ptr = 68;

// Builds a cursor from the X cursor font, with the next glyph as its mask, black on white; the
// font is closed once the cursor is made.
xcb_cursor_t FontCursor(xcb_connection_t* connection, uint16_t glyph)
{
    const xcb_font_t font = xcb_generate_id(connection);
    xcb_open_font(connection, font, 6, "cursor");
    const xcb_cursor_t cursor = xcb_generate_id(connection);
    xcb_create_glyph_cursor(connection, cursor, font, font, glyph, glyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
    xcb_close_font(connection, font);
    return cursor;
}

xcb_cursor_t CursorFor(const x11::RootWindow& root, const QWidget& window)
{
    // Made once, on the connection of the first call, and reused for every later capture.
    static const xcb_cursor_t cross = FontCursor(root.connection, XC_crosshair);
    static const xcb_cursor_t arrow = FontCursor(root.connection, XC_left_ptr);
    return window.cursor().shape() == Qt::CrossCursor ? cross : arrow;
}

Qt::MouseButton ButtonOf(uint8_t detail)
{
    switch (detail) {
    case 1: return Qt::LeftButton;
    case 2: return Qt::MiddleButton;
    case 3: return Qt::RightButton;
    default: return Qt::NoButton; // the wheel
    }
}

Qt::KeyboardModifiers ModifiersOf(uint16_t state)
{
    Qt::KeyboardModifiers modifiers;
    if (state & XCB_MOD_MASK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (state & XCB_MOD_MASK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (state & XCB_MOD_MASK_1)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButtons HeldBefore(uint16_t state)
{
    Qt::MouseButtons held;
    if (state & XCB_BUTTON_MASK_1)
        held |= Qt::LeftButton;
    if (state & XCB_BUTTON_MASK_2)
        held |= Qt::MiddleButton;
    if (state & XCB_BUTTON_MASK_3)
        held |= Qt::RightButton;
    return held;
}

// Hands the grabbed presses and releases, which X reports on the root
// window, to the capturing window. Delivered from the event loop, never from
// inside the filter, so a handler may release the capture or open a box.
class CaptureRouter : public QAbstractNativeEventFilter {
public:
    QPointer<QWidget> window;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override
    {
        if (!window || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        const uint8_t kind = event->response_type & 0x7F;
        if (kind != XCB_BUTTON_PRESS && kind != XCB_BUTTON_RELEASE)
            return false;
        const auto* button = reinterpret_cast<const xcb_button_press_event_t*>(event);
        // Only events that the grab reports on the root are routed; those on the program's own
        // windows pass on to Qt.
        if (button->event != x11::Root().window)
            return false;
        const Qt::MouseButton which = ButtonOf(button->detail);
        // Wheel and other buttons are swallowed, so they reach no window during a capture.
        if (which == Qt::NoButton)
            return true;
        const bool press = kind == XCB_BUTTON_PRESS;
        const QPointF global(button->root_x, button->root_y);
        // The X state holds the buttons as they were before this event: a left press with nothing
        // held gives held = Left, and a left release gives no buttons.
        const Qt::MouseButtons held = press ? HeldBefore(button->state) | which : HeldBefore(button->state) & ~which;
        const Qt::KeyboardModifiers modifiers = ModifiersOf(button->state);
        QPointer<QWidget> to = window;
        QMetaObject::invokeMethod(
            to,
            [to, press, global, which, held, modifiers] {
                // The window may have been destroyed before the queued call runs.
                if (!to)
                    return;
                QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                                  to->mapFromGlobal(global), global, which, held, modifiers);
                QCoreApplication::sendEvent(to, &mouse);
            },
            Qt::QueuedConnection);
        return true;
    }
};

CaptureRouter& Router()
{
    static CaptureRouter* router = [] {
        auto* made = new CaptureRouter; // lives as long as the program
        QCoreApplication::instance()->installNativeEventFilter(made);
        return made;
    }();
    return *router;
}

bool GrabRoot(const x11::RootWindow& root, xcb_cursor_t cursor)
{
    constexpr uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
    // With owner_events 0, every press and release is reported on the root window, which the
    // router filters on.
    const auto cookie = xcb_grab_pointer(root.connection, 0, root.window, events, XCB_GRAB_MODE_ASYNC,
                                         XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor, XCB_CURRENT_TIME);
    const Owned<xcb_grab_pointer_reply_t> reply(xcb_grab_pointer_reply(root.connection, cookie, nullptr), &std::free);
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

// The window's ancestor that is a child of the root: its frame under a window manager.
xcb_window_t TopLevelOf(const x11::RootWindow& root, xcb_window_t window)
{
    // Walks up one parent per query_tree round trip; a failed query, or reaching window 0, gives
    // 0.
    while (window) {
        const Owned<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(root.connection, xcb_query_tree(root.connection, window), nullptr), &std::free);
        if (!tree)
            return 0;
        if (tree->parent == root.window)
            return window;
        window = tree->parent;
    }
    return 0;
}

} // namespace

BOOL GetCursorPos(POINT* point)
{
    const x11::RootWindow& root = x11::Reader();
    if (!root.connection || !point)
        return 0;
    const Owned<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(root.connection, xcb_query_pointer(root.connection, root.window), nullptr), &std::free);
    if (!reply)
        return 0;
    point->x = reply->root_x;
    point->y = reply->root_y;
    return 1;
}

BOOL SetCapture(HWND window)
{
    const x11::RootWindow& root = x11::Root();
    if (!root.connection || !window)
        return 0;
    const xcb_cursor_t cursor = CursorFor(root, *window);
    // Another client may hold the pointer for a moment: up to 50 tries, 20 ms apart, wait about a
    // second before giving up.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (GrabRoot(root, cursor)) {
            // The router is armed only once the grab holds, so a failed capture routes nothing.
            Router().window = window;
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

BOOL ReleaseCapture()
{
    const x11::RootWindow& root = x11::Root();
    if (!root.connection || !Router().window)
        return 0;
    // The router is cleared before the ungrab, and the flush sends the ungrab now rather than with
    // the next request.
    Router().window = nullptr;
    xcb_ungrab_pointer(root.connection, XCB_CURRENT_TIME);
    xcb_flush(root.connection);
    return 1;
}

HWND GetCapture() { return x11::Root().connection ? Router().window.data() : nullptr; }

bool IsWindowOnTopAt(HWND window, POINT point)
{
    const x11::RootWindow& root = x11::Root();
    if (!root.connection || !window || !window->isVisible())
        return false;
    const QPointF global(point.x, point.y);
    // A point outside the window's own rectangle is rejected before the server is asked.
    if (!window->rect().contains(window->mapFromGlobal(global).toPoint()))
        return false;
    const Owned<xcb_translate_coordinates_reply_t> under(
        xcb_translate_coordinates_reply(
            root.connection,
            xcb_translate_coordinates(root.connection, root.window, root.window, int16_t(point.x), int16_t(point.y)),
            nullptr),
        &std::free);
    // The root's child under the point is the topmost top-level window there. It must be this
    // window's top-level ancestor, which is its frame under a window manager.
    return under && under->child && under->child == TopLevelOf(root, xcb_window_t(window->winId()));
}

} // namespace win32
