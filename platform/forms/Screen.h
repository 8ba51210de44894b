#pragma once
// The screen object: its size in twips and the mouse pointer shown over the
// whole program.

namespace forms {

enum MousePointerConstants : int { vbDefault = 0, vbCrosshair = 2, vbHourglass = 11 };

class ScreenObject {
public:
    double Width() const;
    double Height() const;
    double TwipsPerPixelX() const;
    double TwipsPerPixelY() const;

    // vbDefault gives each window its own pointer back. The pointer shows
    // over the program's windows; while none is shown it takes effect at the
    // event loop's next turn, so one set and put back before then costs nothing.
    int MousePointer() const { return mMousePointer; }
    void SetMousePointer(int pointer);

private:
    void applyMousePointer();

    int mMousePointer = vbDefault;
    int mAppliedPointer = vbDefault;
    bool mApplyPending = false;
};

extern ScreenObject Screen;

} // namespace forms
