// One colour shown everywhere on the window: the swatch, the code boxes, the
// system colour list, the scroll bars and the fields.

#include "mainwindow/frmChart.h"

#include "capture/frmMagnify.h"
#include "vb/Numbers.h"
#include "vb/Strings.h"
#include "win32/Colours.h"

#include <QScopedValueRollback>
#include <QStringList>

#include <limits>

namespace {

// The sign bit. A system colour is kept as kSystemColourBit plus its index 0 to 24, so every such
// code is negative and lies below -1.
constexpr int32_t kSystemColourBit = std::numeric_limits<int32_t>::min();

struct SystemColourName {
    const char* entry;
    const char* constant;
};

// Entry i names system colour index i, as GetSysColor(i) reads it and as cboSysColors lists it;
// the loops walk indexes 0 to 24.
constexpr SystemColourName kSystemColours[25] = {
    {"Scroll Bars", "vbScrollBars"},
    {"Desktop", "vbDesktop"},
    {"Active Title Bar", "vbActiveTitleBar"},
    {"Inactive Title Bar", "vbInactiveTitleBar"},
    {"Menu Bar", "vbMenuBar"},
    {"Window Background", "vbWindowBackground"},
    {"Window Frame", "vbWindowFrame"},
    {"Menu Text", "vbMenuText"},
    {"Window Text", "vbWindowText"},
    {"Active Title Bar Text", "vbActiveTitleBarText"},
    {"Active Border", "vbActiveBorder"},
    {"Inactive Border", "vbInactiveBorder"},
    {"Application Workspace", "vbApplicationWorkspace"},
    {"Highlight", "vbHighlight"},
    {"Highlight Text", "vbHighlightText"},
    {"Button Face", "vbButtonFace"},
    {"Button Shadow", "vbButtonShadow"},
    {"Disabled Text", "vbGrayText"},
    {"Button Text", "vbButtonText"},
    {"Inactive Title Bar Text", "vbInactiveTitleBarText"},
    {"Button Highlight", "vb3DHighlight"},
    {"Button Dark Shadow", "vb3DDKShadow"},
    {"Button Light Shadow", "vb3DLight"},
    {"ToolTip Text", "vbInfoText"},
    {"ToolTip Background", "vbInfoBackground"},
};

QString NotAvailable() { return QStringLiteral("N/A"); }

// The name of the standard colour constant equal to the colour, else "N/A".
QString ColourConstant(int32_t colour)
{
    switch (colour) {
    case 0x000000: return QStringLiteral("vbBlack");
    case 0x0000FF: return QStringLiteral("vbRed");
    case 0x00FF00: return QStringLiteral("vbGreen");
    case 0x00FFFF: return QStringLiteral("vbYellow");
    case 0xFF0000: return QStringLiteral("vbBlue");
    case 0xFF00FF: return QStringLiteral("vbMagenta");
    case 0xFFFF00: return QStringLiteral("vbCyan");
    case 0xFFFFFF: return QStringLiteral("vbWhite");
    default: return NotAvailable();
    }
}

// The colour value's hex digits padded to six: BBGGRR.
QString H6(int32_t colour) { return vb::Hex(colour).rightJustified(6, QLatin1Char('0')); }

// H6 by byte pairs reversed: RRGGBB.
QString RRGGBB(const QString& h6) { return h6.mid(4, 2) + h6.mid(2, 2) + h6.left(2); }

QString RGBText(int16_t r, int16_t g, int16_t b) { return QStringLiteral("RGB(%1, %2, %3)").arg(r).arg(g).arg(b); }

// Splits a 0x00BBGGRR value: for example, 0x00336699 gives r 153, g 102 and b 51.
void Channels(int32_t c, int16_t& r, int16_t& g, int16_t& b)
{
    r = static_cast<int16_t>(c & 0xFF);
    g = static_cast<int16_t>((c & 0xFF00) / 256);
    b = static_cast<int16_t>((c & 0xFF0000) / 65536);
}

} // namespace

// A negative colour is treated as a system code and returned unchanged. Otherwise the first index
// whose current system colour equals it wins, giving kSystemColourBit + i. A result of -1 means
// nothing matched and cannot be mistaken for a system code.
int32_t frmChart::FindSysColorCode(int32_t colour) const
{
    if (colour < 0)
        return colour;
    for (int i = 0; i <= 24; ++i) {
        if (win32::GetSysColor(i) == colour)
            return kSystemColourBit + i;
    }
    return -1;
}

// AddItem appends, so item i matches index i only when the list starts empty.
void frmChart::LoadSysColorNames()
{
    for (int i = 0; i <= 24; ++i) {
        cboSysColors->AddItem(QLatin1String(kSystemColours[i].entry));
        mSysColorConsts[i] = QLatin1String(kSystemColours[i].constant);
    }
}

QString frmChart::ChannelText(int16_t channel) const
{
    // 255 reads FF when the Hex box is checked and 255 otherwise.
    return chkHex->Value() ? vb::Hex(channel) : QString::number(channel);
}

void frmChart::WriteChannelBoxes(int16_t r, int16_t g, int16_t b)
{
    const int16_t channels[] = {r, g, b};
    for (int i = 0; i < 3; ++i) {
        const QString text = ChannelText(channels[i]);
        // Only a box whose text differs is rewritten, so an unchanged box keeps its caret and
        // selection; a rewritten box gets its caret at the end.
        if (txtRGB[i]->Text() != text) {
            txtRGB[i]->SetText(text);
            txtRGB[i]->SetSelStart(static_cast<int>(text.size()));
        }
    }
}

// Every display is derived from mColor. While mBusy is set, the bar, channel-box and system-list
// handlers change no colour, so none of the writes below feeds back into mColor. The fields and
// ApplyRGB come after the scope clears mBusy.
void frmChart::ShowColor()
{
    int16_t r, g, b;
    {
        const QScopedValueRollback busy(mBusy, true);
        const int32_t code = FindSysColorCode(mColor);
        int32_t c;
        // This is also true when a plain colour equals a current system colour, and the display
        // then switches to that system entry. code & 0xFF recovers the index, so kSystemColourBit
        // + 5 gives 5, and c becomes that system colour's actual value.
        if (code < -1) {
            const int i = code & 0xFF;
            cboSysColors->SetListIndex(i);
            txtColor[6]->SetText(mSysColorConsts[cboSysColors->ListIndex()]);
            // The system code written as a VB long hex literal.
            txtColor[7]->SetText(QStringLiteral("&H") + vb::Hex(code) + QStringLiteral("&"));
            c = win32::GetSysColor(i);
        } else {
            c = mColor;
            txtColor[6]->SetText(NotAvailable());
            txtColor[7]->SetText(NotAvailable());
            cboSysColors->SetListIndex(-1);
        }
        lblSelColor->SetBackColor(c);
        txtColor[0]->SetText(ColourConstant(c));
        PressQBCellOfColor();

        Channels(c, r, g, b);
        txtColor[2]->SetText(RGBText(r, g, b));
        txtColor[3]->SetText(QString::number(c));
        // h6 is BBGGRR, and the HTML form reverses the byte pairs: 0x0080FF gives 0080FF and
        // #FF8000.
        const QString h6 = H6(c);
        txtColor[5]->SetText(QStringLiteral("&H") + h6 + QStringLiteral("&"));
        txtColor[4]->SetText(QStringLiteral("#") + RRGGBB(h6));
        // A box is disabled while it shows N/A, which includes txtColor[0] for any colour outside
        // the eight named ones.
        for (forms::TextBox* box : txtColor)
            box->SetEnabled(!box->Text().contains(NotAvailable()));

        for (int i = 0; i < 3; ++i)
            hsbRGB[i]->SetValue(i == 0 ? r : i == 1 ? g : b);
        // The shade bar shows the channel mean: r 255, g 0 and b 0 give 85.
        hsbShade->SetValue(vb::CInt((r + g + b) / 3.0));
        WriteChannelBoxes(r, g, b);
    }

    Text1->SetText(QString::number(r));
    Text2->SetText(QString::number(g));
    Text3->SetText(QString::number(b));
    ApplyRGB(r, g, b);
    if (frmMagnify::Get().Visible())
        frmMagnify::Get().Hide();
}

// Starts from the swatch's colour rather than mColor. It also writes boxes 1, 8 and 9, which
// ShowColor leaves alone, but it writes neither the system boxes nor the fields.
void frmChart::WriteColorCodes()
{
    const QScopedValueRollback busy(mBusy, true);
    const int32_t c = lblSelColor->BackColor();
    int16_t r, g, b;
    Channels(c, r, g, b);
    const QString h6 = H6(c);
    const QString rrggbb = RRGGBB(h6);
    txtColor[2]->SetText(RGBText(r, g, b));
    txtColor[3]->SetText(QString::number(c));
    txtColor[9]->SetText(QStringLiteral("0x") + rrggbb);
    txtColor[5]->SetText(QStringLiteral("&H") + h6 + QStringLiteral("&"));
    txtColor[8]->SetText(QStringLiteral("$00") + h6);
    txtColor[1]->SetText(QStringLiteral("0x00") + h6);
    txtColor[4]->SetText(QStringLiteral("#") + rrggbb);
    for (int i = 0; i < 3; ++i)
        hsbRGB[i]->SetValue(i == 0 ? r : i == 1 ? g : b);
    hsbShade->SetValue(vb::CInt((r + g + b) / 3.0));
    WriteChannelBoxes(r, g, b);
}

void frmChart::cboSysColors_Click()
{
    if (mBusy)
        return;
    if (picOut->Visible())
        LeaveAboutView();
    if (Picture2->Visible())
        LeaveImageViewer();
    Cls();
    Mode = ModePicker;
    // With nothing selected the index is -1, and mColor stays as it was.
    if (cboSysColors->ListIndex() >= 0)
        mColor = kSystemColourBit + cboSysColors->ListIndex();
    ShowColor();
}

void frmChart::chkHex_Click()
{
    // Two hex digits or three decimal digits hold any channel value up to 255.
    for (forms::TextBox* box : txtRGB)
        box->SetMaxLength(chkHex->Value() ? 2 : 3);
    ShowColor();
}
