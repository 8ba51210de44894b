/*
 * Runs pending Qt events on demand. On X11 it polls the server until no top-level widget that Qt
 * regards as hidden is still viewable, whether directly or through a window-manager frame. Replies
 * from xcb are freed through ReplyPtr. Without an X11 connection the wait is only the short settle
 * delay.
 */
#include "DoEvents.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace forms {

namespace {

constexpr int WaitLimitMs = 2000;
// Long enough for other programs to repaint what the window uncovered.
constexpr int SettleMs = 80;

struct FreeReply {
    // xcb hands its replies out as malloc'd blocks, so they are released with free.
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool Viewable(xcb_connection_t* c, xcb_window_t window)
{
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window or any of its ancestors below the root (a frame) is viewable.
bool Shown(xcb_connection_t* c, xcb_window_t window)
{
    for (;;) {
        if (Viewable(c, window))
            return true;
        ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        // Reaching a child of the root, or a failed query, ends the climb.
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return false;
        window = tree->parent;
    }
}

bool AnyHiddenWindowShown(xcb_connection_t* c)
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // Widgets without a native window have nothing on the server to check; widgets Qt shows
        // are meant to be there.
        if (!widget->isVisible() && widget->internalWinId() && Shown(c, xcb_window_t(widget->internalWinId())))
            return true;
    }
    return false;
}

} // namespace

void DoEvents()
{
    // Posted events are delivered first, so that work they queue is also handled by processEvents.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitUntilHiddenWindowsGone()
{
    if (xcb_connection_t* c = Connection()) {
        const QDeadlineTimer limit(WaitLimitMs);
        // Sends the queued unmap requests before the server is asked about map state.
        xcb_flush(c);
        while (AnyHiddenWindowShown(c) && !limit.hasExpired()) {
            DoEvents();
            // Keeps the poll from spinning the CPU during the up to two seconds allowed.
            QThread::msleep(2);
        }
    }
    // Runs even with no X connection; events keep being handled during the 80 ms.
    QEventLoop settle;
    QTimer::singleShot(SettleMs, &settle, &QEventLoop::quit);
    settle.exec();
}

} // namespace forms
