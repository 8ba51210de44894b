#pragma once
// The help frame: the topic column at its left and, to its right, one of the
// help pages or the links page.

#include "forms/FormInstance.h"
#include "forms/MDIForm.h"

class mdi_Help : public forms::MDIForm {
    Q_OBJECT

public:
    // The one help frame, made on first reference (loaded on first Show).
    static mdi_Help& Get();
    static forms::FormInstance<mdi_Help>& Instance();

    // Centred on the screen, its frame included, at its first showing after
    // each load: placed before Qt shows it, which would place it anew.
    void setVisible(bool visible) override;

protected:
    void Form_Load() override;

private:
    mdi_Help();
    bool mCentred = false;
};
