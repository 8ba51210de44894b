/*
 * Builds a help page from a screenshot picture box and an explanation label, then turns the
 * hot-spot rows for its page into image controls over the screenshot. Each control passes its
 * number and event to HotSpot_Event, which runs every matching row by its kind: writing into this
 * page, handing over to the hub page, or showing another page. Whether the page hides or unloads
 * when it leaves is fixed by its subclass at construction.
 */
#include "HelpPage.h"

#include "HelpPages.h"
#include "Pictures.h"
#include "frmHelp.h"
#include "frmInfo.h"

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kExplanationText = 0x00E0E0E0;

// Any page value other than Help2 to Help4, including None and Info, falls back to the hub page.
HelpPage& PageOf(help::Page page)
{
    switch (page) {
    case help::Page::Help2: return frmHelp2::Get();
    case help::Page::Help3: return frmHelp3::Get();
    case help::Page::Help4: return frmHelp4::Get();
    default: return frmHelp1::Get();
    }
}

// Only a links page that is loaded can show; hiding loads none.
void HideLinks()
{
    if (frmInfo::Instance().Loaded())
        frmInfo::Get().SetVisible(false);
}

// Rows without a tip title leave the tip panel as it is.
void ShowTipOf(const help::HotSpot& spot)
{
    if (spot.tipTitle)
        frmHelp::Get().ShowTip(QLatin1String(spot.tipTitle), spot.startsTimer);
}

} // namespace

const QString HelpPage::PagePrompt = QStringLiteral(
    "   Please select a topic from the left, or move your mouse pointer over another control.");

HelpPage::HelpPage(forms::MDIForm& frame, help::Page page, Leaving leaving, const QString& basePicture,
                   const QString& designPicture)
    : MDIChild(frame)
    , mPage(page)
    , mLeaving(leaving)
    , mBasePicture(basePicture)
{
    Move(Left(), Top(), 7740, 6795);
    SetBackColor(kBlack);
    Picture1 = new forms::PictureBox(this);
    Picture1->SetBorderStyle(forms::vbBSNone);
    Picture1->Move(0, 0, 10815, 4695);
    Picture1->SetPicture(help::DesignPicture(designPicture));
    // The handler ignores its arguments, so any move over the screenshot restores the base picture
    // and the prompt.
    Picture1->MouseMove = [this](int, int, float, float) { BaseReset(); };
    Label1 = new forms::Label(this);
    Label1->Move(120, 4860, 7455, 1875);
    Label1->SetBackColor(kBlack);
    Label1->SetForeColor(kExplanationText);
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1->SetWordWrap(true);
    CreateHotSpots();
}

void HelpPage::CreateHotSpots()
{
    for (const help::HotSpot& spot : help::HotSpots()) {
        if (spot.page != mPage)
            continue;
        // operator[] inserts a null entry for a new number, so the first row for an image creates
        // and places it. Later rows for the same image keep that rectangle and only add a handler.
        forms::Image*& image = Image[spot.image];
        if (!image) {
            image = new forms::Image(Picture1);
            image->SetStretch(true);
            image->Move(spot.rect.left, spot.rect.top, spot.rect.width, spot.rect.height);
        }
        if (spot.toolTip)
            image->SetToolTipText(QLatin1String(spot.toolTip));
        const int number = spot.image;
        // Setting a handler again for the same event replaces the earlier one, and nothing is
        // lost: HotSpot_Event looks the rows up again by number and event.
        switch (spot.event) {
        case help::HotEvent::Move:
            image->MouseMove = [this, number](int, int, float, float) { HotSpot_Event(number, help::HotEvent::Move); };
            break;
        case help::HotEvent::Click:
            image->Click = [this, number] { HotSpot_Event(number, help::HotEvent::Click); };
            break;
        case help::HotEvent::Release:
            image->MouseUp = [this, number](int, int, float, float) { HotSpot_Event(number, help::HotEvent::Release); };
            break;
        case help::HotEvent::None: break;
        }
    }
}

void HelpPage::HotSpot_Event(int image, help::HotEvent event)
{
    // Every matching row runs, in table order, not just the first.
    for (const help::HotSpot& spot : help::HotSpots()) {
        if (spot.page != mPage || spot.image != image || spot.event != event)
            continue;
        switch (spot.kind) {
        case help::HotKind::OwnPage: OwnPage(spot); break;
        case help::HotKind::HandOver: HandOver(spot); break;
        case help::HotKind::PageChange: PageChange(spot); break;
        case help::HotKind::None: break;
        }
    }
}

void HelpPage::OwnPage(const help::HotSpot& spot)
{
    if (spot.picture)
        SetPagePicture(QLatin1String(spot.picture));
    if (spot.explanation)
        SetExplanation(QLatin1String(spot.explanation));
    HideLinks();
    ShowTipOf(spot);
}

void HelpPage::HandOver(const help::HotSpot& spot)
{
    // Leave runs before the hub is shown. On the hub page itself, which hides, the Show below
    // brings it straight back.
    Leave();
    HelpPage& hub = frmHelp1::Get();
    hub.Show();
    if (spot.picture)
        hub.SetPagePicture(QLatin1String(spot.picture));
    if (spot.explanation)
        hub.SetExplanation(QLatin1String(spot.explanation));
    HideLinks();
    ShowTipOf(spot);
}

void HelpPage::PageChange(const help::HotSpot& spot)
{
    // A release on the file list unloads the hub page, wherever it lies; the
    // page that raised it may be that page, destroyed once this returns.
    if (spot.event == help::HotEvent::Release)
        frmHelp1::Instance().Unload();
    else
        Leave();
    // A target of None or Info shows the hub page, through PageOf's fallback.
    PageOf(spot.target).Show();
    HideLinks();
    ShowTipOf(spot);
}

void HelpPage::Leave()
{
    // Any value but Unload hides the page.
    if (mLeaving == Leaving::Unload)
        Unload();
    else
        Hide();
}

void HelpPage::SetPagePicture(const QString& fileName)
{
    // Load() comes first, so a page that was unloaded by leaving is loaded again before Picture1
    // is written.
    Load();
    help::LoadHelpPicture(*Picture1, fileName);
}

void HelpPage::SetExplanation(const QString& text)
{
    Load();
    Label1->SetCaption(text);
}

void HelpPage::BaseReset()
{
    SetPagePicture(mBasePicture);
    SetExplanation(PagePrompt);
}

// Left 2800 twips puts the page just right of the help column, which frmHelp sizes 2700 twips
// wide.
void HelpPage::Form_Load() { Move(2800, 300); }

// Moves over the page's own background restore the base picture and prompt, just as moves over the
// screenshot do.
void HelpPage::Form_MouseMove(int, int, float, float) { BaseReset(); }
