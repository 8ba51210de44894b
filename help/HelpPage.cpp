#include "HelpPage.h"

#include "Pictures.h"

namespace {

constexpr int32_t kBlack = 0;
constexpr int32_t kExplanationText = 0x00E0E0E0;

} // namespace

const QString HelpPage::PagePrompt =
    QStringLiteral("   Please select a topic from the left, or move your mouse pointer over another control.");

HelpPage::HelpPage(forms::MDIForm& frame, const QString& basePicture, const QString& designPicture)
    : MDIChild(frame)
    , mBasePicture(basePicture)
{
    Move(Left(), Top(), 7740, 6795);
    SetBackColor(kBlack);
    Picture1 = new forms::PictureBox(this);
    Picture1->SetBorderStyle(forms::vbBSNone);
    Picture1->Move(0, 0, 10815, 4695);
    Picture1->SetPicture(help::DesignPicture(designPicture));
    Picture1->MouseMove = [this](int, int, float, float) { BaseReset(); };
    Label1 = new forms::Label(this);
    Label1->Move(120, 4860, 7455, 1875);
    Label1->SetBackColor(kBlack);
    Label1->SetForeColor(kExplanationText);
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1->SetWordWrap(true);
}

void HelpPage::SetPagePicture(const QString& fileName)
{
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

void HelpPage::Form_Load()
{
    Move(2800, 300);
}

void HelpPage::Form_MouseMove(int, int, float, float)
{
    BaseReset();
}
