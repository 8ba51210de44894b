#pragma once
// What the picker's painters draw on: the main window, which lives in a
// library above this one and registers itself here when it is built.

#include "forms/DrawingSurface.h"

class PickerCanvas {
public:
    virtual forms::DrawingSurface& Surface() = 0;
    // The sunken frame around the field, made to show (DrawSelFrameOn).
    virtual void DrawSelFrame() = 0;

protected:
    ~PickerCanvas() = default;
};

// The canvas the painters use from now on; null takes it away.
void SetPickerCanvas(PickerCanvas* canvas);
// The registered canvas; one must be registered before any painter runs.
PickerCanvas& Canvas();
