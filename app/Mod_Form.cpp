/*
 * Plays a named sound cue as a WAV file from the program folder's Sounds subfolder.
 */
#include "app/Mod_Form.h"

#include "vb/App.h"
#include "winmm/Sound.h"

void PlayWave(const QString& cue, int32_t flags)
{
    win32::sndPlaySoundA(vb::ProgramFile(QStringLiteral("/Sounds/") + cue + QStringLiteral(".wav")),
                         static_cast<uint32_t>(flags));
}
