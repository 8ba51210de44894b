/*
 * Builds the help frame's left column: a topic combo box, a prompt picture, and a framed tip panel
 * whose tall picture a timer moves up one pixel at a time. Choosing a topic shows its right-hand
 * window and hides the other four. It then writes the topic's picture and explanation into a help
 * page and shows, hides or leaves the tip panel. Help pages' hot spots open tips through ShowTip
 * as well, and the Stop button pauses and resumes the scroll.
 */
#include "frmHelp.h"

#include "HelpPages.h"
#include "Pictures.h"
#include "Tips.h"
#include "Topics.h"
#include "frmInfo.h"
#include "mdi_Help.h"

#include "forms/Place.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

using forms::Place;

constexpr int32_t kBlack = 0;
constexpr int32_t kTitleText = 0x00E0E0E0;
constexpr int32_t kPanelFrame = 0x00000080;

// A borderless picture box filled with one colour. The tip panel is four of these, each nested
// inside the one before.
forms::PictureBox* Panel(QWidget* container, double left, double top, double width, double height, int32_t colour)
{
    auto* box = Place<forms::PictureBox>(container, left, top, width, height);
    box->SetBorderStyle(forms::vbBSNone);
    box->SetBackColor(colour);
    return box;
}

// The window of the right side that a topic names.
forms::MDIChild* PageWindow(help::Page page)
{
    switch (page) {
    case help::Page::Help1: return &frmHelp1::Get();
    case help::Page::Help2: return &frmHelp2::Get();
    case help::Page::Help3: return &frmHelp3::Get();
    case help::Page::Help4: return &frmHelp4::Get();
    case help::Page::Info: return &frmInfo::Get();
    case help::Page::None: break;
    }
    // None names no window and gives null, and Combo1_Click then shows nothing.
    return nullptr;
}

} // namespace

forms::FormInstance<frmHelp>& frmHelp::Instance()
{
    // The factory builds the column inside the help frame's MDI window.
    static forms::FormInstance<frmHelp> instance([] { return new frmHelp(mdi_Help::Get()); });
    return instance;
}

frmHelp& frmHelp::Get() { return Instance().Get(); }

frmHelp::frmHelp(forms::MDIForm& frame)
    : MDIChild(frame)
{
    SetCaption(QStringLiteral(" Tintovane Help"));
    Move(0, 0, 2700, 5970);
    SetBackColor(kBlack);
    SetPicture(help::DesignPicture(QStringLiteral("frmHelp")));
    CreateControls();
}

void frmHelp::CreateControls()
{
    Combo1 = Place<forms::ComboBox>(this, 353, 1140, 1995, 315);
    Combo1->SetText(QStringLiteral("Topics.........."));
    Combo1->Click = [this] { Combo1_Click(); };
    Image1 = Place<forms::Image>(this, 180, 2160, 2145, 1905);
    Image1->SetPicture(help::DesignPicture(QStringLiteral("frmHelpPrompt")));
    Image1->SetVisible(false);
    Picture1 = Panel(this, 60, 1560, 2595, 3495, kPanelFrame);
    Picture2 = Panel(Picture1, 30, 30, 2505, 3405, kBlack);
    Label2 = Place<forms::Label>(Picture2, 180, 60, 2115, 255);
    Label2->SetCaption(QStringLiteral("SAMPLE"));
    Label2->SetBackColor(kBlack);
    Label2->SetForeColor(kTitleText);
    Label2->SetAlignment(forms::vbCenter);
    Label2->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    LContainer = Panel(Picture2, 0, 360, 2365, 3465, kBlack);
    // Info's place is given in pixels, the twip figures divided by 15: 2325 / 15 = 155 pixels wide
    // and 12075 / 15 = 805 high. ShowTip later replaces that height with the tip's own.
    LContainer->SetScaleMode(forms::vbPixels);
    Info = Panel(LContainer, 60 / 15.0, 60 / 15.0, 2325 / 15.0, 12075 / 15.0, kBlack);
    Info->SetScaleMode(forms::vbPixels);
    cmdStop = Place<forms::CommandButton>(this, 983, 5100, 735, 315);
    cmdStop->SetCaption(QStringLiteral("Stop"));
    cmdStop->SetFont(QStringLiteral("Tahoma"), 9.75, false);
    cmdStop->Click = [this] { cmdStop_Click(); };
    timerScroll = new forms::TimerControl(this);
    // A 40 ms interval at one pixel per tick scrolls the tip 25 pixels a second.
    timerScroll->SetInterval(40);
    timerScroll->SetEnabled(false);
    timerScroll->Timer = [this] { timerScroll_Timer(); };
}

void frmHelp::Form_Load()
{
    Image1->SetVisible(true);
    timerScroll->SetEnabled(false);
    Picture1->SetVisible(false);
    cmdStop->SetVisible(false);
    // Entries go in table order, and Combo1_Click later finds a row again by its text alone.
    for (const help::Topic& topic : help::Topics())
        Combo1->AddItem(QLatin1String(topic.entry));
}

void frmHelp::Combo1_Click()
{
    const help::Topic* topic = help::FindTopic(Combo1->Text());
    // Text that names no row, such as the starting Topics text, does nothing.
    if (!topic)
        return;
    forms::MDIChild* shown = PageWindow(topic->page);
    if (shown)
        shown->SetVisible(true);
    for (const help::Page page :
         {help::Page::Help1, help::Page::Help2, help::Page::Help3, help::Page::Help4, help::Page::Info}) {
        // Every window but the topic's is hidden, and for None all five are hidden.
        if (page != topic->page)
            PageWindow(page)->SetVisible(false);
    }
    // Only a help page takes a picture and an explanation; the cast skips null and any window that
    // is not a HelpPage.
    if (auto* page = dynamic_cast<HelpPage*>(shown)) {
        if (topic->picture)
            page->SetPagePicture(QLatin1String(topic->picture));
        if (topic->explanation)
            page->SetExplanation(QLatin1String(topic->explanation));
    }
    Image1->SetVisible(topic->prompt);
    // Leave touches neither the panel nor the timer.
    if (topic->tip == help::TipAction::Hide)
        HideTip();
    else if (topic->tip == help::TipAction::Show)
        ShowTip(QLatin1String(topic->tipTitle), true);
}

void frmHelp::ShowTip(const QString& title, bool startScroll)
{
    const help::Tip* tip = help::FindTip(title);
    if (startScroll)
        timerScroll->SetEnabled(true);
    Picture1->SetVisible(true);
    // Each showing puts the tip picture back at the top of the viewport, 4 pixels down.
    Info->SetTop(4);
    // A title that names no tip still shows the panel and the title, but keeps the previous
    // picture and height.
    if (tip)
        Info->SetHeight(tip->height);
    cmdStop->SetVisible(true);
    Label2->SetCaption(title);
    if (tip)
        help::LoadHelpPicture(*Info, QLatin1String(tip->picture));
}

void frmHelp::HideTip()
{
    timerScroll->SetEnabled(false);
    Picture1->SetVisible(false);
    cmdStop->SetVisible(false);
}

void frmHelp::timerScroll_Timer()
{
    // The yield may close the help frame, or open a new one; an unloaded
    // column is never touched again, so the scroll cannot reload it.
    const QPointer<frmHelp> alive(this);
    QCoreApplication::processEvents();
    if (!alive || !Loaded())
        return;
    // The picture keeps rising one pixel a tick until Stop or HideTip ends the timer, or until
    // ShowTip puts it back at the top.
    Info->SetTop(Info->Top() - 1);
}

void frmHelp::cmdStop_Click()
{
    // The caption names what the next click will do: Start while the scroll is stopped, Stop while
    // it runs.
    if (timerScroll->Enabled()) {
        timerScroll->SetEnabled(false);
        cmdStop->SetCaption(QStringLiteral("Start"));
    } else {
        cmdStop->SetCaption(QStringLiteral("Stop"));
        timerScroll->SetEnabled(true);
    }
}
