/*
 * Keeps one registered canvas pointer; Canvas() asserts in debug builds that it is set, then
 * dereferences it.
 */
#include "PickerCanvas.h"

#include <QtGlobal>

namespace {
PickerCanvas* gCanvas = nullptr;
}

void SetPickerCanvas(PickerCanvas* canvas) { gCanvas = canvas; }

PickerCanvas& Canvas()
{
    Q_ASSERT_X(gCanvas, "Canvas", "no picker canvas registered");
    return *gCanvas;
}
