#include "MDIForm.h"

namespace forms {

MDIForm::MDIForm()
{
    SetBackColor(0);
}

bool MDIForm::UnloadChildren(int unloadMode)
{
    for (MDIChild* child : findChildren<MDIChild*>(Qt::FindDirectChildrenOnly)) {
        if (!child->UnloadAs(unloadMode))
            return false;
    }
    return true;
}

MDIChild::MDIChild(MDIForm& frame)
    : Form(&frame, Qt::Widget)
    , mFrame(frame)
{
    hide();
}

void MDIChild::BeforeLoad()
{
    mFrame.Load();
}

void MDIChild::Show()
{
    Form::Show();
    raise();
}

void MDIChild::SetVisible(bool visible)
{
    Load();
    if (visible)
        Show();
    else
        Hide();
}

} // namespace forms
