// The palette view: the safe and the custom palette, the toggle from the
// picker view, the add button, and the two colour files.

#include "mainwindow/Palette.h"

#include "app/Mod_Form.h"
#include "colour/DrawDIB24.h"
#include "colour/Mod_Color.h"
#include "colour/Notation.h"
#include "colour/PickerMarks.h"
#include "forms/MsgBox.h"
#include "mainwindow/frmChart.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Files.h"
#include "vb/Numbers.h"
#include "vb/Strings.h"
#include "win32/Gdi.h"
#include "winmm/Sound.h"

namespace {

constexpr int32_t kBlack = 0;
constexpr int16_t kBoxes = 224;

QString UserColorsFile() { return vb::ProgramFile(QStringLiteral("/usercolors.cps")); }

// A colour file's line: the number it starts with, rounded half to even.
int32_t LineColour(const QString& line) { return vb::CLng(vb::Val(line)); }

// Solid fill in the fill colour, outlined one pixel in the fore colour.
void SetSolidDrawing(forms::DrawingSurface& surface)
{
    surface.SetFillStyle(forms::vbFSSolid);
    surface.SetDrawMode(forms::vbCopyPen);
    surface.SetDrawWidth(1);
}

// A box filled with `colour` and outlined in black.
void PaintUserBox(frmChart& chart, int16_t i, int32_t colour)
{
    chart.SetForeColor(kBlack);
    chart.SetFillColor(colour);
    const win32::RECT& box = gSwatchRect[i];
    win32::Rectangle(chart.hDC(), box.Left, box.Top, box.Right, box.Bottom);
}

// Strict on all four sides: a box's first column and row do not count, its
// last painted ones do.
bool InsideBox(const win32::RECT& box, float X, float Y)
{
    return box.Left < X && X < box.Right && box.Top < Y && Y < box.Bottom;
}

} // namespace

void frmChart::ConnectPalette()
{
    cmdPreset->Click = [this] { cmdPreset_Click(); };
    cmbPreset->Click = [this] { cmbPreset_Click(); };
    cmdADD->Click = [this] { cmdADD_Click(); };
    lblADDColor->Click = [this] { lblADDColor_Click(); };
    cboPantone->Click = [this] { cboPantone_Click(); };
}

void frmChart::cmdPreset_Click()
{
    if (picOut->Visible())
        LeaveAboutView();
    if (Picture2->Visible())
        LeaveImageViewer();
    TogglePaletteView();
}

void frmChart::TogglePaletteView()
{
    Cls();
    if (Mode != ModePicker) {
        ReturnToPickerView();
        return;
    }
    Frame2->SetVisible(false);
    SetBackground(QStringLiteral("/Images/main2.jpg"));
    Mode = ModeCustom;
    chkCapture->SetEnabled(false);
    Label12->SetVisible(true);
    Label14->SetVisible(false);
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    cmbPreset->SetVisible(true);
    LoadUserColors();
    // Raises cmbPreset_Click even when the index is 1 already.
    cmbPreset->SetListIndex(1);
    lblADDColor->SetBackColor(lblSelColor->BackColor());
}

void frmChart::ReturnToPickerView()
{
    cmbPreset->SetVisible(false);
    chkCapture->SetEnabled(true);
    SetBackground(QStringLiteral("/Images/main1.jpg"));
    if (optH->Value())
        optH_Click();
    else if (optS->Value())
        optS_Click();
    else if (optB->Value())
        optB_Click();
    Frame2->SetVisible(true);
    SetVisibility(false, imgADD, cmdADD, lblADDColor, Label12, Label14);
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    Mode = ModePicker;
}

void frmChart::cmbPreset_Click()
{
    Cls();
    // A failing step ends the handler quietly.
    try {
        if (cmbPreset->ListIndex() == 0)
            ShowCustomPalette();
        else if (cmbPreset->ListIndex() == 1)
            ShowSafePalette();
        ShowSystemDrawing(*this);
    } catch (const vb::Error&) {
    }
}

void frmChart::ShowCustomPalette()
{
    if (picOut->Visible())
        LeaveAboutView(LeaveAbout{.hideImage2 = true, .restoreToolButton = false});
    // This view's background follows below.
    if (Picture2->Visible())
        LeaveImageViewer(LeaveViewer{.showQBPaletteFirst = true, .restoreToolButton = false});
    gPickerMode = PickerCustom;
    SetDrawStyle(forms::vbSolid);
    SetBackground(QStringLiteral("/Images/main2.jpg"));
    LoadUserColors();
    SetVisibility(true, imgADD, lblADDColor, Label12);
    Label14->SetVisible(false);
    Mode = ModeCustom;
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
}

void frmChart::ShowSafePalette()
{
    if (picOut->Visible())
        LeaveAboutView(LeaveAbout{.hideImage2 = true, .restoreToolButton = false});
    if (Picture2->Visible())
        LeaveImageViewer(LeaveViewer{.iconScrollFirst = true, .restoreToolButton = false});
    gPickerMode = PickerSafe;
    SetDrawStyle(forms::vbSolid);
    SetBackground(QStringLiteral("/Images/main4.jpg"));
    DrawSafeColors();
    SetVisibility(false, imgADD, cmdADD, lblADDColor, Label12);
    Label14->SetVisible(true);
    Mode = ModeSafe;
    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
}

void frmChart::PickPaletteBox(float X, float Y, int32_t mode)
{
    int16_t i = 1;
    while (i <= kBoxes && !InsideBox(gSwatchRect[i], X, Y))
        ++i;
    if (i > kBoxes)
        return;
    DrawSafePicker(gSafeIndex, true);
    DrawSafePicker(i, false);
    ShowSystemDrawing(*this);
    gSafeIndex = i;
    if (mode == ModeCustom) {
        lblSelColor->SetBackColor(gUserColors[i]);
    } else if (mode == ModeSafe) {
        int16_t r, g, b;
        QString hex;
        lblSelColor->SetBackColor(::GetSafeColor(i, r, g, b, hex));
    }
}

void frmChart::DrawSafePicker(int16_t Index, bool Clear)
{
    win32::RECT box = gSwatchRect[Index];
    SetFillStyle(forms::vbFSTransparent);
    SetDrawMode(forms::vbCopyPen);
    SetDrawWidth(3);
    if (Clear) {
        // A 3-pixel outline in the back colour covers the 2-pixel frame.
        SetForeColor(BackColor());
        win32::Rectangle(hDC(), box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2);
    } else {
        win32::RECT frame{box.Left - 3, box.Top - 3, box.Right + 3, box.Bottom + 3};
        win32::DrawEdge(hDC(), &frame, win32::EDGE_SUNKEN, win32::BF_SOFT + win32::BF_RECT);
    }
}

void frmChart::cmdADD_Click()
{
    const int16_t i = gSafeIndex;
    gUserColors[i] = lblADDColor->BackColor();
    DrawSafePicker(i, true);
    SetSolidDrawing(*this);
    PaintUserBox(*this, i, gUserColors[i]);
    SaveUserColors();
    DrawSafePicker(i, false);
    lblSelColor->SetBackColor(gUserColors[i]);
    ShowSystemDrawing(*this);
}

void frmChart::lblADDColor_Click()
{
    // The swatch only shows the colour the add button stores.
}

void DrawSwatch(win32::RECT& box, int16_t R, int16_t G, int16_t B)
{
    // Sixteen pixels a row fill the 48-byte padded row of a 15-pixel image.
    constexpr int kSide = 16;
    std::array<uint8_t, kSide * kSide * 3> pixels;
    for (size_t p = 0; p < pixels.size(); p += 3) {
        pixels[p] = static_cast<uint8_t>(B);
        pixels[p + 1] = static_cast<uint8_t>(G);
        pixels[p + 2] = static_cast<uint8_t>(R);
    }
    const auto s = static_cast<int16_t>(box.Bottom - box.Top);
    DrawDIB24(frmChart::Get().hDC(), pixels.data(), static_cast<int16_t>(box.Left), static_cast<int16_t>(box.Top), s, s,
              false);
}

void DrawSafeColors()
{
    frmChart& chart = frmChart::Get();
    SetSolidDrawing(chart);
    vb::ResumeNext trap;
    win32::HPALETTE halftone = nullptr;
    win32::HPALETTE kept = nullptr;
    trap([&] { halftone = win32::CreateHalftonePalette(chart.hDC()); });
    trap([&] { kept = win32::SelectPalette(chart.hDC(), halftone, false); });
    trap([&] { win32::RealizePalette(chart.hDC()); });
    int16_t n = 0;
    for (int16_t red = 0; red <= 255; red += 51) {
        for (int16_t green = 0; green <= 255; green += 51) {
            for (int16_t blue = 0; blue <= 255; blue += 51) {
                ++n;
                trap([&] { DrawSwatch(gSwatchRect[n], red, green, blue); });
            }
        }
    }
    // Outlined in the fore colour as it stands: black, or the back colour
    // after a selection frame was erased.
    for (n = 217; n <= kBoxes; ++n) {
        trap([&] { chart.SetFillColor(kBlack); });
        trap([&] {
            const win32::RECT& box = gSwatchRect[n];
            win32::Rectangle(chart.hDC(), box.Left, box.Top, box.Right, box.Bottom);
        });
    }
    trap([&] { win32::SelectPalette(chart.hDC(), kept, false); });
    trap([&] { win32::DeleteObject(halftone); });
    trap([&] { chart.DrawSafePicker(gSafeIndex, false); });
}

void LoadUserColors()
{
    frmChart& chart = frmChart::Get();
    vb::ResumeNext trap;
    int n = 0;
    trap([&] { n = vb::FreeFile(); });
    gUserColors.fill(0);
    trap([&] { vb::Open(UserColorsFile(), vb::OpenMode::Input, n); });
    trap([&] { chart.Cls(); });
    trap([&] { SetSolidDrawing(chart); });
    // A failed read keeps the previous line's text: a short file repeats its last value.
    QString line;
    for (int16_t i = 0; i <= kBoxes; ++i) {
        trap([&] { line = vb::LineInput(n); });
        trap([&] { gUserColors[i] = LineColour(line); });
        if (i >= 1) // element 0 belongs to no box
            trap([&] { PaintUserBox(chart, i, gUserColors[i]); });
    }
    trap([&] { vb::Close(n); });
    trap([&] { chart.DrawSafePicker(gSafeIndex, false); });
    trap([&] { ShowSystemDrawing(chart); });
}

void SaveUserColors()
{
    // vb::Open writes aside and replaces the file at Close: an interrupted
    // save leaves the old file whole.
    vb::ResumeNext trap;
    QString failure;
    const auto step = [&](auto&& statement) {
        if (!trap(statement) && failure.isEmpty())
            failure = vb::Err().Description;
    };
    int n = 0;
    step([&] { n = vb::FreeFile(); });
    step([&] { vb::Open(UserColorsFile(), vb::OpenMode::Output, n); });
    for (int32_t colour : gUserColors)
        step([&] { vb::PrintNumber(n, colour); });
    step([&] { vb::Close(n); });
    if (!failure.isEmpty())
        ReportUnsavedColours(QStringLiteral("custom colors"), UserColorsFile(), failure);
}

void ReportUnsavedColours(const QString& what, const QString& path, const QString& reason)
{
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    forms::MsgBox(QStringLiteral("The ") + what + QStringLiteral(" could not be saved in '") + path
                      + QStringLiteral("': ") + reason + QLatin1Char('.'),
                  forms::vbCritical);
}

void LoadLastColor()
{
    frmChart& chart = frmChart::Get();
    vb::ResumeNext trap;
    int n = 0;
    QString line;
    trap([&] { n = vb::FreeFile(); });
    trap([&] { vb::Open(vb::ProgramFile(QStringLiteral("/lastcolor.cps")), vb::OpenMode::Input, n); });
    trap([&] { line = vb::LineInput(n); });
    // A number out of range keeps the swatch's designed colour.
    trap([&] { chart.Label2->SetBackColor(LineColour(line)); });
    trap([&] { vb::Close(n); });
}
