// The screen colour pick: the magnifier follows the pointer until the next
// left press anywhere on the screen takes the pixel under it as the New
// Color. The Pointer swatch shows the pixel under the pointer all the time.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "capture/frmMagnify.h"
#include "win32/Cursor.h"
#include "win32/ScreenPixel.h"
#include "winmm/Sound.h"

namespace {

constexpr int kSwatchMilliseconds = 10;

} // namespace

void frmChart::ConnectScreenPick()
{
    chkCapture->Click = [this] { chkCapture_Click(); };
    cmdPicker->Click = [this] { cmdPicker_Click(); };
    mnuTrayColor->Click = [this] { mnuTrayColor_Click(); };
    mnuColor->Click = [this] { mnuColor_Click(); };
    Timer1->Timer = [this] { Timer1_Timer(); };
}

void frmChart::cmdPicker_Click() { chkCapture->SetValue(forms::vbChecked); }

void frmChart::mnuTrayColor_Click() { chkCapture->SetValue(forms::vbChecked); }

void frmChart::mnuColor_Click() { chkCapture->SetValue(forms::vbChecked); }

void frmChart::chkCapture_Click()
{
    if (chkCapture->Value() != forms::vbChecked)
        return;
    frmMagnify::Get().Show();
    Timer1->SetInterval(kSwatchMilliseconds);
    Timer1->SetEnabled(true);
    mCapturing = true;
    SetMousePointer(forms::vbCrosshair);
    win32::ReleaseCapture();
    // The grab is on the whole screen, so the press that ends the pick comes
    // here even while this window is hidden.
    if (!win32::SetCapture(hWnd()))
        AbandonScreenPick();
}

void frmChart::AbandonScreenPick()
{
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    SetMousePointer(forms::vbDefault);
    chkCapture->SetValue(forms::vbUnchecked);
    mCapturing = false;
    frmMagnify::Get().Hide();
    if (!Visible())
        Show();
}

bool frmChart::EndScreenPick(float X, float Y)
{
    // A press elsewhere on the screen may fall on this window's coordinates
    // of the picker; it must not pick there.
    const QPoint pressed = mapToGlobal(QPointF(X, Y)).toPoint();
    const bool onWindow = win32::IsWindowOnTopAt(hWnd(), {pressed.x(), pressed.y()});
    win32::ReleaseCapture();
    win32::POINT pt{};
    win32::GetCursorPos(&pt);
    const int32_t pixel = win32::GetScreenPixel(pt.x, pt.y);
    if (pixel != win32::CLR_INVALID) {
        mColor = pixel;
        ShowColor();
    }
    SetMousePointer(forms::vbDefault);
    chkCapture->SetValue(forms::vbUnchecked);
    mCapturing = false;
    if (!Visible())
        Show();
    return onWindow;
}

void frmChart::Timer1_Timer()
{
    const int32_t colour = spy_color();
    // Repainted only when the colour changes.
    if (colour != win32::CLR_INVALID && colour != lblSpyColor->BackColor())
        lblSpyColor->SetBackColor(colour);
}

int32_t frmChart::spy_color()
{
    // The pointer's position and the pixel under it, in one exchange with
    // the X server while the pointer rests.
    win32::POINT pt{};
    return win32::GetScreenPixelAtCursor(&pt);
}

void frmChart::Form_Activate()
{
    Timer1->SetInterval(kSwatchMilliseconds);
    Timer1->SetEnabled(true);
    NewImage->move(0, 0); // keeps its size
}
