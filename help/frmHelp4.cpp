/*
 * Makes frmHelp4 through a function-local FormInstance whose factory builds it in the help frame,
 * handing HelpPage its page, Hide on leaving, picture and design name.
 */
#include "frmHelp4.h"

#include "mdi_Help.h"

forms::FormInstance<frmHelp4>& frmHelp4::Instance()
{
    static forms::FormInstance<frmHelp4> instance([] { return new frmHelp4(mdi_Help::Get()); });
    return instance;
}

frmHelp4& frmHelp4::Get() { return Instance().Get(); }

frmHelp4::frmHelp4(forms::MDIForm& frame)
    : HelpPage(frame, help::Page::Help4, Leaving::Hide, QStringLiteral("custom.jpg"), QStringLiteral("frmHelp4"))
{
}
