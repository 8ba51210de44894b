#pragma once
// The player of WAV cues on Qt Multimedia. It is built as a module of its own
// and loaded with the first cue, so the sound system's libraries (Qt
// Multimedia, PulseAudio and the codecs under them) are not loaded at start.

#include <QObject>
#include <QString>

namespace win32 {

class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Starts the file in place of any cue sounding.
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

// The module's one entry, the C function kCuePlayerEntry: a player whose
// cues are children of `owner`.
using CuePlayerEntry = CuePlayer* (*)(QObject* owner);
constexpr const char* kCuePlayerEntry = "TintovaneCuePlayer";

} // namespace win32
