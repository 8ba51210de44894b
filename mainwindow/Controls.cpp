// The main window's controls, created and placed as the window's design has
// them. Places on the form are pixels (its scale); inside a frame they are
// twips. Where the design gives twips for a control on the form, Tw() turns
// them into the form's pixels.

#include "mainwindow/frmChart.h"

#include "forms/Picture.h"
#include "forms/Place.h"
#include "win32/Colours.h"

#include <QPalette>

#include <utility>

namespace {

using forms::Place;

// Converts twips to form pixels, and Px undoes it, so Tw(Px(x)) is x. Controls on the form take
// pixels, hence Tw wherever the design gives twips.
constexpr double Tw(double twips) { return twips / forms::TwipsPerPixel; }
// Converts frame-relative pixels to twips, because a frame's children are placed in twips; Field
// and the Frame2 option buttons take their pixel values through it.
constexpr double Px(double pixels) { return pixels * forms::TwipsPerPixel; }

// Colours here are 0x00BBGGRR values, so 0x80 sits in the blue byte; the field text and kDarkBlue
// are the same dark blue.
constexpr int32_t kFieldText = 0x00800000;
constexpr int32_t kDarkBlue = 0x00800000;

// Back style 0 makes the label transparent, so the caption sits on whatever lies beneath. The
// position is in the container's units: pixels on the form and twips in a frame.
forms::Label* CaptionLabel(QWidget* container, const QString& text, double left, double top, double width,
                           double height)
{
    auto* label = Place<forms::Label>(container, left, top, width, height);
    label->SetCaption(text);
    label->SetBackStyle(0);
    return label;
}

// Takes pixels relative to the frame and turns them into twips with Px. Every field is 28 by 17
// pixels and takes up to three characters; a locked field only shows its value.
forms::TextBox* Field(QWidget* frame, double left, double top, const QString& toolTip, const QString& text,
                      bool locked = false)
{
    auto* box = Place<forms::TextBox>(frame, Px(left), Px(top), Px(28), Px(17));
    box->SetToolTipText(toolTip);
    box->SetText(text);
    box->SetMaxLength(3);
    box->SetLocked(locked);
    box->SetForeColor(kFieldText);
    return box;
}

// The browser lists: pale yellow with dark blue text.
void SetListColours(QWidget* list)
{
    QPalette palette = list->palette();
    // ToQRgb turns the 0x00BBGGRR value into the order QColor reads.
    palette.setColor(QPalette::Base, QColor::fromRgb(win32::ToQRgb(0x00D2F7F8)));
    palette.setColor(QPalette::Text, QColor::fromRgb(win32::ToQRgb(kDarkBlue)));
    list->setPalette(palette);
}

// Tool buttons are designed in twips while the form places controls in pixels, so all four values
// go through Tw.
forms::Image* ToolImage(QWidget* form, double left, double top, double width, double height)
{
    return Place<forms::Image>(form, Tw(left), Tw(top), Tw(width), Tw(height));
}

} // namespace

// Order matters: CreateColourControls locks and colours all ten txtColor boxes, so CreateCodeBoxes
// must have made seven of them first. The tool pictures are awaited only at CreateToolButtons, so
// get() blocks, if at all, after every earlier control exists; an exception stored in the future
// is rethrown there.
void frmChart::CreateControls(std::future<std::vector<QImage>>& toolPictures)
{
    CreateFieldFrame();
    CreateCodeBoxes();
    CreateColourControls();
    CreatePaletteControls();
    CreateViewerControls();
    CreateAboutControls();
    CreateToolButtons(toolPictures.get());
    CreateMenus();
}

void frmChart::CreateFieldFrame()
{
    // The frame itself is placed in form pixels; everything inside it goes through Px.
    Frame2 = Place<forms::Frame>(this, 505, 4, 176, 89);
    // Rows of the three columns, frame-relative pixels.
    const double rows[] = {6, 25, 44, 64};

    optH = Place<forms::OptionButton>(Frame2, Px(4), Px(rows[0]), Px(31), Px(17));
    optS = Place<forms::OptionButton>(Frame2, Px(4), Px(rows[1]), Px(31), Px(17));
    optB = Place<forms::OptionButton>(Frame2, Px(4), Px(rows[2]), Px(31), Px(17));
    optH->SetCaption(QStringLiteral("H:"));
    optS->SetCaption(QStringLiteral("S:"));
    optB->SetCaption(QStringLiteral("B:"));
    optH->SetTabIndex(0);
    optS->SetTabIndex(1);
    optB->SetTabIndex(2);

    txtH = Field(Frame2, 36, rows[0], QStringLiteral("Hue"), QStringLiteral("0"));
    txtS = Field(Frame2, 36, rows[1], QStringLiteral("Saturation"), QStringLiteral("100"));
    txtB = Field(Frame2, 36, rows[2], QStringLiteral("Brightness"), QStringLiteral("100"));
    CaptionLabel(Frame2, QStringLiteral("o"), Px(65), Px(rows[0] - 3), Px(8), Px(13));
    CaptionLabel(Frame2, QStringLiteral("%"), Px(65), Px(rows[1] + 2), Px(10), Px(13));
    CaptionLabel(Frame2, QStringLiteral("%"), Px(65), Px(rows[2] + 2), Px(10), Px(13));

    const QString rgbNames[] = {QStringLiteral(" R:"), QStringLiteral(" G:"), QStringLiteral(" B:")};
    for (int i = 0; i < 3; ++i)
        CaptionLabel(Frame2, rgbNames[i], Px(76), Px(rows[i] + 2), Px(19), Px(13));
    Text1 = Field(Frame2, 95, rows[0], QStringLiteral("Red"), QStringLiteral("255"));
    Text2 = Field(Frame2, 95, rows[1], QStringLiteral("Green"), QStringLiteral("0"));
    Text3 = Field(Frame2, 95, rows[2], QStringLiteral("Blue"), QStringLiteral("0"));

    const QString cmykNames[] = {QStringLiteral(" C:"), QStringLiteral(" M:"), QStringLiteral(" Y:"),
                                 QStringLiteral(" K:")};
    // Only this column reaches the fourth row, at 64. chkWeb, at 68 and 110 pixels wide from 4,
    // ends at 114, clear of the K caption at 125.
    for (int i = 0; i < 4; ++i)
        CaptionLabel(Frame2, cmykNames[i], Px(125), Px(rows[i] + 2), Px(19), Px(13));
    // The CMYK fields are locked, so they only show values.
    txtCyan = Field(Frame2, 143, rows[0], QStringLiteral("Cyan"), QStringLiteral("0"), true);
    txtMagenta = Field(Frame2, 143, rows[1], QStringLiteral("Magenta"), QStringLiteral("100"), true);
    txtYellow = Field(Frame2, 143, rows[2], QStringLiteral("Yellow"), QStringLiteral("100"), true);
    txtK = Field(Frame2, 143, rows[3], QStringLiteral("Black"), QStringLiteral("100"), true);

    chkWeb = Place<forms::CheckBox>(Frame2, Px(4), Px(68), Px(110), Px(15));
    chkWeb->SetCaption(QStringLiteral("Only web colors."));
}

void frmChart::CreateCodeBoxes()
{
    // The column of code boxes under the fields, with their captions above.
    struct CodeBox {
        int index;
        double top;
        const char* caption;
    };
    // Each entry gives its txtColor slot, its top in form pixels and its caption. Rows are 32
    // pixels apart and each caption sits 13 pixels above its box: the C++ box is at 106 and its
    // caption at 93.
    const CodeBox column[] = {{1, 106, "C++ Color:"},      {4, 138, " HTML Color:"},      {5, 170, " VB Hex Color:"},
                              {3, 202, " Decimal Color:"}, {8, 234, "Delphi Hex Color:"}, {9, 266, "Java Color:"}};
    for (const CodeBox& box : column) {
        txtColor[box.index] = Place<forms::TextBox>(this, 514, box.top, 97, 20);
        CaptionLabel(this, QLatin1String(box.caption), 514, box.top - 13, 97, 13);
    }
    // Never visible: the RGB() text is kept for whoever reads it.
    txtColor[2] = Place<forms::TextBox>(this, 514, 298, 97, 20);
    txtColor[2]->SetVisible(false);

    // The New and Old swatches sit beside the first two code boxes, at the same tops of 106 and
    // 138; lblSpyColor is designed in twips, hence Tw.
    lblSelColor = Place<forms::Label>(this, 621, 106, 55, 23);
    Label2 = Place<forms::Label>(this, 621, 138, 55, 23);
    lblSpyColor = Place<forms::Label>(this, Tw(9300), Tw(2580), Tw(840), Tw(285));
    // Border style 1 draws a single border, and back style 1 lets the back colour show, as a
    // swatch needs.
    for (forms::Label* swatch : {lblSelColor, Label2, lblSpyColor}) {
        swatch->SetBorderStyle(1);
        swatch->SetBackStyle(1);
    }
    lblSelColor->SetToolTipText(QStringLiteral("New Color"));
    Label2->SetToolTipText(QStringLiteral("Old Color"));
    // Its designed colour, which a bad colour file leaves.
    Label2->SetBackColor(win32::SystemColour(win32::COLOR_WINDOW));
    lblSpyColor->SetToolTipText(QStringLiteral("Mouse is on Color"));
    CaptionLabel(this, QStringLiteral("New"), 621, 94, 55, 12);
    CaptionLabel(this, QStringLiteral("Old"), 621, 126, 55, 12);
    Label9 = CaptionLabel(this, QStringLiteral("Pointer"), 620, 159, 56, 13);
}

void frmChart::CreateColourControls()
{
    // The frame is placed on the form through Tw, while picQBColors and txtColor[0] inside it take
    // twips; at 1050 twips the picture spans the frame's full width.
    fraQBColors = Place<forms::Frame>(this, Tw(6420), Tw(360), Tw(1050), Tw(3630));
    fraQBColors->SetBorderStyle(0);
    fraQBColors->SetBackColor(kDarkBlue);
    picQBColors = Place<forms::PictureBox>(fraQBColors, 0, 0, 1050, 3360);
    picQBColors->SetScaleMode(forms::vbPixels);
    picQBColors->SetFontName(QStringLiteral("MS Sans Serif"));
    picQBColors->SetFontSize(8.25);
    picQBColors->SetFontBold(true);
    // Its top is given in pixels and turned into twips by Px, while its width is already in twips.
    txtColor[0] = Place<forms::TextBox>(fraQBColors, 0, Px(226), 1050, Px(16));
    Label8 = CaptionLabel(this, QStringLiteral("QB Colors"), Tw(6420), 10, Tw(1050), 13);

    CaptionLabel(this, QStringLiteral("System Colors:"), 4, 273, 124, 13);
    cboSysColors = Place<forms::ComboBox>(this, 4, 287, 124, 21);
    cboSysColors->SetStyle(forms::vbComboDropdownList);
    cboSysColors->SetToolTipText(QStringLiteral("System Colors"));
    txtColor[6] = Place<forms::TextBox>(this, 4, 309, 124, 20);
    txtColor[7] = Place<forms::TextBox>(this, 4, 330, 124, 20);

    // Every txtColor box must exist by now: 0, 6 and 7 are made above and the rest in
    // CreateCodeBoxes. 0x80000008 is a system colour code, the sign bit plus index 8, which the
    // system colour table lists as Window Text.
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9, 0, 2}) {
        txtColor[i]->SetLocked(true);
        txtColor[i]->SetForeColor(i == 0 ? 0x80000008 : kFieldText);
    }

    chkHex = Place<forms::CheckBox>(this, 397, 277, 13, 13);
    chkHex->SetToolTipText(QStringLiteral("View Hex Code"));
    CaptionLabel(this, QStringLiteral("Hex"), 411, 277, 24, 13);

    // Each channel row is framed by a grey label one pixel larger on every side than its bar: 227
    // by 14 at (183, row - 1) around 225 by 12 at (184, row).
    const double rows[] = {293, 311, 330};
    const QString channels[] = {QStringLiteral("R"), QStringLiteral("G"), QStringLiteral("B")};
    for (int i = 0; i < 3; ++i) {
        CaptionLabel(this, channels[i], 172, rows[i], 10, 13);
        lblBorder[i] = Place<forms::Label>(this, 183, rows[i] - 1, 227, 14);
        lblBorder[i]->SetBorderStyle(1);
        lblBorder[i]->SetBackStyle(1);
        lblBorder[i]->SetBackColor(0x00C0C0C0);
        hsbRGB[i] = Place<forms::HScrollBar>(this, 184, rows[i], 225, 12);
        // A maximum of 255 lets the bar's value be the channel itself, and a large change of 16
        // steps the bar by sixteenths of its range.
        hsbRGB[i]->SetMax(255);
        hsbRGB[i]->SetLargeChange(16);
        txtRGB[i] = Place<forms::TextBox>(this, 413, rows[i] - 2, 24, 17);
        // Alignment 2 centres the text. Three characters hold up to 255 in decimal, and
        // chkHex_Click narrows the limit to two in hex.
        txtRGB[i]->SetAlignment(2);
        txtRGB[i]->SetFont(QStringLiteral("Small Fonts"), 6.75, false);
        txtRGB[i]->SetMaxLength(3);
    }

    // The shade bar spans 0 to 255, the range of the channel mean that ShowColor sets it to.
    hsbShade = Place<forms::HScrollBar>(this, 146, 362, 284, 12);
    hsbShade->SetMax(255);
    hsbShade->SetLargeChange(16);
    Label11 = CaptionLabel(this, QStringLiteral("Darker"), 146, 349, 60, 13);
    lblLighter = CaptionLabel(this, QStringLiteral("Lighter"), 370, 349, 60, 13);
    // Alignment 1 right-justifies Lighter against the bar's right end at 430, which is 370 plus
    // the label's width of 60.
    lblLighter->SetAlignment(1);

    cboPantone = Place<forms::ComboBox>(this, 458, 303, 215, 21);
    cboPantone->SetToolTipText(QStringLiteral("Select A Pantone Color"));
    lblPantone = Place<forms::Label>(this, 458, 327, 215, 21);
    lblPantone->SetBorderStyle(1);
    lblPantone->SetAlignment(2);
    lblPantone->SetToolTipText(QStringLiteral("Pantone Color"));
    lblPantone->SetForeColor(kFieldText);

    Timer1 = new forms::TimerControl(this);
    chkCapture = Place<forms::CheckBox>(this, 0, 0, 1, 1);
    chkCapture->SetVisible(false);
}

void frmChart::CreatePaletteControls()
{
    // The preset list and both palette captions start hidden; Label12 and Label14 share one spot
    // at 536, 6.
    cmbPreset = Place<forms::ComboBox>(this, 536, 21, 119, 21);
    cmbPreset->SetStyle(forms::vbComboDropdownList);
    cmbPreset->SetVisible(false);
    Label12 = CaptionLabel(this, QStringLiteral("Custom Colors"), 536, 6, 119, 13);
    Label14 = CaptionLabel(this, QStringLiteral("Safe Colors"), 536, 6, 119, 13);
    Label12->SetVisible(false);
    Label14->SetVisible(false);
    lblADDColor = Place<forms::Label>(this, 536, 53, 55, 28);
    lblADDColor->SetBorderStyle(1);
    lblADDColor->SetBackStyle(1);
    lblADDColor->SetVisible(false);
}

void frmChart::CreateViewerControls()
{
    // The drive, folder and file lists are designed in twips and converted by Tw.
    Drive = Place<forms::DriveListBox>(this, Tw(60), Tw(45), Tw(1860), Tw(315));
    Folder = Place<forms::DirListBox>(this, Tw(60), Tw(360), Tw(1860), Tw(1890));
    // Made with its pattern, so that the files are listed once.
    FileList = Place<forms::FileListBox>(this, Tw(45), Tw(2235), Tw(1875), Tw(1845),
                                         QStringLiteral("*.jpg;*.bmp;*.gif"));
    // The list needs an explicit element type, because the three controls are of different classes
    // and a braced list could not deduce one.
    for (QWidget* list : std::initializer_list<QWidget*>{Drive, Folder, FileList})
        SetListColours(list);
    cd2 = new forms::CommonDialog(this);
    CD1 = new forms::CommonDialog(this);

    Picture1 = Place<forms::PictureBox>(this, Tw(6450), Tw(120), Tw(825), Tw(3480));
    Picture1->SetBackColor(0x00A87856);
    Picture1->setToolTip(QStringLiteral("Thumbnails"));
    // Thumbnails step 900 twips down Picture1, the first at 15 rather than 0. The caption under
    // icon 0 is at 660, and for i of 1 or more it is at 1560 + 900(i - 1), which is 900i + 660:
    // icon 2 at 1800 has its caption at 2460.
    for (int i = 0; i < 8; ++i) {
        picIcon[i] = Place<forms::Image>(Picture1, 50, i == 0 ? 15 : 900 * i, 705, 615);
        picIcon[i]->SetStretch(true);
        Label1[i] = i == 0 ? Place<forms::Label>(Picture1, 60, 660, 675, 195)
                           : Place<forms::Label>(Picture1, 30, 1560 + 900 * (i - 1), 675, 195);
        Label1[i]->SetBackStyle(0);
        Label1[i]->SetForeColor(0x00FFFFFF);
        Label1[i]->SetFont(QStringLiteral("Small Fonts"), 6, false);
    }
    // A hidden shape the size of a thumbnail, 705 by 615, placed at the first icon's spot.
    Pic2[0] = Place<forms::ShapeControl>(Picture1, 60, 0, 705, 615);
    Pic2[0]->SetVisible(false);
    IconScroll = Place<forms::VScrollBar>(this, Tw(7350), Tw(120), Tw(155), Tw(3495));
    // The thumbnail bar starts with no range: a maximum of 0 and steps of one.
    IconScroll->SetMax(0);
    IconScroll->SetLargeChange(1);
    lblInfo = Place<forms::Label>(this, Tw(6720), Tw(3600), Tw(600), Tw(195));
    lblInfo->SetCaption(QStringLiteral("Files"));
    lblInfo->SetAlignment(2);
    lblInfo->SetAutoSize(true);
    lblInfo->SetFont(QStringLiteral("Arial"), 8.25, false);
    lblInfo->SetForeColor(kDarkBlue);

    // Picture2 is the viewport. NewImage, sized to its picture by AutoSize, is the picture inside
    // it, and ScrollViewerHome moves it back to 0, 0. Sample sits hidden inside Picture3 and is
    // given the same picture.
    Picture2 = Place<forms::PictureBox>(this, Tw(2055), Tw(120), Tw(4125), Tw(3495));
    Picture2->SetBorderStyle(forms::vbBSNone);
    Picture2->SetBackColor(0x00FCE4D2);
    Picture3 = Place<forms::PictureBox>(Picture2, 0, 0, 4125, 4175);
    Picture3->SetBorderStyle(forms::vbBSNone);
    Picture3->SetBackColor(0x00A87856);
    Sample = Place<forms::PictureBox>(Picture3, 0, 0, 4125, 5595);
    Sample->SetBorderStyle(forms::vbBSNone);
    Sample->SetAutoSize(true);
    Sample->SetVisible(false);
    NewImage = Place<forms::PictureBox>(Picture2, 0, 0, 4125, 3490);
    NewImage->SetBackColor(0x00A87856);
    NewImage->SetAutoSize(true);
    NewImage->setCursor(Qt::SizeAllCursor);

    ScaleBar = Place<forms::HScrollBar>(this, Tw(2580), Tw(3870), Tw(3605), Tw(140));
    // The scale runs from 5 to 500 and starts at 100, which ScaleMeter's 100% matches. It stays
    // disabled until RunFullScreenCommand enables it after a capture.
    ScaleBar->SetMin(5);
    ScaleBar->SetMax(500);
    ScaleBar->SetValue(100);
    ScaleBar->SetEnabled(false);
    ScaleBar->SetLargeChange(1);
    Label13 = CaptionLabel(this, QStringLiteral("Scale:"), Tw(2040), Tw(3840), 34, 13);
    ScaleMeter = CaptionLabel(this, QStringLiteral("100%"), Tw(6210), Tw(3840), 34, 13);
    ScaleMeter->SetAutoSize(true);
    HMove = Place<forms::HScrollBar>(this, Tw(2055), Tw(3675), Tw(4125), Tw(155));
    VMove = Place<forms::VScrollBar>(this, Tw(6255), Tw(120), Tw(155), Tw(3495));
    // The casts give the braced list a single element type, because HMove and VMove are of
    // different classes.
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(HMove), static_cast<forms::ScrollBar*>(VMove)}) {
        bar->SetMax(0);
        bar->SetLargeChange(1);
    }
    // The whole viewer starts hidden; the capture commands show it.
    HideViewerControls();
}

void frmChart::HideViewerControls()
{
    SetVisibility(false, Picture1, Picture2, lblInfo, IconScroll, VMove, HMove, Label13, ScaleBar, ScaleMeter);
}

void frmChart::CreateAboutControls()
{
    // picBackBuffer holds the painted gradient, picBuffer composes each frame of the credits over
    // a copy of it, and picOut shows the finished frame. All three and both back-button images
    // start hidden.
    picBackBuffer = Place<forms::PictureBox>(this, Tw(2040), Tw(120), Tw(4335), Tw(3480));
    picBackBuffer->SetBackColor(0x00C0C0C0);
    picBuffer = Place<forms::PictureBox>(this, Tw(2100), Tw(90), Tw(4200), Tw(3360));
    picBuffer->SetBackColor(0x00C0C0C0);
    picBuffer->SetForeColor(0x00FFFFFF);
    picBuffer->SetFontName(QStringLiteral("Arial"));
    picBuffer->SetFontSize(12);
    picBuffer->SetFontBold(true);
    picOut = Place<forms::PictureBox>(this, Tw(2100), Tw(165), Tw(4200), Tw(3360));
    picOut->SetBackColor(0);
    // Image1 and Image2 share one place: the resting back button and the hover picture that
    // Image1_MouseMove swaps in.
    Image1 = Place<forms::Image>(this, Tw(3840), Tw(3660), Tw(825), Tw(360));
    Image2 = Place<forms::Image>(this, Tw(3840), Tw(3660), Tw(825), Tw(360));
    SetVisibility(false, picBackBuffer, picBuffer, picOut, Image1, Image2);
    ReDrawTimer = new forms::TimerControl(this);
    // mnuAbout_Click sets the interval to 22 before it enables the timer.
    ReDrawTimer->SetInterval(1);
}

// Member pointers let one table fill each pair of image members. The places are in twips, as
// ToolImage expects, and name and hoverName are the picture names.
struct frmChart::ToolButton {
    forms::Image* frmChart::*resting;
    forms::Image* frmChart::*hover;
    double left, top, width, height;
    double hoverLeft, hoverTop, hoverWidth, hoverHeight;
    const char* name;
    const char* hoverName;
    const char* toolTip;
};

// The order of the twelve entries is the order of the pictures ReadToolPictures returns, and
// CreateToolButtons reads those pictures by index.
const frmChart::ToolButton frmChart::ToolButtons[] = {
    {&frmChart::imgADD, &frmChart::cmdADD, 8955, 840, 825, 360, 8955, 840, 825, 360, "imgADD", "cmdADD",
     "Add to Custom Pallette"},
    {&frmChart::imgExit, &frmChart::cmdExit, 9780, 5340, 420, 435, 9720, 5280, 540, 540, "imgExit", "cmdExit", "Exit"},
    {&frmChart::imgPreset, &frmChart::cmdPreset, 8100, 5325, 600, 525, 8040, 5280, 705, 615, "imgPreset", "cmdPreset",
     "Pallette"},
    {&frmChart::imgCapture, &frmChart::cmdCapture, 6540, 5340, 480, 525, 6480, 5280, 615, 600, "imgCapture",
     "cmdCapture", "Capture Full Screen"},
    {&frmChart::imgHide, &frmChart::cmdHide, 9300, 5370, 390, 390, 9300, 5340, 450, 450, "imgHide", "cmdHide",
     "Hide Me"},
    {&frmChart::imgPicker, &frmChart::cmdPicker, 7560, 5340, 510, 525, 7500, 5280, 630, 600, "imgPicker", "cmdPicker",
     "Capture Color"},
    {&frmChart::imageLoad, &frmChart::cmdLoad, 0, 5400, 555, 525, 0, 5400, 600, 525, "imageLoad", "cmdLoad",
     "Open File"},
    {&frmChart::imgSave, &frmChart::cmdSave, 540, 5400, 525, 525, 600, 5325, 555, 585, "imgSave", "cmdSave",
     "Save File"},
    {&frmChart::imgCopy, &frmChart::cmdCopy, 1080, 5400, 495, 525, 1095, 5340, 540, 555, "imgCopy", "cmdCopy", "Copy"},
    {&frmChart::imgPrint, &frmChart::cmdPrint, 1620, 5400, 495, 525, 1620, 5295, 615, 600, "imgPrint", "cmdPrint",
     "Print"},
    {&frmChart::imgRect, &frmChart::cmdRect, 7080, 5340, 435, 525, 7020, 5280, 555, 600, "imgRect", "cmdRect",
     "Capture Rectangular Area"},
    {&frmChart::imgHelp, &frmChart::cmdHelp, 8760, 5280, 465, 525, 8700, 5280, 540, 555, "imgHelp", "cmdHelp",
     "Help/About"},
};

// Reads only the resting pictures, one per entry in table order; the hover pictures are left for
// later.
std::vector<QImage> frmChart::ReadToolPictures()
{
    std::vector<QImage> pictures;
    for (const ToolButton& button : ToolButtons)
        pictures.push_back(FormPicture(QLatin1String(button.name)));
    return pictures;
}

void frmChart::CreateToolButtons(const std::vector<QImage>& pictures)
{
    for (size_t i = 0; i < std::size(ToolButtons); ++i) {
        const ToolButton& button = ToolButtons[i];
        // These are references to the members, so the assignments below fill frmChart's own
        // pointers, such as imgADD and cmdADD.
        forms::Image*& resting = this->*button.resting;
        forms::Image*& hover = this->*button.hover;
        resting = ToolImage(this, button.left, button.top, button.width, button.height);
        hover = ToolImage(this, button.hoverLeft, button.hoverTop, button.hoverWidth, button.hoverHeight);
        // pictures[i] relies on pictures holding one picture per entry, as ReadToolPictures builds
        // it.
        resting->SetPicture(pictures[i]);
        // A hover picture shows only under the pointer; it is decoded then.
        const QString hoverPath = FormPicturePath(QLatin1String(button.hoverName));
        // Only the size is read now, so the image can be laid out; the path is captured by value
        // because the lambda outlives this loop.
        hover->SetDeferredPicture(forms::ReadPictureSize(hoverPath),
                                  [hoverPath] { return forms::LoadPicture(hoverPath); });
        hover->SetToolTipText(QLatin1String(button.toolTip));
        hover->SetVisible(false);
    }
    // The Add button's resting picture starts hidden, unlike the other eleven.
    imgADD->SetVisible(false);
}

void frmChart::CreateMenus()
{
    // The tray menu nests a Capture submenu, and the window's own Capture menu repeats its three
    // items; mnuHelp gets no title or items here.
    mnuTray = new forms::Menu(this);
    mnuTray->setTitle(QStringLiteral("Tray"));
    mnuTrayShow = new forms::MenuItem(*mnuTray, QStringLiteral("Show Me"));
    mnuTrayCapture = new forms::Menu(*mnuTray, QStringLiteral("Capture"));
    mnuTrayScreen = new forms::MenuItem(*mnuTrayCapture, QStringLiteral("Full Screen"));
    mnuTrayRectangle = new forms::MenuItem(*mnuTrayCapture, QStringLiteral("Rectangle"));
    mnuTrayColor = new forms::MenuItem(*mnuTrayCapture, QStringLiteral("Color"));
    mnuTrayExit = new forms::MenuItem(*mnuTray, QStringLiteral("Exit"));
    mnuCapture = new forms::Menu(this);
    mnuCapture->setTitle(QStringLiteral("Capture"));
    mnuScreen = new forms::MenuItem(*mnuCapture, QStringLiteral("Full Screen"));
    mnuRectangle = new forms::MenuItem(*mnuCapture, QStringLiteral("Rectangle"));
    mnuColor = new forms::MenuItem(*mnuCapture, QStringLiteral("Color"));
    mnuHelp = new forms::Menu(this);
}
