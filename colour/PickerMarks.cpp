#include "PickerMarks.h"

#include "Mod_Color.h"
#include "PickerCanvas.h"
#include "win32/Gdi.h"

void ShowSystemDrawing(forms::DrawingSurface& surface) { surface.PSet(-100, -100); }

namespace {

// Which surface an inverted mark was last drawn on, and how many clears that
// surface had seen then.
struct DrawnMark {
    const forms::DrawingSurface* surface = nullptr;
    uint64_t clearCount = 0;

    void drawnOn(const forms::DrawingSurface& on)
    {
        surface = &on;
        clearCount = on.ClearCount();
    }
    bool stillOn(const forms::DrawingSurface& on) const { return surface == &on && clearCount == on.ClearCount(); }
};

DrawnMark gArrowsMark;
DrawnMark gMarkerMark;

void DrawSunkenEdge(forms::DrawingSurface& surface, win32::RECT edge)
{
    win32::DrawEdge(surface.hDC(), &edge, win32::BDR_SUNKENOUTER, win32::BF_RECT);
    ShowSystemDrawing(surface);
}

} // namespace

void DrawSliderArrows(int16_t y)
{
    forms::DrawingSurface& surface = Canvas().Surface();
    surface.SetDrawMode(forms::vbInvert);
    surface.SetDrawWidth(2);
    surface.Line(gSliderRect.Right + 2, y, gSliderRect.Right + 5, y);
    surface.Line(gSliderRect.Left - 2, y, gSliderRect.Left - 5, y);
    surface.SetDrawWidth(1);
    gArrowsMark.drawnOn(surface);
}

void EraseSliderArrows(int16_t y)
{
    if (gArrowsMark.stillOn(Canvas().Surface()))
        DrawSliderArrows(y);
}

// Three pixels below the slider's last row, one beyond it on the other sides.
void DrawSliderEdge()
{
    DrawSunkenEdge(Canvas().Surface(),
                   {gSliderRect.Left - 1, gSliderRect.Top - 1, gSliderRect.Right + 1, gSliderRect.Bottom + 3});
}

// One pixel beyond the field on the left and at the top, three beyond its
// last column and row.
void DrawSelFrameOn(forms::DrawingSurface& surface)
{
    DrawSunkenEdge(surface, {gPickerRect.Left - 1, gPickerRect.Top - 1, gPickerRect.Right + 3, gPickerRect.Bottom + 3});
}

void DrawPickerOn(forms::DrawingSurface& surface)
{
    surface.SetDrawMode(forms::vbInvert);
    surface.SetFillStyle(forms::vbFSTransparent);
    surface.SetDrawWidth(1);
    surface.SetDrawStyle(forms::vbSolid);
    surface.Circle(gPickerX, gPickerY, 5);
    gMarkerMark.drawnOn(surface);
}

void ErasePickerOn(forms::DrawingSurface& surface)
{
    if (gMarkerMark.stillOn(surface))
        DrawPickerOn(surface);
}
