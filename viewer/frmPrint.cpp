/*
 * Prints a picture or a screen snapshot through a hidden form. The form is loaded, sized past the
 * screen and printed with the picture set on it. For a snapshot, the clipboard's text and picture
 * data are kept first and put back afterwards.
 */
#include "viewer/frmPrint.h"

#include "app/Mod_Form.h"
#include "forms/MsgBox.h"
#include "forms/PrintForm.h"
#include "forms/Screen.h"
#include "vb/Error.h"
#include "win32/Keyboard.h"
#include "winmm/Sound.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

// What the clipboard held: its text, picture and rich text formats.
std::unique_ptr<QMimeData> KeptClipboard()
{
    // The data is copied into a new object because the clipboard's own object is replaced when the
    // snapshot arrives.
    auto kept = std::make_unique<QMimeData>();
    if (const QMimeData* held = QGuiApplication::clipboard()->mimeData()) {
        for (const QString& format : held->formats()) {
            if (format.startsWith(QLatin1String("text/")) || format.startsWith(QLatin1String("image/"))
                || format == QLatin1String("application/x-qt-image"))
                kept->setData(format, held->data(format));
        }
    }
    return kept;
}

} // namespace

forms::FormInstance<frmPrint>& frmPrint::Instance()
{
    // The form is made on the first call, and every later call shares it.
    static forms::FormInstance<frmPrint> instance([] { return new frmPrint; });
    return instance;
}

frmPrint& frmPrint::Get() { return Instance().Get(); }

frmPrint::frmPrint()
{
    SetCaption(QStringLiteral("Form1"));
    SetBackColor(0xFFFFFF);
    Move(0, 0, 4680, 3195);
}

void frmPrint::PrintBitmap(const QImage& picBitmap)
{
    try {
        Load();
        // The form is loaded before it is sized, and is made 150 by 300 twips larger than the
        // screen.
        Move(Left(), Top(), forms::Screen.Width() + 150, forms::Screen.Height() + 300);
        SetPicture(picBitmap);
        forms::PrintForm(*this);
        Unload();
    } catch (const vb::Error&) {
        // The caller hears nothing of a failed print.
    }
}

void frmPrint::PrintScreenSnapShot()
{
    // Without a printer, the user gets a sound and a message, and the clipboard is left alone.
    if (forms::DefaultPrinter().isEmpty()) {
        PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
        forms::MsgBox(QStringLiteral("No default printer installed.\r\n"
                                     "To install and select a default printer, select the "
                                     "Setting / Printers command in the Start menu, and then "
                                     "double-click on the Add Printer icon."),
                      forms::vbExclamation, QStringLiteral("Printer Error"));
        return;
    }
    std::unique_ptr<QMimeData> kept = KeptClipboard();
    // A press and a release of the print-screen key ask for an image of the screen on the
    // clipboard.
    win32::keybd_event(win32::VK_SNAPSHOT, 0, 0, 0);
    win32::keybd_event(win32::VK_SNAPSHOT, 0, win32::KEYEVENTF_KEYUP, 0);
    PrintBitmap(QGuiApplication::clipboard()->image());
    // The clipboard takes ownership of the kept data, so it is released here. Only the formats
    // kept above come back.
    QGuiApplication::clipboard()->setMimeData(kept.release());
}
