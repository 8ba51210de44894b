#pragma once
// What the X server tells the reader's connection of changes that can alter
// the pixel under the pointer: drawing anywhere on the screen (a Damage
// object on the root window, reported once until it is taken back) and the
// pointer's moves by any device (XInput 2 raw motion, sent whatever holds a
// grab). A pointer at rest over a still screen then needs no exchange with
// the server. Internal to this library.

#include <memory>

namespace win32::x11 {

class ScreenChanges {
public:
    // Null where the reader is Qt's own connection, whose events Qt reads, or
    // where the server lacks Damage or XInput 2.1.
    static ScreenChanges* Watch();

    // Whether the screen or the pointer may have changed since the last
    // Rearm. A warp moves the pointer without any device's motion, so after
    // kQuietCalls calls that saw nothing this says so all the same.
    bool Changed();
    // Takes back the drawing reported so far; called before a new reading,
    // so that what is drawn after it is reported again.
    void Rearm();

    static constexpr int kQuietCalls = 10;

    ~ScreenChanges();

private:
    struct Server;
    explicit ScreenChanges(std::unique_ptr<Server> server);

    std::unique_ptr<Server> mServer;
    bool mChanged = true;
    int mQuiet = 0;
};

} // namespace win32::x11
