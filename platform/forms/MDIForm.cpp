/*
 * An MDI frame lists its children in creation order as each is built; unloading walks that list
 * and stops at the first refusal.
 */
#include "MDIForm.h"

namespace forms {

MDIForm::MDIForm() { SetBackColor(0); }

bool MDIForm::UnloadChildren(int unloadMode)
{
    // Stacking reorders the widget's children; this list keeps the order made.
    mChildren.removeAll(QPointer<MDIChild>());
    // A copy is walked, so an unload that changes the list cannot upset the loop.
    for (const QPointer<MDIChild>& child : QList(mChildren)) {
        if (child && !child->UnloadAs(unloadMode))
            return false;
    }
    return true;
}

MDIChild::MDIChild(MDIForm& frame)
    : Form(&frame, Qt::Widget)
    , mFrame(frame)
{
    mFrame.mChildren.append(this);
    hide();
}

void MDIChild::BeforeLoad() { mFrame.Load(); }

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
