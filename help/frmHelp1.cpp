/*
 * Builds the hub help page, which hides instead of unloading when it leaves and whose base reset
 * shows main1.jpg.
 */
#include "frmHelp1.h"

#include "mdi_Help.h"

forms::FormInstance<frmHelp1>& frmHelp1::Instance()
{
    static forms::FormInstance<frmHelp1> instance([] { return new frmHelp1(mdi_Help::Get()); });
    return instance;
}

frmHelp1& frmHelp1::Get() { return Instance().Get(); }

frmHelp1::frmHelp1(forms::MDIForm& frame)
    : HelpPage(frame, help::Page::Help1, Leaving::Hide, QStringLiteral("main1.jpg"), QStringLiteral("frmHelp1"))
{
}
