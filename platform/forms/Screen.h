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

    // vbDefault gives each window its own pointer back.
    int MousePointer() const { return mMousePointer; }
    void SetMousePointer(int pointer);

private:
    int mMousePointer = vbDefault;
};

extern ScreenObject Screen;

} // namespace forms
