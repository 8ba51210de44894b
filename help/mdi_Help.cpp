/*
 * Builds the one help frame on first reference. On load it shows a hint box and then the hub page,
 * and it centres itself on its first showing.
 */
#include "mdi_Help.h"

#include "frmHelp.h"

#include "forms/MsgBox.h"

forms::FormInstance<mdi_Help>& mdi_Help::Instance()
{
    static forms::FormInstance<mdi_Help> instance([] { return new mdi_Help; });
    return instance;
}

mdi_Help& mdi_Help::Get() { return Instance().Get(); }

mdi_Help::mdi_Help()
{
    SetCaption(QStringLiteral(" Tintovane Help"));
    SetBackColor(0);
    Move(Left(), Top(), 11160, 6840);
}

void mdi_Help::Form_Load()
{
    forms::MsgBox(QStringLiteral("Click on a picture of a control to learn about it's use."), forms::vbInformation,
                  QStringLiteral("Tintovane Help"));
    frmHelp::Get().Show();
}

void mdi_Help::setVisible(bool visible)
{
    // mCentred is never reset here, so each frame object centres only once.
    if (visible && !mCentred) {
        mCentred = true;
        CentreOnScreen();
    }
    MDIForm::setVisible(visible);
}
