// The viewer's Open File, Save File, Copy and Print tool buttons.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "vb/Error.h"
#include "viewer/frmPrint.h"
#include "win32/Colours.h"
#include "winmm/Sound.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

// Each Click is wired to a hover image, the control that ResetHoverState hides and a move over its
// resting image shows.
void frmChart::ConnectViewerFiles()
{
    cmdLoad->Click = [this] { cmdLoad_Click(); };
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdCopy->Click = [this] { cmdCopy_Click(); };
    cmdPrint->Click = [this] { cmdPrint_Click(); };
}

// After a failed load, LoadViewerPicture puts NewImage's current picture back, so the picture
// shown before still counts as held.
bool frmChart::ViewerHoldsPicture() const { return !NewImage->Picture().isNull(); }

void frmChart::NothingTo(const QString& prompt, const QString& title)
{
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    forms::MsgBox(prompt, forms::vbInformation, title);
}

void frmChart::cmdLoad_Click()
{
    // Each step runs under the trap: a step that raises is passed over and the next one still
    // runs, so a failed dialog or load does not stop the zoom reset at the end.
    vb::ResumeNext trap;
    trap([this] { Cls(); });
    trap([this] {
        if (picOut->Visible())
            LeaveAboutView({.hideImage2 = true, .restoreToolButton = false});
    });
    trap([this] { Mode = ModeSafe; });
    trap([this] {
        imgPreset->SetVisible(false);
        cmdPreset->SetVisible(false);
    });
    // The strip goes back to the first file of the listed folder.
    trap([this] {
        mThumbTop = 0;
        ShowThumbnails();
    });
    trap([this] { ShowImageViewer(); });
    trap([this] {
        cd2->SetFilter(QStringLiteral("Image Files (*.*)|*.*"));
        cd2->ShowOpen();
    });
    // A cancel leaves the name the dialog held: the last file is read again.
    trap([this] { mImageFile = cd2->FileName(); });
    trap([this] {
        NewImage->SetVisible(true);
        LoadViewerPicture(mImageFile);
    });
    // This runs whether the new picture loaded or the old one stayed, so the zoom always fits what
    // NewImage holds.
    trap([this] { ResetZoom(); });
}

QImage frmChart::NewImagePersistentImage() const
{
    // A box zoomed down to its border holds no image to save.
    if (NewImage->contentsRect().isEmpty())
        vb::Raise(vb::ErrInvalidPicture,
                  QStringLiteral("The image shown at ") + ScaleMeter->Caption()
                      + QStringLiteral(" has no pixels; zoom in to save it"));
    // The picture unzoomed from the top-left corner, cut to the box's inner size.
    QImage image(NewImage->contentsRect().size(), QImage::Format_RGB32);
    image.fill(win32::ToQRgb(NewImage->BackColor()));
    QPainter(&image).drawImage(0, 0, NewImage->Picture());
    return image;
}

void frmChart::cmdSave_Click()
{
    // Saving needs both a picture and the viewport on screen.
    if (!ViewerHoldsPicture() || !Picture2->Visible()) {
        NothingTo(QStringLiteral("Please capture or load an image before saving."), QStringLiteral("Nothing To Save"));
        return;
    }
    CD1->SetFilter(QStringLiteral("Bmp (*.bmp)|*.bmp|Gif (*.gif)|*.gif|Jpeg (*.jpeg;*.jpg;*.jpe;*.jfif)|"
                                  "*.jpeg;*.jpg;*.jpe;*.jfif|TIFF (*.tiff;*.tif)|*.tiff;*.tif|Png (*.png)|*.png"));
    // FilterIndex counts from 1, so 2 preselects the Gif entry of the filter above.
    CD1->SetFilterIndex(2);
    // An existing file is replaced only once the user confirms it.
    CD1->SetFlags(forms::cdlOFNHideReadOnly | forms::cdlOFNOverwritePrompt);
    // With CancelError set, Cancel raises an error; the catch below treats it as a quiet return.
    CD1->SetCancelError(true);
    try {
        CD1->ShowSave();
    } catch (const vb::Error&) {
        return; // cancelled
    }
    const QString path = CD1->FileName();
    if (path.isEmpty())
        return;
    try {
        // This reports both an empty box at the current zoom (raised by NewImagePersistentImage)
        // and a failed write, with the error's description.
        forms::SavePicture(NewImagePersistentImage(), path);
    } catch (const vb::Error& e) {
        PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
        forms::MsgBox(QStringLiteral("Cannot save '") + path + QStringLiteral("': ") + e.description()
                          + QLatin1Char('.'),
                      forms::vbExclamation);
    }
}

void frmChart::cmdCopy_Click()
{
    if (!ViewerHoldsPicture()) {
        NothingTo(QStringLiteral("Please capture or load an image before copying to clipboard."),
                  QStringLiteral("Nothing To Copy"));
        return;
    }
    // Events are processed after the clear and after the set, so each step is handled before the
    // next step and before the modal box opens.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QCoreApplication::processEvents();
    clipboard->setImage(NewImage->Picture());
    QCoreApplication::processEvents();
    forms::MsgBox(QStringLiteral("Image saved to Windows clipboard.  Use Paste or CTL+V in another application, "
                                 "such as Word, to paste image from clipboard."),
                  forms::vbInformation, QStringLiteral("Copy Image to Clipboard"));
}

void frmChart::cmdPrint_Click()
{
    if (!Picture2->Visible() || !ViewerHoldsPicture()) {
        NothingTo(QStringLiteral("Please capture or load an image before printing."),
                  QStringLiteral("Nothing To Print"));
        return;
    }
    // This prints NewImage's whole picture, whereas Save writes it cut to the box's inner size.
    frmPrint::Get().PrintBitmap(NewImage->Picture());
}
