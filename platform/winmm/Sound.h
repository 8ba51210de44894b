#pragma once
// sndPlaySoundA: asynchronous cues from WAV files, played by the cue player
// module (CuePlayer.h) loaded with the first of them. Cues play while the
// application object lives: its destruction stops them and ends the sound
// system, so nothing of it is left to the process's exit.

#include <QList>
#include <QString>
#include <cstdint>

namespace win32 {

constexpr uint32_t SND_ASYNC = 0x0001;

// Starts playing the WAV file and returns at once; a cue started while
// another sounds takes its place. A missing or unplayable file plays nothing,
// silences the cue sounding and is not reported. Returns 1 when the file was taken for playing.
int32_t sndPlaySoundA(const QString& soundName, uint32_t flags);

// Every call made, in order, for anyone who needs to know what sounded when.
struct SoundRequest {
    QString soundName;
    uint32_t flags;
    bool playable;
};
const QList<SoundRequest>& SoundRequests();
void ClearSoundRequests();

// True while a cue is sounding.
bool SoundPlaying();

// True when the file is a RIFF WAVE file with PCM samples the player reads
// (8 or 16 bits, one or two channels); other files never reach it.
bool IsPlayableWav(const QString& path);

} // namespace win32
