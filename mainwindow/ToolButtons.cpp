// Hover feedback: a tool button shows its hover image, which carries its tool
// tip and Click, once the pointer has moved over its resting image; fields
// and code boxes turn red under the pointer.

#include "mainwindow/frmChart.h"

namespace {

// The colour a field, a code box or lblPantone takes under the pointer; kFieldText is the colour
// that Frame2_MouseMove and ResetHoverState put back.
constexpr int32_t kHoverRed = 0x000000FF;
constexpr int32_t kFieldText = 0x00800000;

// Swaps a resting image for its hover image. Nothing in this file hides the hover image when the
// pointer leaves it; it stays up until ResetHoverState shows the resting image again.
void ShowHover(forms::Image* resting, forms::Image* hover)
{
    resting->SetVisible(false);
    hover->SetVisible(true);
}

} // namespace

void frmChart::ConnectToolButtons()
{
    // Twelve resting/hover pairs. The Click handlers sit on the hover images, so a button answers
    // a click only after the pointer has moved over its resting image.
    const std::pair<forms::Image*, forms::Image*> pairs[] = {
        {imgADD, cmdADD},   {imgExit, cmdExit},     {imgPreset, cmdPreset}, {imgCapture, cmdCapture},
        {imgHide, cmdHide}, {imgPicker, cmdPicker}, {imageLoad, cmdLoad},   {imgSave, cmdSave},
        {imgCopy, cmdCopy}, {imgPrint, cmdPrint},   {imgRect, cmdRect},     {imgHelp, cmdHelp},
    };
    for (const auto& [resting, hover] : pairs)
        resting->MouseMove = [resting, hover](int, int, float, float) { ShowHover(resting, hover); };

    // The ten entry fields turn red on a move and stay red until the pointer crosses Frame2 or
    // ResetHoverState runs.
    for (forms::TextBox* field : {txtH, txtS, txtB, Text1, Text2, Text3, txtCyan, txtMagenta, txtYellow, txtK})
        field->MouseMove = [field](int, int, float, float) { field->SetForeColor(kHoverRed); };
    for (forms::TextBox* box : txtColor)
        box->MouseMove = [box](int, int, float, float) { box->SetForeColor(kHoverRed); };
    lblPantone->MouseMove = [this](int, int, float, float) { lblPantone->SetForeColor(kHoverRed); };
    // A move over the frame around the entry fields sets back only those ten fields; the code
    // boxes and lblPantone keep their hover colour.
    Frame2->MouseMove = [this](int, int, float, float) { Frame2_MouseMove(); };
}

void frmChart::Frame2_MouseMove()
{
    for (forms::TextBox* field : {txtH, txtS, txtB, Text1, Text2, Text3, txtCyan, txtMagenta, txtYellow, txtK})
        field->SetForeColor(kFieldText);
}

// Puts every tool button back to its resting image. The About view's Image1/Image2 pair is reset
// only while picOut is shown, and the ADD pair only while its hover image is up. Preset is always
// forced to its resting image.
void frmChart::ResetHoverState()
{
    if (picOut->Visible()) {
        Image1->SetVisible(true);
        Image2->SetVisible(false);
    }
    if (cmdADD->Visible()) {
        imgADD->SetVisible(true);
        cmdADD->SetVisible(false);
    }
    imgExit->SetVisible(true);
    cmdExit->SetVisible(false);
    cmdPreset->SetVisible(false);
    imgPreset->SetVisible(true);
    const std::pair<forms::Image*, forms::Image*> rest[] = {
        {imgCapture, cmdCapture}, {imgHide, cmdHide}, {imageLoad, cmdLoad}, {imgSave, cmdSave},     {imgCopy, cmdCopy},
        {imgPrint, cmdPrint},     {imgRect, cmdRect}, {imgHelp, cmdHelp},   {imgPicker, cmdPicker},
    };
    for (const auto& [resting, hover] : rest) {
        resting->SetVisible(true);
        hover->SetVisible(false);
    }
    // Indices 0 and 2 are not in this set, so those two code boxes keep whatever colour they have.
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
        txtColor[i]->SetForeColor(kFieldText);
    lblPantone->SetForeColor(kFieldText);
}
