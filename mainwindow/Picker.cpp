// The picker view's interaction: the picker modes, presses and left-button
// drags in the field and on the slider, the hot rectangles, "Only web
// colors." and the two swatches.

#include "mainwindow/frmChart.h"

#include "colour/Conversions.h"
#include "colour/Mod_Color.h"
#include "colour/PickerField.h"
#include "colour/PickerMapping.h"
#include "colour/PickerMarks.h"
#include "colour/PickerSlider.h"
#include "vb/App.h"
#include "vb/Error.h"
#include "vb/Numbers.h"
#include "vb/Strings.h"
#include "win32/Colours.h"
#include "win32/Gdi.h"

namespace {

// The colour a swatch shows: a system colour code stands for its current colour.
int32_t ShownColour(int32_t colour) { return colour < 0 ? win32::GetSysColor(colour & 0xFF) : colour; }

void ShowNumber(forms::TextBox* field, int32_t value) { field->SetText(QString::number(value)); }

// The marker and arrow places for a colour, one function a picker mode.
void PlaceForHue(const HSBColor& v)
{
    // In hue mode the slider holds the hue, and the field holds saturation across from its left
    // edge and brightness measured from its bottom edge.
    gSliderY = SliderYForHue(v.H, gSliderRect.Top);
    gPickerX = FieldXForPercent(v.S, gPickerRect.Left);
    gPickerY = FieldYForPercent(v.B, gPickerRect.Bottom);
}

// In saturation mode the field's x is the hue and its y the brightness, while the slider holds the
// saturation.
void PlaceForSaturation(const HSBColor& v)
{
    gPickerX = FieldXForHue(v.H, gPickerRect.Left);
    gPickerY = FieldYForPercent(v.B, gPickerRect.Bottom);
    gSliderY = SliderYForPercent(v.S, gSliderRect.Top);
}

// In brightness mode the field's x is the hue and its y the saturation, while the slider holds the
// brightness.
void PlaceForBrightness(const HSBColor& v)
{
    gPickerX = FieldXForHue(v.H, gPickerRect.Left);
    gPickerY = FieldYForPercent(v.S, gPickerRect.Bottom);
    gSliderY = SliderYForPercent(v.B, gSliderRect.Top);
}

} // namespace

void frmChart::ConnectPicker()
{
    optH->Click = [this] { optH_Click(); };
    optS->Click = [this] { optS_Click(); };
    optB->Click = [this] { optB_Click(); };
    chkWeb->Click = [this] { chkWeb_Click(); };
    Label2->Click = [this] { Label2_Click(); };
    Label2->DblClick = [this] { Label2_DblClick(); };
    lblSelColor->Click = [this] { lblSelColor_Click(); };
    ConnectEntryFields();
}

void frmChart::DrawMarks()
{
    DrawPicker();
    DrawArrows();
}

void frmChart::EraseMarks()
{
    ErasePicker();
    EraseArrows();
}

// The arrows are drawn and erased at gSliderY rounded the same way, so gSliderY must not change
// between drawing them and erasing them.
void frmChart::DrawArrows() { DrawSliderArrows(vb::CInt(gSliderY)); }

void frmChart::EraseArrows() { EraseSliderArrows(vb::CInt(gSliderY)); }

// The colour painted on the slider 5 pixels in from its left edge, at the arrows' height.
int32_t frmChart::SliderPixel() { return Point(gSliderRect.Left + 5, vb::CLng(gSliderY)); }

void frmChart::PaintHueField(int32_t hue)
{
    int16_t r, g, b;
    SplitRGB(hue, r, g, b);
    PaintPickerH(r, g, b);
}

// The slider shades the fully saturated, fully bright colour of hue H, with B passed as a
// fraction: B = 50 gives 0.5.
void frmChart::PaintSaturationSlider(float H, float B)
{
    int16_t r, g, b;
    HSBToRGB({H, 100, 100}, r, g, b);
    PaintSliderS(hDC(), r, g, b, B / 100);
}

void frmChart::PaintBrightnessSlider(float H, float S)
{
    int16_t r, g, b;
    HSBToRGB({H, S, 100}, r, g, b);
    PaintSliderB(hDC(), r, g, b);
}

void frmChart::WriteRGBFields(int32_t colour)
{
    int16_t r, g, b;
    SplitRGB(colour, r, g, b);
    Text1->SetText(QString::number(r));
    Text2->SetText(QString::number(g));
    Text3->SetText(QString::number(b));
}

void frmChart::optH_Click()
{
    gPickerMode = PickerHue;
    vb::ResumeNext ignoreFailure;
    // A failure in LoadMode is ignored here and in optB_Click, while optS_Click lets it propagate.
    ignoreFailure([this] { LoadMode(PickerHue); });
}

void frmChart::optS_Click()
{
    gPickerMode = PickerSaturation;
    LoadMode(PickerSaturation);
}

void frmChart::optB_Click()
{
    gPickerMode = PickerBrightness;
    vb::ResumeNext ignoreFailure;
    ignoreFailure([this] { LoadMode(PickerBrightness); });
}

// Rebuilds the picker view from the New Color swatch: converts it to HSB, paints the field and
// slider of the mode, places the marker and arrows, and fills the RGB and HSB fields.
void frmChart::LoadMode(int32_t lMode)
{
    gPickerMode = static_cast<int16_t>(lMode);
    Cls();
    const int32_t c = lblSelColor->BackColor();
    const HSBColor hsb = RGBToHSB(c);
    if (lMode == PickerHue) {
        PaintSliderH();
        // In hue mode the arrows must be placed before the field is painted, because the field
        // takes its colour from the slider pixel at gSliderY.
        PlaceForHue(hsb);
        DrawArrows();
        PaintHueField(SliderPixel());
        DrawPicker();
    } else if (lMode == PickerSaturation) {
        // The field's fixed value is passed as a fraction: S = 40 gives 0.4.
        PaintPickerS(hsb.S / 100);
        PlaceForSaturation(hsb);
        DrawArrows();
        DrawPicker();
        PaintSaturationSlider(hsb.H, hsb.B);
    } else if (lMode == PickerBrightness) {
        PaintPickerB(hsb.B / 100);
        PlaceForBrightness(hsb);
        DrawArrows();
        PaintBrightnessSlider(hsb.H, hsb.S);
        DrawPicker();
    }
    WriteRGBFields(c);
    // Rounded here, where ShowColor drops the fractions.
    ShowNumber(txtH, vb::CInt(hsb.H));
    ShowNumber(txtS, vb::CInt(hsb.S));
    ShowNumber(txtB, vb::CInt(hsb.B));
    ShowSystemDrawing(*this);
}

void frmChart::chkWeb_Click()
{
    // Repaints only after mLoaded is set, so a click during loading only records the choice.
    gWebOnly = chkWeb->Value() == forms::vbChecked;
    if (mLoaded)
        UpdateFromHSB();
}

// Redraws the picker view from the H, S and B text fields, choosing the mode by the option buttons
// rather than gPickerMode.
void frmChart::UpdateFromHSB()
{
    if (Mode != ModePicker)
        return;
    // The marks are erased before the Place functions move gPickerX, gPickerY and gSliderY;
    // erasing afterwards would hit the new places.
    EraseMarks();
    // Val reads a text that is no number as 0, the hue handed on included.
    const HSBColor hsb{FieldValue(txtH), FieldValue(txtS), FieldValue(txtB)};
    if (optH->Value()) {
        PlaceForHue(hsb);
        PaintSliderH();
        PaintHueField(SliderPixel());
        DrawPicker();
    } else if (optS->Value()) {
        PlaceForSaturation(hsb);
        PaintPickerS(hsb.S / 100);
        PaintSaturationSlider(hsb.H, hsb.B);
        DrawPicker();
    } else if (optB->Value()) {
        PlaceForBrightness(hsb);
        PaintPickerB(hsb.B / 100);
        PaintBrightnessSlider(hsb.H, hsb.S);
        DrawPicker();
    }
    WriteColorCodes();
    // The arrows are drawn last, at the new gSliderY.
    DrawArrows();
}

void frmChart::Form_MouseDown(int Button, int /*Shift*/, float X, float Y)
{
    // A left press ends an armed screen colour pick; it then picks as any
    // press, but only where it lies on this window.
    if (mCapturing && Button == forms::vbLeftButton && !EndScreenPick(X, Y))
        return;
    if (Mode == ModePicker)
        PickInPickerView(X, Y);
    else if (PaletteShown())
        PickPaletteBox(X, Y, Mode);
}

void frmChart::PickInPickerView(float X, float Y)
{
    // The two tests are independent, so a press is checked against both the field and the slider;
    // each sets its own drag flag.
    if (InRect(gPickerRect, X, Y)) {
        mPickerDrag = true;
        SetMousePointer(forms::vbCustom);
        PickInPicker(X, Y);
    }
    if (OnSlider(gSliderRect, X, Y)) {
        mSliderDrag = true;
        PickOnSlider(X, static_cast<float>(ClampToSlider(gSliderRect, Y)));
    }
}

void frmChart::PickInPicker(float x, float y)
{
    ErasePicker();
    gPickerX = vb::CLng(x);
    gPickerY = vb::CLng(y);
    DrawPicker();
    // This is the field pixel under the marker, which stays the New Color only in hue mode.
    int32_t p = win32::GetPixel(hDC(), gPickerX, gPickerY);
    const int32_t hueAtX = HueAtFieldX(gPickerX, gPickerRect.Left);
    const int32_t percentAtY = PercentAtFieldY(gPickerY, gPickerRect.Top);
    if (optS->Value()) {
        ShowNumber(txtB, percentAtY);
        ShowNumber(txtH, hueAtX);
        // The slider is repainted for the hue and percent under the marker before it is read back
        // below.
        PaintSaturationSlider(hueAtX, percentAtY);
    }
    if (optB->Value()) {
        ShowNumber(txtS, percentAtY);
        ShowNumber(txtH, hueAtX);
        PaintBrightnessSlider(hueAtX, percentAtY);
    }
    if (optH->Value()) {
        // In hue mode the field's x gives the saturation rather than the hue.
        ShowNumber(txtS, PercentAtFieldX(gPickerX, gPickerRect.Left));
        ShowNumber(txtB, percentAtY);
    } else {
        // Read back from the slider just painted, at the arrows' height.
        p = SliderPixel();
    }
    WriteRGBFields(p);
    lblSelColor->SetBackColor(p);
    WriteColorCodes();
    ResetPantonePrompts();
}

void frmChart::PickOnSlider(float /*x*/, float y)
{
    // The arrows are erased at the old gSliderY before it takes the new y, which is kept
    // unrounded.
    EraseArrows();
    DrawSliderArrows(vb::CInt(y));
    gSliderY = y;
    const int32_t p = Point(gSliderRect.Left + 5, y);
    if (optH->Value()) {
        ShowNumber(txtH, HueAtSliderY(y, gPickerRect.Top));
        // The field is not repainted during the drag, so the colour is rebuilt from the slider
        // pixel and the S and B fields; Val reads text that is not a number as 0.
        SetColorFromSliderHue(vb::CInt(vb::Val(txtS->Text())), vb::CInt(vb::Val(txtB->Text())));
    } else {
        WriteRGBFields(p);
        lblSelColor->SetBackColor(p);
        WriteColorCodes();
    }
    if (optS->Value())
        ShowNumber(txtS, PercentAtSliderY(y, gPickerRect.Top));
    if (optB->Value())
        ShowNumber(txtB, PercentAtSliderY(y, gPickerRect.Top));
}

// Each step runs even if an earlier one fails; a failing step leaves its values at 0.
void frmChart::SetColorFromSliderHue(int16_t S, int16_t B)
{
    vb::ResumeNext skipFailing;
    int16_t r = 0, g = 0, b = 0;
    skipFailing([&] { SplitRGB(SliderPixel(), r, g, b); });
    int16_t red = 0, green = 0, blue = 0;
    skipFailing([&] { red = HueChannelAt(r, S, B); });
    skipFailing([&] { green = HueChannelAt(g, S, B); });
    skipFailing([&] { blue = HueChannelAt(b, S, B); });
    skipFailing([&] { lblSelColor->SetBackColor(RGB(red, green, blue)); });
}

void frmChart::Form_MouseMove(int Button, int /*Shift*/, float X, float Y)
{
    // The hover state is reset on every move, before drags are told apart from plain moves.
    ResetHoverState();
    if (Button != forms::vbLeftButton)
        return;
    if (InRect(mHotInner, X, Y)) {
        // A mode past PickerBrightness has no picker to reload.
        if (gPickerMode > PickerBrightness)
            return;
        // Dragging into the inner hot rectangle restores gRestoreColor and redraws the view at
        // once.
        lblSelColor->SetBackColor(gRestoreColor);
        LoadMode(gPickerMode);
        return;
    }
    if (InRect(mHotOuter, X, Y)) {
        ShowSystemDrawing(*this);
        mHotPressed = true;
        return;
    }
    // Otherwise a left-button drag picks just as a press does.
    if (Mode == ModePicker)
        PickInPickerView(X, Y);
    else if (PaletteShown())
        PickPaletteBox(X, Y, Mode);
}

void frmChart::Form_MouseUp(int /*Button*/, int /*Shift*/, float X, float Y)
{
    // Nothing confines the pointer on this platform, so there is none to free.
    mPickerDrag = false;
    SetMousePointer(forms::vbDefault);
    if (InRect(mHotInner, X, Y))
        return;
    // The colour is restored only when a press in the outer hot rectangle is released inside it.
    if (mHotPressed && InRect(mHotOuter, X, Y)) {
        lblSelColor->SetBackColor(gRestoreColor);
        mHotPressed = false;
    }
    // The field is repainted only at the end of a slider drag, not during it.
    if (mSliderDrag)
        RepaintFieldAfterSlider();
    ShowSystemDrawing(*this);
    mSliderDrag = false;
    WriteColorCodes();
}

void frmChart::RepaintFieldAfterSlider()
{
    if (optH->Value()) {
        ErasePicker();
        // Here the slider is read 3 pixels in from its left edge, whereas SliderPixel reads 5
        // pixels in; the New Color then becomes the repainted field's pixel under the marker.
        PaintHueField(win32::GetPixel(hDC(), gSliderRect.Left + 3, vb::CLng(gSliderY)));
        DrawPicker();
        const int32_t c = Point(gPickerX, gPickerY);
        WriteRGBFields(c);
        lblSelColor->SetBackColor(c);
    } else if (optS->Value()) {
        ErasePicker();
        // In saturation and brightness modes the field is repainted from the text fields, whose
        // values the slider drag has just set.
        PaintPickerS(FieldValue(txtS) / 100);
        DrawPicker();
    } else if (optB->Value()) {
        ErasePicker();
        PaintPickerB(FieldValue(txtB) / 100);
        DrawPicker();
    }
}

void frmChart::Label2_Click()
{
    // Label2's colour becomes the New Color, with a system colour code resolved to its current
    // colour; the view is redrawn only in a picker mode.
    lblSelColor->SetBackColor(ShownColour(Label2->BackColor()));
    if (gPickerMode <= PickerBrightness)
        LoadMode(gPickerMode);
}

// A double click sets the New Color without redrawing the picker.
void frmChart::Label2_DblClick() { lblSelColor->SetBackColor(ShownColour(Label2->BackColor())); }

// The New Color swatch takes clicks without any visible effect.
void frmChart::lblSelColor_Click() { }
