#include "ScreenChanges.h"

#include "XServer.h"

#include <xcb/damage.h>
#include <xcb/xinput.h>

namespace win32::x11 {

namespace {

bool Present(xcb_connection_t* connection, xcb_extension_t* extension)
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, extension);
    return data && data->present;
}

// The server must know the versions a client speaks before it takes their requests.
bool DamageSpoken(xcb_connection_t* connection)
{
    const auto version = Own(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    return version && version->major_version >= 1;
}

// Raw events reach every client that selects them, whatever holds a grab, from version 2.1 on.
bool RawEventsUngrabbed(xcb_connection_t* connection)
{
    const auto version = Own(
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 1), nullptr));
    return version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1));
}

bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t request)
{
    return !Own(xcb_request_check(connection, request));
}

} // namespace

struct ScreenChanges::Server {
    xcb_connection_t* connection;
    xcb_damage_damage_t damage;
};

ScreenChanges* ScreenChanges::Watch()
{
    static const std::unique_ptr<ScreenChanges> watch = []() -> std::unique_ptr<ScreenChanges> {
        const RootWindow& reader = Reader();
        xcb_connection_t* connection = reader.connection;
        if (!connection || connection == Root().connection || !Present(connection, &xcb_damage_id)
            || !Present(connection, &xcb_input_id) || !DamageSpoken(connection) || !RawEventsUngrabbed(connection))
            return nullptr;
        const xcb_damage_damage_t damage = xcb_generate_id(connection);
        if (!Succeeded(connection,
                       xcb_damage_create_checked(connection, damage, reader.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY)))
            return nullptr;
        struct {
            xcb_input_event_mask_t head;
            uint32_t bits;
        } motion{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_MOTION};
        if (!Succeeded(connection, xcb_input_xi_select_events_checked(connection, reader.window, 1, &motion.head))) {
            xcb_damage_destroy(connection, damage);
            xcb_flush(connection);
            return nullptr;
        }
        return std::unique_ptr<ScreenChanges>(new ScreenChanges(std::make_unique<Server>(Server{connection, damage})));
    }();
    return watch.get();
}

ScreenChanges::ScreenChanges(std::unique_ptr<Server> server)
    : mServer(std::move(server))
{
}

ScreenChanges::~ScreenChanges() = default;

bool ScreenChanges::Changed()
{
    // Only the two kinds selected come to this connection; any of them (or
    // an error) is a change. Reading what came is one call that does not wait.
    while (const auto event = Own(xcb_poll_for_event(mServer->connection)))
        mChanged = true;
    if (xcb_connection_has_error(mServer->connection))
        return true;
    return mChanged || ++mQuiet >= kQuietCalls;
}

void ScreenChanges::Rearm()
{
    mChanged = false;
    mQuiet = 0;
    xcb_damage_subtract(mServer->connection, mServer->damage, XCB_NONE, XCB_NONE);
}

} // namespace win32::x11
