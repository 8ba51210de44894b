// The RGB scroll bars, the shade bar and the channel boxes beside the bars,
// and the code boxes' select-all on a press.

#include "mainwindow/frmChart.h"

#include "forms/Beep.h"

#include <QScopedValueRollback>
#include <algorithm>

namespace {

constexpr int kChannelMax = 255;

bool IsChannelDigit(QChar c, bool hex) { return (c >= u'0' && c <= u'9') || (hex && c >= u'A' && c <= u'F'); }

// The text's characters, each in upper case, that are digits of the notation.
QString ChannelDigits(const QString& text, bool hex)
{
    QString kept;
    for (const QChar c : text) {
        if (IsChannelDigit(c.toUpper(), hex))
            kept += c.toUpper();
    }
    return kept;
}

// The digits as a number; reading stops once past 255, as any value above
// it is refused alike, however long a pasted text.
int ChannelValue(const QString& digits, bool hex)
{
    int value = 0;
    for (const QChar digit : digits) {
        const int d = digit <= u'9' ? digit.unicode() - u'0' : digit.unicode() - u'A' + 10;
        value = value * (hex ? 16 : 10) + d;
        if (value > kChannelMax)
            break;
    }
    return value;
}

int Shaded(int channel, int d) { return std::clamp(channel + d, 0, kChannelMax); }

void SelectAll(forms::TextBox& box)
{
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}

} // namespace

void frmChart::ConnectChannelControls()
{
    picQBColors->MouseDown = [this](int Button, int Shift, float X, float Y) {
        picQBColors_MouseDown(Button, Shift, X, Y);
    };
    for (int16_t i = 0; i < 3; ++i) {
        hsbRGB[i]->Change = [this, i] { hsbRGB_Change(i); };
        hsbRGB[i]->Scroll = [this, i] { hsbRGB_Scroll(i); };
        txtRGB[i]->Change = [this, i] { txtRGB_Change(i); };
        txtRGB[i]->KeyPress = [this, i](int& KeyAscii) { txtRGB_KeyPress(i, KeyAscii); };
        txtRGB[i]->GotFocus = [this, i] { txtRGB_GotFocus(i); };
    }
    hsbShade->Change = [this] { hsbShade_Change(); };
    hsbShade->Scroll = [this] { hsbShade_Scroll(); };
    for (int16_t i = 0; i < 10; ++i) {
        txtColor[i]->MouseDown = [this, i](int Button, int Shift, float X, float Y) {
            txtColor_MouseDown(i, Button, Shift, X, Y);
        };
    }
}

void frmChart::ResetPantonePrompts()
{
    lblPantone->SetCaption(QStringLiteral("Select a Pantone Color"));
    cboPantone->SetText(QStringLiteral("Pantone Colors"));
}

void frmChart::hsbRGB_Change(int16_t /*Index*/)
{
    // In the safe palette view the bars move without changing the colour.
    if (Mode == ModeSafe || mBusy)
        return;
    mColor = RGB(hsbRGB[0]->Value(), hsbRGB[1]->Value(), hsbRGB[2]->Value());
    ShowColor();
}

void frmChart::hsbRGB_Scroll(int16_t Index) { hsbRGB_Change(Index); }

void frmChart::hsbShade_Change()
{
    // Moves the channels by how far the bar moved since it was last set; the
    // set that ShowColor makes below, while busy, only records the mean.
    if (!mBusy) {
        const int d = hsbShade->Value() - mLastShade;
        mColor = RGB(Shaded(hsbRGB[0]->Value(), d), Shaded(hsbRGB[1]->Value(), d), Shaded(hsbRGB[2]->Value(), d));
        ShowColor();
    }
    mLastShade = static_cast<int16_t>(hsbShade->Value());
    ResetPantonePrompts();
}

void frmChart::hsbShade_Scroll()
{
    hsbShade_Change();
    ResetPantonePrompts();
}

void frmChart::txtRGB_Change(int16_t Index)
{
    if (mChannelGuard || mBusy)
        return;
    const QScopedValueRollback guard(mChannelGuard, true);
    forms::TextBox& box = *txtRGB[Index];
    const bool hex = chkHex->Value() != forms::vbUnchecked;
    const QString kept = ChannelDigits(box.Text(), hex);
    const int value = ChannelValue(kept, hex);
    if (kept.size() < box.Text().size() || value > kChannelMax) {
        forms::Beep();
        box.SetText(mLastChannelText[Index]);
        box.SetSelStart(static_cast<int>(box.Text().size()));
    }
    mLastChannelText[Index] = box.Text();
    if (value <= kChannelMax)
        hsbRGB[Index]->SetValue(value);
}

void frmChart::txtRGB_KeyPress(int16_t /*Index*/, int& KeyAscii)
{
    KeyAscii = QChar(KeyAscii).toUpper().unicode();
    // Backspace and Ctrl+A to Ctrl+H pass; Enter, Ctrl+V and Ctrl+X do not.
    if (KeyAscii <= 8 || IsChannelDigit(QChar(KeyAscii), chkHex->Value() != forms::vbUnchecked))
        return;
    forms::Beep();
    KeyAscii = 0;
}

void frmChart::txtRGB_GotFocus(int16_t Index) { SelectAll(*txtRGB[Index]); }

void frmChart::txtColor_MouseDown(int16_t Index, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/)
{
    // Any button, so that the text box's own menu copies the whole code.
    SelectAll(*txtColor[Index]);
}
