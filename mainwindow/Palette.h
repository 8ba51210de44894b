#pragma once
// The palette routines of the module Mod_Color: they paint the palette boxes
// on the main window and keep the two colour files of the program folder,
// "usercolors.cps" (element 0 of gUserColors, then boxes 1 to 224, one value
// a line) and "lastcolor.cps" (the New Color at exit).

#include "win32/Types.h"

#include <QString>

#include <cstdint>

// The safe palette: 216 web-safe colours, red slowest, then eight black boxes.
void DrawSafeColors();
// A solid 15 x 15 square of (R, G, B) at the box's top-left corner.
void DrawSwatch(win32::RECT& box, int16_t R, int16_t G, int16_t B);
// Reads the custom palette from its file and paints it; a missing or short
// file leaves the rest as the last value read, or 0.
void LoadUserColors();
// Replaces the file whole with gUserColors(0 To 224). On failure the old file
// stays, and "BOING" and a box say so (ReportUnsavedColours).
void SaveUserColors();
// "BOING", then an error box: the colour file at `path`, holding `what`, was
// not replaced, for `reason`.
void ReportUnsavedColours(const QString& what, const QString& path, const QString& reason);
// The Old Color swatch takes the colour kept in "lastcolor.cps".
void LoadLastColor();
