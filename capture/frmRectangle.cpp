/*
 * A full-screen overlay shows a frozen screen picture in Picture1, on which a drag draws a dotted
 * rectangle from four lines. The release crops that rectangle into picRectangle, saves it and
 * hands it to the CaptureTarget, then unloads the overlay. Control runs ShowPicture, then
 * MouseDown, MouseMove and MouseUp through the shared start point mStartX, mStartY and mDragging,
 * then CropIntoViewer, then Form_Unload, which releases the keyboard and shows the target's
 * window. The target comes from SetTarget.
 */
#include "capture/frmRectangle.h"

#include "capture/Mod_Capture.h"

#include "forms/DoEvents.h"
#include "forms/Screen.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Numbers.h"
#include "win32/Colours.h"

#include <QDeadlineTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The overlay takes the keyboard once shown, waiting at most this long.
constexpr int ExposeLimitMs = 1000;

} // namespace

forms::FormInstance<frmRectangle>& frmRectangle::Instance()
{
    static forms::FormInstance<frmRectangle> instance([] { return new frmRectangle; });
    return instance;
}

frmRectangle& frmRectangle::Get() { return Instance().Get(); }

frmRectangle::frmRectangle()
{
    SetBorderStyle(forms::vbFormBorderNone);
    SetScaleMode(forms::vbPixels);
    SetMousePointer(forms::vbCrosshair);
    Picture1 = new forms::PictureBox(this);
    Picture1->SetScaleMode(forms::vbPixels);
    // The four dotted lines start hidden; MouseDown shows them.
    for (forms::LineControl*& line : Line) {
        line = new forms::LineControl(Picture1);
        line->SetBorderStyle(forms::vbBSDot);
        line->SetVisible(false);
    }
    picRectangle = new forms::PictureBox(this);
    picRectangle->SetBorderStyle(forms::vbBSNone);
    picRectangle->SetScaleMode(forms::vbPixels);
    picRectangle->SetBackColor(win32::SystemColour(win32::COLOR_WINDOW));
    picRectangle->SetVisible(false);
    Picture1->MouseDown = [this](int Button, int Shift, float X, float Y) { Picture1_MouseDown(Button, Shift, X, Y); };
    Picture1->MouseMove = [this](int Button, int Shift, float X, float Y) { Picture1_MouseMove(Button, Shift, X, Y); };
    Picture1->MouseUp = [this](int Button, int Shift, float X, float Y) { Picture1_MouseUp(Button, Shift, X, Y); };
}

void frmRectangle::ShowPicture(const QImage& picture)
{
    Load();
    forms::DoEvents();
    Picture1->SetPicture(picture);
    Show();
    // Shown, the overlay is the active window, though no window manager
    // gives it the keyboard: it takes it once the server shows it. No key
    // does anything there.
    const QDeadlineTimer limit(ExposeLimitMs);
    // Events keep running while waiting; after ExposeLimitMs the keyboard is grabbed even if the
    // window is still not exposed.
    while (!windowHandle()->isExposed() && !limit.hasExpired())
        forms::DoEvents();
    grabKeyboard();
    // Each new picture starts with no drag.
    mDragging = 0;
}

void frmRectangle::Form_Load()
{
    Move(-2, -2, forms::Screen.Width() + 2, forms::Screen.Height() + 2);
    // Picture1's border lies outside the overlay, so its client area is the
    // screen, pixel for pixel.
    const int border = Picture1->frameWidth();
    // With a border of 2, Picture1 sits at (-2, -2) and is 4 larger than the overlay, so its
    // client area starts at the overlay's (0, 0).
    Picture1->Move(-border, -border, ScaleWidth() + 2 * border, ScaleHeight() + 2 * border);
}

void frmRectangle::Form_Unload(int&)
{
    // Released on every unload, so the grab taken in ShowPicture never outlasts the overlay.
    releaseKeyboard();
    if (mTarget)
        mTarget->ShowWindow();
}

void frmRectangle::SetLine(int index, float x1, float y1, float x2, float y2)
{
    forms::LineControl* line = Line[index];
    line->SetX1(x1);
    line->SetY1(y1);
    line->SetX2(x2);
    line->SetY2(y2);
}

void frmRectangle::Picture1_MouseDown(int Button, int, float X, float Y)
{
    // Only the left button starts a drag; with any other the lines still show and the release
    // still crops, but they never follow the pointer.
    mDragging = Button == forms::vbLeftButton ? -1 : 0;
    for (int i = 0; i < 4; ++i)
        SetLine(i, X, Y, X, Y);
    for (forms::LineControl* line : Line)
        line->SetVisible(true);
    mStartX = vb::CInt(X);
    mStartY = vb::CInt(Y);
}

void frmRectangle::Picture1_MouseMove(int, int, float X, float Y)
{
    if (!mDragging)
        return;
    const float sx = mStartX, sy = mStartY;
    // The start corner stays put: Line[0] is the top edge, Line[1] the left edge, Line[2] and
    // Line[3] the edges through the pointer.
    SetLine(0, sx, sy, X, sy);
    SetLine(1, sx, sy, sx, Y);
    SetLine(2, X, sy, X, Y);
    SetLine(3, sx, Y, X, Y);
}

void frmRectangle::Picture1_MouseUp(int, int, float, float) { CropIntoViewer(); }

void frmRectangle::CropIntoViewer()
{
    // Each trap call runs one step, and a failing step does not stop the ones after it; the save's
    // result below decides how the viewer gets the crop.
    vb::ResumeNext trap;
    int32_t L = 0, R = 0, T = 0, B = 0;
    trap([&] {
        const int32_t xs[] = {vb::CLng(Line[0]->X1()), vb::CLng(Line[0]->X2()), vb::CLng(Line[1]->X1()),
                              vb::CLng(Line[1]->X2())};
        const int32_t ys[] = {vb::CLng(Line[0]->Y1()), vb::CLng(Line[0]->Y2()), vb::CLng(Line[1]->Y1()),
                              vb::CLng(Line[1]->Y2())};
        L = *std::min_element(std::begin(xs), std::end(xs));
        R = *std::max_element(std::begin(xs), std::end(xs));
        T = *std::min_element(std::begin(ys), std::end(ys));
        B = *std::max_element(std::begin(ys), std::end(ys));
    });
    // A click without a drag crops 1 x 1 rather than nothing.
    if (R == L)
        R = L + 1;
    if (B == T)
        B = T + 1;
    trap([&] {
        // The previous crop and its drawing go before the new one is painted.
        picRectangle->SetPicture(QImage());
        picRectangle->Cls();
    });
    trap([] { forms::DoEvents(); });
    trap([&] { picRectangle->Move(0, 0, R - L, B - T); });
    trap([&] { picRectangle->PaintPicture(Picture1->Picture().copy(L, T, R - L, B - T), 0, 0); });
    trap([] { forms::DoEvents(); });
    mDragging = 0;
    // NewImage receives the crop before the save is tried, whether or not the save works.
    trap([&] { mTarget->PutNewImagePicture(picRectangle->Image()); });
    mRectPath = vb::ProgramFile(QStringLiteral("\\Capture\\TempRect.bmp"));
    // A crop that no file holds still reaches the viewer. The release tells
    // nothing: the full-screen stage has told of a folder that takes none.
    if (trap([&] { SaveCapture(picRectangle->Image(), mRectPath); }))
        trap([&] { mTarget->LoadViewerPictures(mRectPath); });
    else
        trap([&] { mTarget->PutViewerPictures(picRectangle->Image()); });
    // After the pictures are set: zoom reset, scroll home, the window shown, and the unload last,
    // which runs Form_Unload.
    trap([&] { mTarget->ResetViewerZoom(); });
    trap([&] { mTarget->ScrollViewerHome(); });
    trap([&] { mTarget->ShowCapturedRectangle(); });
    trap([&] { Unload(); });
}
