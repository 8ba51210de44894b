#pragma once
// MDI frames: a top-level form whose client area holds child forms. The
// children have no border of their own and are placed by the program in
// twips inside the frame; the child shown last lies in front.

#include "Form.h"

#include <QList>
#include <QPointer>

namespace forms {

class MDIForm : public Form {
    Q_OBJECT

public:
    MDIForm();

protected:
    // Every loaded child unloads with the frame, in the order they were made.
    bool UnloadChildren(int unloadMode) override;

private:
    friend class MDIChild;
    QList<QPointer<class MDIChild>> mChildren;
};

class MDIChild : public Form {
    Q_OBJECT

public:
    explicit MDIChild(MDIForm& frame);

    MDIForm& Frame() const { return mFrame; }

    // Loads the child first if need be; showing brings it in front of its
    // sibling children.
    void Show();
    void SetVisible(bool visible);

protected:
    // A child cannot be loaded without its frame.
    void BeforeLoad() override;

private:
    friend class MDIForm;
    MDIForm& mFrame;
};

} // namespace forms
