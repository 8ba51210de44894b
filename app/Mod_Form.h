#pragma once
// Shared routines of the module Mod_Form.

#include <QString>
#include <cstdint>

// Plays the cue's WAV file from the program's "Sounds" folder; every caller
// passes SND_ASYNC, so it returns at once. A missing cue is not reported.
void PlayWave(const QString& cue, int32_t flags);
