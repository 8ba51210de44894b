/*
 * Makes frmHelp2 through a function-local FormInstance whose factory builds it in the help frame,
 * handing HelpPage its page, Unload on leaving, picture and design name.
 */
#include "frmHelp2.h"

#include "mdi_Help.h"

forms::FormInstance<frmHelp2>& frmHelp2::Instance()
{
    static forms::FormInstance<frmHelp2> instance([] { return new frmHelp2(mdi_Help::Get()); });
    return instance;
}

frmHelp2& frmHelp2::Get() { return Instance().Get(); }

frmHelp2::frmHelp2(forms::MDIForm& frame)
    : HelpPage(frame, help::Page::Help2, Leaving::Unload, QStringLiteral("filelist2.jpg"), QStringLiteral("frmHelp2"))
{
}
