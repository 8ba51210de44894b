/*
 * Makes frmHelp3 through a function-local FormInstance whose factory builds it in the help frame,
 * handing HelpPage its page, Hide on leaving, picture and design name.
 */
#include "frmHelp3.h"

#include "mdi_Help.h"

forms::FormInstance<frmHelp3>& frmHelp3::Instance()
{
    static forms::FormInstance<frmHelp3> instance([] { return new frmHelp3(mdi_Help::Get()); });
    return instance;
}

frmHelp3& frmHelp3::Get() { return Instance().Get(); }

frmHelp3::frmHelp3(forms::MDIForm& frame)
    : HelpPage(frame, help::Page::Help3, Leaving::Hide, QStringLiteral("safe1.jpg"), QStringLiteral("frmHelp3"))
{
}
