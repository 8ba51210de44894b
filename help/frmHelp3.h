/*
 * Declares the safe-palette page; its private constructor leaves Get and Instance as the only way
 * in.
 */
#pragma once
// The safe-palette page.

#include "HelpPage.h"

#include "forms/FormInstance.h"

class frmHelp3 : public HelpPage {
    Q_OBJECT

public:
    static frmHelp3& Get();
    static forms::FormInstance<frmHelp3>& Instance();

private:
    explicit frmHelp3(forms::MDIForm& frame);
};
