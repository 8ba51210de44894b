/*
 * Builds the links page inside the help frame: five transparent, underlined labels placed from a
 * design table, each opening the matching entry of help::WebLinks when clicked. Form_Load then
 * turns every label blue with a hand pointer and moves the form. Moving the pointer over a label
 * turns that label light green, and moving it over the form turns every label light yellow again.
 */
#include "frmInfo.h"

#include "Links.h"
#include "Pictures.h"
#include "mdi_Help.h"

#include "forms/MousePointer.h"
#include "vb/App.h"
#include "vb/Error.h"

namespace {

// Colours are 0x00BBGGRR values, so blue sits in the high byte.
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kLightGreen = 0x00C0FFC0;
constexpr int32_t kLightYellow = 0x00C0FFFF;

struct LinkLabel {
    const char* caption;
    double left, top, width, height;
};

constexpr LinkLabel kLinkLabels[] = {
    {"Color Analysis and Effects", 1620, 840, 2775, 300}, {"Web Color Overview", 1620, 1260, 2115, 300},
    {"Color Psychology", 1620, 1680, 1800, 300},          {"Color Management and Color Science", 1620, 2100, 4020, 300},
    {"Computer Color Matters", 1620, 2520, 2535, 300},
};

// The link labels' hand: ours, with the hot spot its file names, or the
// desktop's own hand when the file is missing or unreadable.
QCursor HandCursor()
{
    try {
        return forms::LoadCursorFile(vb::ProgramFile(QStringLiteral("/Hand.cur")));
    } catch (const vb::Error&) {
        return QCursor(Qt::PointingHandCursor);
    }
}

} // namespace

forms::FormInstance<frmInfo>& frmInfo::Instance()
{
    static forms::FormInstance<frmInfo> instance([] { return new frmInfo(mdi_Help::Get()); });
    return instance;
}

frmInfo& frmInfo::Get() { return Instance().Get(); }

frmInfo::frmInfo(forms::MDIForm& frame)
    : MDIChild(frame)
{
    SetCaption(QStringLiteral(" Tintovane Color Links"));
    Move(Left(), Top(), 7740, 4695);
    SetPicture(help::DesignPicture(QStringLiteral("frmInfo")));
    // The loop is bounded by Label's five slots, and kLinkLabels must match them entry for entry.
    for (size_t i = 0; i < Label.size(); ++i) {
        const LinkLabel& design = kLinkLabels[i];
        auto* label = new forms::Label(this);
        label->Move(design.left, design.top, design.width, design.height);
        label->SetBackStyle(forms::vbTransparent);
        label->SetFont(QStringLiteral("MS Sans Serif"), 12, false);
        label->SetFontUnderline(true);
        label->SetForeColor(kLightYellow);
        label->SetAutoSize(true);
        label->SetCaption(QLatin1String(design.caption));
        label->MouseMove = [label](int, int, float, float) { label->SetForeColor(kLightGreen); };
        // i is captured by value so that each label opens its own link; help::WebLinks must hold
        // at least five entries.
        label->Click = [this, i] { OpenLink(help::WebLinks()[i]); };
        Label[i] = label;
    }
}

void frmInfo::Form_Load()
{
    for (forms::Label* label : Label)
        MakeLink(*label);
    Move(2800, 300);
}

void frmInfo::MakeLink(forms::Label& label)
{
    label.SetFontUnderline(true);
    label.SetForeColor(kBlue);
    label.SetMousePointer(forms::vbCustom);
    label.SetMouseIcon(HandCursor());
}

void frmInfo::OpenLink(const QString& address)
{
    // A link the desktop cannot open is not reported.
    help::OpenWebLink(address);
}

void frmInfo::Form_MouseMove(int, int, float, float)
{
    for (forms::Label* label : Label)
        label->SetForeColor(kLightYellow);
}
