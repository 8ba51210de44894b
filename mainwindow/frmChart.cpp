#include "mainwindow/frmChart.h"

#include "colour/Notation.h"
#include "forms/MousePointer.h"
#include "forms/Picture.h"
#include "vb/App.h"
#include "vb/Error.h"

#include <QIcon>
#include <QPixmap>

#include <future>

frmChart& frmChart::Get()
{
    static frmChart* chart = new frmChart; // lives as long as the program
    return *chart;
}

struct frmChart::WindowLook {
    forms::CursorPicture picker;
    std::vector<QImage> icon;
};

frmChart::frmChart()
{
    // The Pantone table is read, the tool buttons' pictures and the window's
    // pointer decoded, its icon painted, and the picker view's background
    // decoded and laid on the back colour, while the controls are made; where
    // no thread can be started, when they are needed.
    ReadPantoneAhead();
    std::future<std::vector<QImage>> toolPictures = std::async(std::launch::async | std::launch::deferred,
                                                               &frmChart::ReadToolPictures);
    std::future<WindowLook> look = std::async(std::launch::async | std::launch::deferred, &frmChart::ReadWindowLook);
    SetCaption(QStringLiteral(" Tintovane 2.1"));
    SetScaleMode(forms::vbPixels);
    // The ground of the areas the background pictures leave for drawing.
    SetBackColor(0x00D2D5D5);
    Move(Left(), Top(), 10260, 5910);
    std::future<forms::Ground> background = std::async(
        std::launch::async | std::launch::deferred,
        [file = vb::ProgramFile(QStringLiteral("/Images/main1.jpg")), size = SurfaceSize(), colour = BackColor()] {
            return forms::PaintGround(forms::LoadPicture(file), size, colour);
        });
    CreateControls(toolPictures);
    ConnectHandlers();
    SetPickerCanvas(this);
    ShowWindowLook(look.get());
    // The look of the window's design: the picker view's background.
    SetBackground([&] { return background.get(); });
}

frmChart::WindowLook frmChart::ReadWindowLook()
{
    return {forms::ReadCursorFile(QStringLiteral(":/design/Picker.cur")), ProgramIconSizes()};
}

void frmChart::ShowWindowLook(const WindowLook& look)
{
    // The pointer of the window's design for picking in the field.
    SetMouseIcon(forms::MakeCursor(look.picker));
    QIcon icon;
    for (const QImage& size : look.icon)
        icon.addPixmap(QPixmap::fromImage(size));
    SetIcon(icon);
}

void frmChart::ConnectHandlers()
{
    ConnectToolButtons();
    cmdExit->Click = [this] { cmdExit_Click(); };
    cboSysColors->Click = [this] { cboSysColors_Click(); };
    chkHex->Click = [this] { chkHex_Click(); };
    ConnectChannelControls();
    ConnectPicker();
    ConnectPalette();
    ConnectViewer();
    ConnectViewerFiles();
    ConnectThumbnails();
    ConnectAbout();
    ConnectHelp();
    ConnectScreenPick();
    ConnectTray();
    ConnectCapture();
}

QImage frmChart::FormPicture(const QString& name) { return forms::LoadPicture(FormPicturePath(name)); }

QString frmChart::FormPicturePath(const QString& name)
{
    // Built into the program: a design picture cannot go missing.
    return QStringLiteral(":/design/Buttons/") + name + QStringLiteral(".png");
}

QString frmChart::StrRev(const QString& k) const { return ::StrRev(k); }

void frmChart::GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex) const
{
    ::GetHexVal(Red, Green, Blue, StrHex);
}

ColourValue frmChart::GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal) const
{
    return ::GetSafeColor(Index, r, g, b, HexVal);
}
