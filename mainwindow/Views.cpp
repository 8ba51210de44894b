// The view switches of the main window and its background pictures.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "forms/Picture.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "winmm/Sound.h"

// Each call hands a reader that loads the program file again; it gives no ground image and a zero
// as the rest of the Ground.
void frmChart::SetBackground(const QString& relativeName)
{
    // Read from the file each time it is shown.
    SetBackground([&] { return forms::Ground{forms::LoadPicture(vb::ProgramFile(relativeName)), QImage(), 0}; });
}

// The trap reports whether `read` finished without raising; only then is the new ground moved into
// the form, so a failed read changes nothing.
void frmChart::SetBackground(const std::function<forms::Ground()>& read)
{
    // A missing or unreadable file keeps the background shown before, as a
    // failed picture load does, rather than ending the program.
    forms::Ground ground;
    vb::ResumeNext trap;
    if (trap([&] { ground = read(); }))
        SetPicture(std::move(ground));
}

// The viewer's handlers pass restoreToolButton false, which stops here before the Preset button
// and the picker background are restored.
void frmChart::LeaveAboutView(LeaveAbout how)
{
    PlayWave(QStringLiteral("bloop_x"), win32::SND_ASYNC);
    picBuffer->SetVisible(false);
    picBackBuffer->SetVisible(false);
    picOut->SetVisible(false);
    Image1->SetVisible(false);
    if (how.hideImage2)
        Image2->SetVisible(false);
    if (!how.restoreToolButton)
        return;
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    SetBackground(QStringLiteral("/Images/main1.jpg"));
}

// The two First flags change only the order of the steps: every control they touch is set again
// unconditionally below, so the final state is the same either way.
void frmChart::LeaveImageViewer(LeaveViewer how)
{
    PlayWave(QStringLiteral("bloop_x"), win32::SND_ASYNC);
    if (how.iconScrollFirst)
        IconScroll->SetVisible(false);
    if (how.showQBPaletteFirst) {
        fraQBColors->SetVisible(true);
        Label8->SetVisible(true);
    }
    Picture1->SetVisible(false);
    Picture2->SetVisible(false);
    IconScroll->SetVisible(false);
    lblInfo->SetVisible(false);
    fraQBColors->SetVisible(true);
    Label8->SetVisible(true);
    VMove->SetVisible(false);
    HMove->SetVisible(false);
    Label13->SetVisible(false);
    ScaleBar->SetVisible(false);
    ScaleMeter->SetVisible(false);
    if (!how.restoreToolButton)
        return;
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    SetBackground(QStringLiteral("/Images/main1.jpg"));
}

// This undoes LeaveImageViewer's hides. The viewer background is set first, so the controls appear
// over it.
void frmChart::ShowImageViewer()
{
    SetBackground(QStringLiteral("/Images/main.jpg"));
    Picture1->SetVisible(true);
    Picture2->SetVisible(true);
    IconScroll->SetVisible(true);
    lblInfo->SetVisible(true);
    fraQBColors->SetVisible(false);
    Label8->SetVisible(false);
    VMove->SetVisible(true);
    HMove->SetVisible(true);
    Label13->SetVisible(true);
    ScaleBar->SetVisible(true);
    ScaleMeter->SetVisible(true);
}
