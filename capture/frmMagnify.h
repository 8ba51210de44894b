#pragma once
// The magnifier: a small borderless window beside the mouse pointer showing
// the screen pixels around it enlarged, the pointer's own pixel framed, and
// the pointer's screen coordinates.

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/FormInstance.h"

class frmMagnify : public forms::Form {
    Q_OBJECT

public:
    // The one magnifier, created on first reference (loaded on first Show)
    // and made anew after each unload.
    static forms::FormInstance<frmMagnify>& Instance();
    static frmMagnify& Get();

    forms::TimerControl* tmrUpdate;
    forms::ShapeControl* Shape1;
    forms::Label* lblCoord;

    // One tick: follow the pointer and show what lies under it.
    void tmrUpdate_Timer();

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    frmMagnify();
    // Where the form goes for the pointer at (x, y) on a screen SW x SH pixels.
    void PlaceBeside(int32_t x, int32_t y, int32_t SW, int32_t SH);
};
