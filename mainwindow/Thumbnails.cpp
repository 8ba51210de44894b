// The browser lists and the thumbnail strip: choosing a drive, a folder or a
// file, and the eight thumbnail strip of the folder's pictures.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "vb/App.h"
#include "vb/Numbers.h"
#include "viewer/Thumbnails.h"
#include "winmm/Sound.h"

#include <QStorageInfo>

#include <algorithm>

namespace {

// A path ending in its separator (a drive's root) takes no second one.
QString Separator(const QString& folder) { return folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"); }

} // namespace

void frmChart::ConnectThumbnails()
{
    IconScroll->Change = [this] { IconScroll_Change(); };
    IconScroll->Scroll = [this] { IconScroll_Change(); };
    for (int16_t i = 0; i < viewer::SlotCount; ++i)
        picIcon[i]->Click = [this, i] { picIcon_Click(i); };
    Drive->Change = [this] { Drive_Change(); };
    Folder->Change = [this] { Folder_Change(); };
    Folder->PathNotFound = [this] { DriveError(); };
    FileList->Click = [this] { FileList_Click(); };
    mStripPictures.Arrived = [this](int s, const QImage& picture) { picIcon[s]->SetPicture(picture); };
}

void frmChart::ShowThumbnails()
{
    for (int i = 0; i < viewer::SlotCount; ++i) {
        picIcon[i]->SetVisible(false);
        Label1[i]->SetVisible(false);
    }
    // The files of the slots below, whose pictures are decoded side by side.
    const int files = FileList->ListCount();
    QList<QByteArray> paths;
    for (int n = 1; n <= viewer::SlotCount && n <= files && mThumbTop + n - 1 < files; ++n)
        paths << FileList->NativeFilePath(mThumbTop + n - 1);
    const std::vector<viewer::StripPictures::Thumbnail> thumbnails = mStripPictures.Fill(paths);
    for (mIconCount = 1; mIconCount <= paths.size(); ++mIconCount) {
        const int s = mIconCount - 1;
        const QString entry = FileList->List(mThumbTop + mIconCount - 1);
        mSep = Separator(Folder->Path());
        ShowThumbnail(s, thumbnails[s]);
        LayOutStrip();
        Label1[s]->SetCaption(entry);
        Label1[s]->SetVisible(true);
        picIcon[s]->SetVisible(true);
        picIcon[s]->SetToolTipText(entry);
    }
}

void frmChart::ShowThumbnail(int s, const viewer::StripPictures::Thumbnail& thumbnail)
{
    const QSize size = thumbnail.size;
    // The slot is laid out from the picture's header; the picture itself is
    // put in when it has been decoded, and waited for if asked for before.
    if (!size.isValid())
        picIcon[s]->SetPicture(QImage());
    else if (thumbnail.ready)
        picIcon[s]->SetPicture(viewer::StripPictures::Awaited(thumbnail.picture));
    else
        picIcon[s]->SetAwaitedPicture(
            size, [picture = thumbnail.picture] { return viewer::StripPictures::Awaited(picture); });
    const QSizeF box(Pic2[0]->Width(), Pic2[0]->Height());
    const QSizeF slot = viewer::FitThumbnail(size.width(), size.height(), box);
    picIcon[s]->Move(picIcon[s]->Left(), picIcon[s]->Top(), slot.width(), slot.height());
}

void frmChart::LayOutStrip()
{
    std::array<viewer::StripSlot, viewer::SlotCount> strip;
    for (int i = 0; i < viewer::SlotCount; ++i)
        strip[i] = {picIcon[i]->Top(), picIcon[i]->Height(), Label1[i]->Top(), Label1[i]->Height()};
    viewer::LayOutStrip(strip);
    for (int i = 0; i < viewer::SlotCount; ++i) {
        picIcon[i]->Move(picIcon[i]->Left(), strip[i].iconTop);
        Label1[i]->Move(Label1[i]->Left(), strip[i].captionTop);
    }
}

void frmChart::IconScroll_Change()
{
    mThumbTop = vb::CInt(IconScroll->Value());
    ShowThumbnails();
}

void frmChart::picIcon_Click(int16_t Index) { FileList->SetListIndex(mThumbTop + Index); }

void frmChart::Drive_Change()
{
    try {
        Folder->SetPath(Drive->Drive());
        mLastDrive = Drive->Drive();
        mLastPath = Folder->Path();
    } catch (const vb::Error&) {
        DriveError();
    }
}

void frmChart::DriveError()
{
    RestoreBrowserPlace();
    forms::MsgBox(QStringLiteral("Drive Reading Error"), forms::vbOKOnly, QStringLiteral("Error!!!"));
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
}

void frmChart::RestoreBrowserPlace()
{
    try {
        // Choosing the drive raises Drive_Change, which records it again.
        Drive->SetDrive(mLastDrive);
        Folder->SetPath(mLastPath);
    } catch (const vb::Error&) {
        // The last good place is gone too: the program's own folder.
        const QString home = vb::App::Path();
        vb::ResumeNext trap;
        trap([&] { Drive->SetDrive(QStorageInfo(home).rootPath()); });
        trap([&] { Folder->SetPath(home); });
        mLastDrive = Drive->Drive();
        mLastPath = Folder->Path();
    }
}

void frmChart::Folder_Change()
{
    Cls();
    if (picOut->Visible())
        LeaveAboutView({.hideImage2 = true, .restoreToolButton = false});
    ScaleBar->SetEnabled(true);
    Mode = ModeBrowse;
    imgPreset->SetVisible(false);
    cmdPreset->SetVisible(false);
    // The count of the folder shown before: the strip of an empty folder
    // stays hidden until the next change.
    if (FileList->ListCount() >= 1)
        SetVisibility(true, Picture1, IconScroll);
    SetVisibility(true, Picture2, lblInfo);
    SetVisibility(false, fraQBColors, Label8);
    SetBackground(QStringLiteral("/Images/main.jpg"));
    SetVisibility(true, VMove, HMove, Label13, ScaleBar, ScaleMeter);
    try {
        FileList->SetNativePath(Folder->NativePath());
    } catch (const vb::Error&) {
        // The folder vanished while it was listed.
        DriveError();
        return;
    }
    const int files = FileList->ListCount();
    // The bar's range is 16-bit: a folder of more pictures scrolls as far as it goes.
    IconScroll->SetMax(std::clamp(files - 7, 0, 32767));
    IconScroll->SetValue(0);
    FileList->setAccessibleDescription(QString::number(files) + QStringLiteral(" Items"));
    ShowThumbnails();
    lblInfo->SetCaption(QString::number(files) + QStringLiteral(" Files"));
}

void frmChart::FileList_Click()
{
    Cls();
    if (picOut->Visible())
        LeaveAboutView({.hideImage2 = true, .restoreToolButton = false});
    mThumbTop = 0;
    ShowThumbnails();
    ScaleBar->SetEnabled(true);
    Mode = ModeBrowse;
    imgPreset->SetVisible(false);
    cmdPreset->SetVisible(false);
    ShowImageViewer();
    mSep = Separator(FileList->Path());
    mFilePath = FileList->Path() + mSep + FileList->FileName();
    NewImage->SetVisible(true);
    const std::optional<vb::Error> failed = LoadViewerPicture(mFilePath,
                                                              FileList->NativeFilePath(FileList->ListIndex()));
    ResetZoom();
    if (failed) {
        PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
        forms::MsgBox(QStringLiteral("Cannot show '") + FileList->FileName() + QStringLiteral("': ")
                          + failed->description() + QLatin1Char('.'),
                      forms::vbExclamation);
    }
}

std::optional<vb::Error> frmChart::LoadViewerPicture(const QString& path, const QByteArray& nativePath)
{
    try {
        // Read once for both boxes, so that Sample holds what NewImage shows.
        const QImage picture = AsShown(nativePath.isEmpty() ? forms::LoadPicture(path)
                                                            : forms::LoadPictureAt(nativePath));
        Sample->SetPicture(picture);
        NewImage->SetPicture(picture);
        return std::nullopt;
    } catch (const vb::Error& e) {
        // The zoom rule reads the box's size: that of the picture still shown.
        NewImage->SetPicture(NewImage->Picture());
        return e;
    }
}
