// Full-screen and rectangle captures: the screen grabbed without the main
// window, saved as a numbered bitmap and shown in the image viewer; or cut
// down to a rectangle dragged on the rectangle overlay.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "capture/Mod_Capture.h"
#include "capture/frmRectangle.h"
#include "forms/DoEvents.h"
#include "forms/Picture.h"
#include "forms/Screen.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Numbers.h"
#include "winmm/Sound.h"

namespace {

// Where a full-screen command puts the window, in twips.
constexpr double CapturedTop = 2400;

} // namespace

void frmChart::ConnectCapture()
{
    cmdCapture->Click = [this] { cmdCapture_Click(); };
    cmdRect->Click = [this] { cmdRect_Click(); };
    mnuScreen->Click = [this] { mnuScreen_Click(); };
    mnuRectangle->Click = [this] { mnuRectangle_Click(); };
    mnuTrayScreen->Click = [this] { mnuTrayScreen_Click(); };
    mnuTrayRectangle->Click = [this] { mnuTrayRectangle_Click(); };
}

bool frmChart::CaptureFullScreen()
{
    // 32 bits: a run never runs out of numbers.
    static int32_t captureCount = 0;
    ++captureCount;
    const int32_t lLeft = vb::CLng(Left());
    Move(Left() + forms::Screen.Width(), Top());
    forms::DoEvents();
    Hide();
    // Hiding only asks the X server and the window manager: the grab waits
    // until the window (and any menu that started the capture) is off the
    // screen and what lay beneath has repainted.
    forms::WaitUntilHiddenWindowsGone();
    const int32_t width = vb::IntDiv(forms::Screen.Width(), forms::Screen.TwipsPerPixelX());
    const int32_t height = vb::IntDiv(forms::Screen.Height(), forms::Screen.TwipsPerPixelY());
    NewImage->SetPicture(SnapWindowToPicture(win32::GetDesktopWindow(), false, 0, 0, width, height));
    Move(lLeft, Top());

    const QString file = vb::ProgramFile(QStringLiteral("\\Capture\\TempImg") + QString::number(captureCount)
                                         + QStringLiteral(".bmp"));
    QString unsaved;
    try {
        SaveCapture(NewImage->Picture(), file);
    } catch (const vb::Error& e) {
        unsaved = e.description();
    }
    mImageFile = file;
    NewImage->SetVisible(true);
    // A capture that no file holds still reaches the viewer.
    if (unsaved.isEmpty())
        LoadViewerPictures(file);
    else
        PutViewerPictures(NewImage->Picture());
    ResetZoom();
    if (!unsaved.isEmpty())
        ReportUnsavedCapture(file, unsaved);
    return true;
}

void frmChart::RunFullScreenCommand(bool clearFirst)
{
    if (clearFirst)
        Cls();
    if (picOut->Visible())
        LeaveAboutView({.hideImage2 = true, .restoreToolButton = false});
    if (!clearFirst)
        Cls();
    CaptureFullScreen();
    ScaleBar->SetEnabled(true);
    Mode = ModeCustom;
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    SetBackground(QStringLiteral("/Images/main.jpg"));
    mThumbTop = 0;
    ShowThumbnails();
    SetVisibility(true, Picture1, Picture2, IconScroll, lblInfo);
    SetVisibility(false, fraQBColors, Label8);
    SetVisibility(true, VMove, HMove, Label13, ScaleBar, ScaleMeter);
    Move(Left(), CapturedTop);
    Show();
}

void frmChart::cmdCapture_Click() { RunFullScreenCommand(true); }

void frmChart::mnuTrayScreen_Click() { RunFullScreenCommand(false); }

void frmChart::mnuScreen_Click() { RunFullScreenCommand(true); }

void frmChart::RunRectangleCommand(LeaveAbout how)
{
    if (picOut->Visible())
        LeaveAboutView(how);
    if (CaptureFullScreen()) {
        forms::DoEvents();
        frmRectangle& overlay = frmRectangle::Get();
        overlay.SetTarget(this);
        overlay.ShowPicture(NewImage->Picture());
    }
    SetBackground(QStringLiteral("/Images/main.jpg"));
}

void frmChart::cmdRect_Click() { RunRectangleCommand({.hideImage2 = false, .restoreToolButton = false}); }

void frmChart::mnuTrayRectangle_Click() { RunRectangleCommand({.hideImage2 = true, .restoreToolButton = false}); }

void frmChart::mnuRectangle_Click() { RunRectangleCommand({.hideImage2 = true, .restoreToolButton = false}); }

void frmChart::PutNewImagePicture(const QImage& picture)
{
    NewImage->SetPicture(QImage());
    NewImage->Cls();
    NewImage->SetPicture(picture);
}

void frmChart::LoadViewerPictures(const QString& path)
{
    // Read once: both boxes hold the file's picture, as two loads would.
    const QImage picture = forms::LoadPicture(path);
    Sample->SetPicture(picture);
    NewImage->SetPicture(picture);
}

void frmChart::PutViewerPictures(const QImage& picture)
{
    Sample->SetPicture(picture);
    NewImage->SetPicture(picture);
}

void frmChart::ResetViewerZoom() { ResetZoom(); }

void frmChart::ScrollViewerHome()
{
    NewImage->Move(0, 0, NewImage->Width(), NewImage->Height());
    VMove->SetValue(0);
    HMove->SetValue(0);
}

void frmChart::ShowCapturedRectangle()
{
    Show();
    Cls();
    Mode = ModeCustom;
    imgPicker->SetVisible(true);
    SetVisibility(false, imgPreset, cmdPicker, cmdPreset);
    SetVisibility(false, fraQBColors, Label8);
    SetVisibility(true, Picture2, Picture1, lblInfo, IconScroll, VMove, HMove, ScaleBar, ScaleMeter);
    Move(Left(), CapturedTop);
    if (!Visible())
        Show();
}

void frmChart::ShowWindow() { Show(); }
