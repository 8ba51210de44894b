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

protected:
    void Form_Load() override;

private:
    mdi_Help();
    // Centred on the screen at its first showing after each load.
    void showEvent(QShowEvent* event) override;
    bool mCentred = false;
};
