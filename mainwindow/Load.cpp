// The main window's load.

#include "mainwindow/frmChart.h"

#include "app/Database.h"
#include "colour/Mod_Color.h"
#include "mainwindow/Palette.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Numbers.h"

namespace {

// Box i of the palette grid: 16 columns of 15-pixel boxes, 3 pixels apart.
win32::RECT SwatchAfter(const win32::RECT& previous, int i)
{
    const bool newRow = (i - 1) % 16 == 0;
    const int32_t left = newRow ? 138 : previous.Right + 3;
    const int32_t top = newRow ? previous.Bottom + 3 : previous.Top;
    return {left, top, left + 15, top + 15};
}

} // namespace

// The drive and folder the browser lists show, and the strip back at its
// first thumbnail.
void frmChart::RememberBrowserPlace()
{
    mLastDrive = Drive->Drive();
    mLastPath = Folder->Path();
    mThumbTop = 0;
}

void frmChart::Form_Load()
{
    RememberBrowserPlace();
    ShowThumbnails();
    HideViewerControls();

    // The Pantone table, open for the whole run. A database whose table
    // cannot be read ends the program as a failed connection does.
    try {
        rs = std::make_unique<ado::Recordset>();
        rs->Open(PantoneTableQuery, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, -1);
    } catch (const vb::Error& e) {
        ReportDatabaseFailure(e.description());
    }
    LoadPantoneCbo();
    ShowPantoneRecord();

    CentreOnScreen();

    DrawQBColors();
    mQBIndex = -1;
    LoadSysColorNames();
    for (forms::TextBox* box : txtColor)
        box->SetToolTipText(QStringLiteral("Right-click to copy this color code"));
    // A press in the lower-right cell shows white as the first colour.
    picQBColors_MouseDown(forms::vbLeftButton, 0, picQBColors->ScaleWidth() - 5, picQBColors->ScaleHeight() - 5);

    if (vb::Command().toUpper() == QLatin1String("/H"))
        Hide();

    gSwatchRect[1] = {138, 10, 153, 25};

    const int32_t w = vb::CLng(ScaleWidth() - 8);
    mHotOuter = {w - 55, 25, w, 45};
    mHotInner = {w - 51, 29, w - 33, 41};

    imgPreset->SetVisible(true);
    cmdPreset->SetVisible(false);
    Mode = ModePicker;

    for (int i = 2; i <= 224; ++i)
        gSwatchRect[i] = SwatchAfter(gSwatchRect[i - 1], i);

    gPickerRect = {138, 10, 393, 265};
    gSliderRect = {405, 10, 420, 265};

    cmbPreset->AddItem(QStringLiteral("Custom..."));
    cmbPreset->AddItem(QStringLiteral("Safe Palette (216)"));
    gSafeIndex = 1;
    SetForeColor(0);
    chkWeb->SetValue(gWebOnly ? 1 : 0);
    LoadLastColor();
    mLoaded = true;
    RememberBrowserPlace();
    ShowThumbnails();

    lblPantone->SetCaption(QStringLiteral("Select a Pantone Color"));
    cboPantone->SetText(QStringLiteral("Pantone Colors"));
}
