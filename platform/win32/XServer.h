#pragma once
// The program's own connection to the X server (Qt's), and what the screen
// calls need to know about the root window. Internal to this library.

#include <QSize>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace win32::x11 {

struct RootWindow {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    // How a pixel of the root window's visual is stored in an image.
    int bitsPerPixel = 0;
    bool msbFirst = false;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
};

// On Qt's own connection, whose events Qt reads: for grabs, whose events
// come to the program. Null connection when the program does not run on X.
const RootWindow& Root();
// The same root on a connection of its own that only asks and gets answers:
// reading pixels there wakes nothing else in the program.
const RootWindow& Reader();

// A reply of the server's, which xcb hands over for the caller to free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> Own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// The root window's size now, which follows the screen's resolution (the
// connection's set-up tells only the size it had then). Empty when it
// cannot be read.
QSize CurrentSize(const RootWindow& root);

// The colour value (0x00BBGGRR) of one pixel of a ZPixmap image of the root.
int32_t ColourOfPixel(const RootWindow& root, const uint8_t* pixel);

} // namespace win32::x11
