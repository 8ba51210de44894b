#pragma once
// The player of WAV cues on libcanberra. It is built as a module of its own
// and loaded with the first cue, so the sound system's libraries (libcanberra,
// PulseAudio and the codecs under them) are not loaded at start.

#include <QString>

namespace win32 {

// Whoever makes the player deletes it, and everything of the sound system
// that it started ends with it: its connection and the thread that serves it.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Stops any cue sounding and starts the file, on a thread of the player's
    // own: both return at once. A file the sound system cannot play, or no
    // sound server, plays nothing.
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    // True while the sound server plays a cue; may wait while one is started.
    virtual bool Playing() const = 0;
};

// The module's one entry, the C function kCuePlayerEntry: a new player.
using CuePlayerEntry = CuePlayer* (*)();
constexpr const char* kCuePlayerEntry = "TintovaneCuePlayer";

} // namespace win32
