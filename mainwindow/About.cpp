// The About view: the credits rising over a blue gradient, and its back button.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "help/Credits.h"
#include "help/Pictures.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Numbers.h"
#include "winmm/Sound.h"

#include <algorithm>

// Hovering over Image1 hides it and shows Image2, whose click leaves the view; ReDrawTimer's ticks
// draw the credits.
void frmChart::ConnectAbout()
{
    Image1->SetPicture(help::DesignPicture(QStringLiteral("aboutBack")));
    Image2->SetPicture(help::DesignPicture(QStringLiteral("aboutBackHover")));
    Image1->MouseMove = [this](int, int, float, float) { Image1_MouseMove(); };
    Image2->Click = [this] { Image2_Click(); };
    ReDrawTimer->Timer = [this] { ReDrawTimer_Timer(); };
}

void frmChart::mnuAbout_Click()
{
    Cls();
    if (Picture2->Visible())
        LeaveImageViewer(LeaveViewer{.restoreToolButton = false});
    lblADDColor->SetVisible(false);
    imgADD->SetVisible(false);
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    Mode = ModeCustom;
    PlayWave(QStringLiteral("xfilesintro"), win32::SND_ASYNC);
    // picBuffer is shown with the others and then hidden again, so only picOut displays the frames
    // composed in it.
    SetVisibility(true, picBuffer, picBackBuffer, picOut, Image1);
    picBuffer->SetScaleMode(forms::vbPixels);
    picBuffer->SetForeColor(0x00FFFFFF);
    picBuffer->SetBackColor(0);
    picBuffer->SetVisible(false);
    // The credits are read afresh at each opening. mCreditTop starts at the buffer's height, its
    // bottom edge, and each tick lowers it by one.
    mCredits = credits::ReadCredits(vb::ProgramFile(QStringLiteral("/Documents/credits.txt")));
    mCreditCount = static_cast<int16_t>(mCredits.size());
    mCreditTop = vb::CLng(picBuffer->ScaleHeight());
    PaintBlueGradient(*picBackBuffer);
    SetBackground(QStringLiteral("/Images/main3.jpg"));
    // Each tick redraws the whole frame, about 45 times a second at 22 ms.
    ReDrawTimer->SetInterval(22);
    ReDrawTimer->SetEnabled(true);
}

void frmChart::PaintBlueGradient(forms::PictureBox& box)
{
    mGradW = vb::CInt(box.ScaleWidth());
    mGradH = vb::CInt(box.ScaleHeight());
    mGradBlue = 255;
    mGradY = 0;
    // The step takes the blue from 255 to about 0 over the height. For example, with mGradH 200
    // the step is -6.375, and the 41 bands at y 0 to 200 end at 255 - 40 × 6.375 = 0.
    mGradStep = -1275.0f / mGradH;
    while (mGradY <= mGradH) {
        // The last bands may round a hair below zero.
        const int32_t blue = std::max<int16_t>(vb::CInt(mGradBlue), 0);
        // Each band is six rows tall, starting at y - 1, and the next band starts five rows lower,
        // so neighbours overlap by one row and leave no gap.
        box.LineBox(-1, mGradY - 1, mGradW, mGradY + 5, RGB(0, 0, blue), true);
        mGradBlue += mGradStep;
        mGradY += 5;
    }
}

void frmChart::ReDrawTimer_Timer()
{
    // The timer stops itself once picOut is hidden, whoever hid it.
    if (!picOut->Visible()) {
        ReDrawTimer->SetEnabled(false);
        return;
    }
    vb::ResumeNext trap;
    // A plain copy of the gradient's pixels, then every line printed over it.
    trap([this] { picBuffer->PaintPicture(picBackBuffer->Image(), 0, 0); });
    const int16_t count = mCreditCount;
    for (int16_t i = 1; i <= count; ++i) {
        const QString line = mCredits.value(i - 1);
        const float y = credits::LineTop(picBuffer->FontSize(), i, mCreditTop);
        picBuffer->SetCurrentY(y);
        trap([&] { picBuffer->SetCurrentX(picBuffer->ScaleWidth() / 2 - picBuffer->TextWidth(line) / 2); });
        picBuffer->SetForeColor(credits::LineColour(y));
        // The credits end once the last line's top is more than 25 above the buffer; that line is
        // still printed in this tick.
        if (i == count && y < -25)
            EndOfCredits();
        trap([&] { picBuffer->Print(line); });
    }
    trap([this] { picOut->PaintPicture(picBuffer->Image(), 0, 0); });
    mCreditTop -= 1;
}

// Stops the timer first, then hides the buffers and both back-button images and returns to the
// palette view.
void frmChart::EndOfCredits()
{
    vb::ResumeNext trap;
    ReDrawTimer->SetEnabled(false);
    trap([] { PlayWave(QStringLiteral("bloop_x"), win32::SND_ASYNC); });
    trap([] { PlayWave(QStringLiteral("bloop_x"), win32::SND_ASYNC); });
    SetVisibility(false, picBuffer, picBackBuffer, picOut, Image1, Image2);
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    trap([this] { SetBackground(QStringLiteral("/Images/main1.jpg")); });
    trap([this] { TogglePaletteView(); });
}

void frmChart::Image1_MouseMove()
{
    Image1->SetVisible(false);
    Image2->SetVisible(true);
}

// Leaves whichever of the About view and the image viewer is showing before toggling to the
// palette view.
void frmChart::Image2_Click()
{
    if (picOut->Visible())
        LeaveAboutView();
    if (Picture2->Visible())
        LeaveImageViewer();
    TogglePaletteView();
}
