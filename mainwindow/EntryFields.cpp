// The colour entry fields: R, G and B typed into the New Color, H, S and B
// typed into the picker, C, M, Y and K following R, G and B, and the range
// checks with their sounds and boxes.

#include "mainwindow/frmChart.h"

#include "app/Mod_Form.h"
#include "colour/Conversions.h"
#include "colour/Mod_Color.h"
#include "colour/PickerField.h"
#include "colour/PickerMapping.h"
#include "forms/MsgBox.h"
#include "vb/Numbers.h"
#include "vb/Strings.h"
#include "winmm/Sound.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// An empty title is the program's name.
const QString ProgramName;
// Title of the boxes for R, G and B values refused at validation and for H, S and B text that is
// not a number.
const QString Pellomar = QStringLiteral("Pellomar");

// The three "Range" texts are shown when a field is left, and the two "Value" texts while H, S or
// B is being typed.
const QString RGBRange = QStringLiteral("Enter an Integer between 0 and 255.");
const QString HueRange = QStringLiteral("Enter an Integer between 0 and 360.");
const QString PercentRange = QStringLiteral("Enter an Integer between 0 and 100.");
const QString HueValue = QStringLiteral("Enter an Integer Value Between 0 and 360");
const QString PercentValue = QStringLiteral("Enter an Integer Value Between 0 and 100");

// The whole text read as a number, blanks around it allowed; none for an
// empty text or one that holds anything else.
std::optional<double> NumberIn(const QString& text)
{
    bool ok = false;
    // Trimmed and parsed whole, so " 42 " reads 42 but "12abc" reads none; infinities and NaN are
    // rejected as well.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The number the text begins with ("12abc" reads 12); none when it begins
// with no number.
std::optional<double> LeadingNumber(const QString& text)
{
    // Only text that starts, after blanks and an optional sign, with a digit, a dot and digit, or
    // an &H or &O prefix reaches vb::Val.
    static const QRegularExpression startsWithNumber(QStringLiteral(R"(^\s*[+-]?\s*(\d|\.\d|&[HhOo][0-9A-Fa-f]))"));
    if (!startsWithNumber.match(text).hasMatch())
        return std::nullopt;
    return vb::Val(text);
}

bool IsWholeNumber(std::optional<double> value, int n)
{
    // Bounds are inclusive with n = 255: 255 passes, while 255.5, -1, 256 and none fail.
    return value && *value >= 0 && *value == std::floor(*value) && *value <= n;
}

// Uses the strict NumberIn, so "12abc" fails here, though Field_Validate accepts it.
bool HoldsWholeNumber(const forms::TextBox* field, int n) { return IsWholeNumber(NumberIn(field->Text()), n); }

void Refuse(const QString& message, const QString& title)
{
    // Asynchronous, so the box opens without waiting for the sound to end.
    PlayWave(QStringLiteral("BOING"), win32::SND_ASYNC);
    forms::MsgBox(message, forms::vbOKOnly, title);
}

void DigitsOnly(int& KeyAscii)
{
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    // A zeroed KeyAscii drops the key: a minus sign or a dot is never typed, so a typed value can
    // only be negative or fractional if it arrives some other way.
    if (!digit && KeyAscii != forms::vbKeyBack)
        KeyAscii = 0;
}

} // namespace

void frmChart::ConnectEntryFields()
{
    for (forms::TextBox* field : {Text1, Text2, Text3}) {
        // Marks the next Change as coming from a keystroke; Change handlers apply the colour only
        // while this is set.
        field->KeyDown = [this](int&, int) { mTyping = true; };
        field->KeyPress = DigitsOnly;
        field->Validate = [this, field](bool& Cancel) { Field_Validate(field, 255, RGBRange, Pellomar, Cancel); };
    }
    Text1->Change = [this] { RGBField_Change(Text1); };
    Text2->Change = [this] { RGBField_Change(Text2); };
    // B has its own handler because it tests the range before writing C, M, Y and K.
    Text3->Change = [this] { Text3_Change(); };

    // One row per H, S or B field. The string references point at the namespace constants, which
    // outlive the lambdas that copy the row.
    struct HSBField {
        forms::TextBox* field;
        void (frmChart::*apply)(float);
        int16_t maximum;
        const QString& range;
        const QString& value;
    };
    const HSBField hsbFields[] = {{txtH, &frmChart::ApplyHue, 360, HueRange, HueValue},
                                  {txtS, &frmChart::ApplySaturation, 100, PercentRange, PercentValue},
                                  {txtB, &frmChart::ApplyBrightness, 100, PercentRange, PercentValue}};
    for (const HSBField& f : hsbFields) {
        f.field->KeyPress = [this](int& KeyAscii) {
            DigitsOnly(KeyAscii);
            ResetPantonePrompts();
        };
        // Runs on every key release, so each keystroke repaints the picker with the field's
        // current value.
        f.field->KeyUp = [this, f](int&, int) { HSBField_KeyUp(f.field, f.apply, f.value); };
        f.field->Validate = [this, f](bool& Cancel) {
            Field_Validate(f.field, f.maximum, f.range, ProgramName, Cancel);
        };
    }

    // Any key, not only digits, arms the out-of-range check in txtK_Change.
    txtK->KeyPress = [this](int&) { mTyping = true; };
    txtK->Change = [this] { txtK_Change(); };
    txtK->Validate = [this](bool& Cancel) { txtK_Validate(Cancel); };
}

float frmChart::FieldValue(const forms::TextBox* field) { return vb::CSng(vb::Val(field->Text())); }

void frmChart::RGBField_Change(forms::TextBox* field)
{
    // An emptied field changes nothing, so clearing it to retype keeps the current C, M, Y and K.
    if (field->Text().isEmpty())
        return;
    // C, M, Y and K follow every change, whether it is typed or not; only a typed change reaches
    // ApplyTypedRGB.
    WriteCMYK();
    if (mTyping)
        ApplyTypedRGB(field);
}

void frmChart::Text3_Change()
{
    if (Text3->Text().isEmpty())
        return;
    // The range test comes first here: a B above 255 leaves C, M, Y and K as they were.
    if (!HoldsWholeNumber(Text3, 255))
        return;
    WriteCMYK();
    if (mTyping)
        ApplyTypedRGB(Text3);
}

void frmChart::ApplyTypedRGB(forms::TextBox* field)
{
    // Out of range, the flag stays set for the next change.
    if (!HoldsWholeNumber(field, 255))
        return;
    // Only the changed field is range-checked; the other two are read with vb::Val as they stand.
    ApplyRGBFields();
    mTyping = false;
    ResetPantonePrompts();
}

void frmChart::WriteCMYK()
{
    // Each field must read as a plain number for the conversion to run. Otherwise the four fields
    // show a default-constructed CMYKColor.
    const std::optional<double> r = NumberIn(Text1->Text()), g = NumberIn(Text2->Text()), b = NumberIn(Text3->Text());
    CMYKColor cmyk;
    if (r && g && b)
        cmyk = RGBToCMYK(vb::CInt(*r), vb::CInt(*g), vb::CInt(*b));
    txtCyan->SetText(QString::number(cmyk.C));
    txtMagenta->SetText(QString::number(cmyk.M));
    txtYellow->SetText(QString::number(cmyk.Y));
    txtK->SetText(QString::number(cmyk.K));
}

void frmChart::txtK_Change()
{
    // K leaves 0 to 255 only for an R, G or B above 255, at the keystroke that makes it.
    if (mTyping && !HoldsWholeNumber(txtK, 255))
        Refuse(RGBRange, ProgramName);
}

void frmChart::txtK_Validate(bool& Cancel)
{
    if (HoldsWholeNumber(txtK, 255))
        return;
    Refuse(RGBRange, ProgramName);
    Cancel = true;
}

void frmChart::Field_Validate(forms::TextBox* field, int16_t maximum, const QString& message, const QString& title,
                              bool& Cancel)
{
    // A leading number is accepted, so "12abc" becomes "12"; "300" against 255 is refused, and
    // Cancel keeps the focus in the field.
    const std::optional<double> value = LeadingNumber(field->Text());
    if (IsWholeNumber(value, maximum)) {
        // The value has passed the whole-number and range checks, so the cast drops nothing.
        field->SetText(QString::number(static_cast<int>(*value)));
        return;
    }
    Refuse(message, title);
    Cancel = true;
}

void frmChart::ApplyRGBFields()
{
    const int16_t r = vb::CInt(vb::Val(Text1->Text()));
    const int16_t g = vb::CInt(vb::Val(Text2->Text()));
    const int16_t b = vb::CInt(vb::Val(Text3->Text()));
    ApplyRGB(r, g, b);
}

void frmChart::ApplyRGB(int16_t r, int16_t g, int16_t b)
{
    // vb::Int truncates each component before display; for example, a hue of 359.7 shows as 359.
    const HSBColor hsb = RGBToHSB(RGB(r, g, b));
    txtH->SetText(QString::number(vb::Int(hsb.H)));
    txtS->SetText(QString::number(vb::Int(hsb.S)));
    txtB->SetText(QString::number(vb::Int(hsb.B)));
    lblSelColor->SetBackColor(RGB(r, g, b));
    // Runs after the three fields are written, so it sees the new H, S and B.
    UpdateFromHSB();
}

void frmChart::HSBField_KeyUp(forms::TextBox* field, void (frmChart::*apply)(float), const QString& message)
{
    // An emptied field, as after a backspace, is not a number and gets the refusal sound and box.
    if (const std::optional<double> value = NumberIn(field->Text())) {
        (this->*apply)(vb::CSng(*value));
        return;
    }
    // The field keeps its text.
    Refuse(message, Pellomar);
    field->SetFocus();
    // Typing in S or B resets the Pantone prompts here, while H leaves them unchanged.
    if (field != txtH)
        ResetPantonePrompts();
}

void frmChart::RefuseTypedValue(forms::TextBox* field, const QString& message)
{
    Refuse(message, Pellomar);
    field->SetFocus();
    // The field's text becomes 0, matching the retry the Apply methods make with 0.
    field->SetText(QStringLiteral("0"));
}

void frmChart::TakeColour(int32_t colour)
{
    lblSelColor->SetBackColor(colour);
    WriteRGBFields(colour);
}

void frmChart::ApplyHue(float h)
{
    // With 361, for example, the field is reset to 0 and the call repeats with 0, which passes, so
    // the recursion goes one level deep.
    if (!IsWholeNumber(h, 360)) {
        RefuseTypedValue(txtH, HueValue);
        ApplyHue(0);
        return;
    }
    // The marks are erased before the picker coordinates move and are drawn again at the new
    // place.
    EraseMarks();
    // The checked option button sets which surface the value drives. With none checked, only the
    // colour codes and marks are redrawn.
    if (optH->Value()) {
        gSliderY = SliderYForHue(h, gSliderRect.Top);
        PaintHueField(SliderPixel());
        ReadMarkerColor();
    } else if (optS->Value()) {
        gPickerX = FieldXForHue(h, gPickerRect.Left);
        PaintSaturationSlider(FieldValue(txtH), FieldValue(txtB));
        TakeColour(SliderPixel());
    } else if (optB->Value()) {
        gPickerX = FieldXForHue(h, gPickerRect.Left);
        // The marker's colour is read before the slider is repainted.
        const int32_t marker = Point(gPickerX, gPickerY);
        PaintBrightnessSlider(FieldValue(txtH), FieldValue(txtS));
        TakeColour(marker);
    }
    WriteColorCodes();
    DrawMarks();
}

void frmChart::ApplySaturation(float s)
{
    if (!IsWholeNumber(s, 100)) {
        RefuseTypedValue(txtS, PercentValue);
        ApplySaturation(0);
        return;
    }
    EraseMarks();
    if (optH->Value()) {
        gPickerX = FieldXForPercent(s, gPickerRect.Left);
        ReadMarkerColor();
    } else if (optS->Value()) {
        // The field's percentage is passed as a fraction; for example, 50 gives 0.5.
        PaintPickerS(FieldValue(txtS) / 100);
        gSliderY = SliderYForPercent(s, gSliderRect.Top);
        TakeColour(SliderPixel());
    } else if (optB->Value()) {
        gPickerY = FieldYForPercent(s, gPickerRect.Bottom);
        const int32_t marker = Point(gPickerX, gPickerY);
        PaintBrightnessSlider(FieldValue(txtH), FieldValue(txtS));
        TakeColour(marker);
    }
    WriteColorCodes();
    DrawMarks();
}

void frmChart::ApplyBrightness(float v)
{
    if (!IsWholeNumber(v, 100)) {
        RefuseTypedValue(txtB, PercentValue);
        ApplyBrightness(0);
        return;
    }
    EraseMarks();
    if (optH->Value()) {
        gPickerY = FieldYForPercent(v, gPickerRect.Bottom);
        ReadMarkerColor();
    } else if (optS->Value()) {
        gPickerY = FieldYForPercent(v, gPickerRect.Bottom);
        PaintSaturationSlider(FieldValue(txtH), FieldValue(txtB));
        TakeColour(SliderPixel());
    } else if (optB->Value()) {
        gSliderY = SliderYForPercent(v, gSliderRect.Top);
        // As with saturation, v is passed as a fraction from 0 to 1.
        PaintPickerB(v / 100);
        TakeColour(SliderPixel());
    }
    WriteColorCodes();
    DrawMarks();
}
