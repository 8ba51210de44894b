/*
 * Declares the custom-palette page; its private constructor leaves Get and Instance as the only
 * way in.
 */
#pragma once
// The custom-palette page.

#include "HelpPage.h"

#include "forms/FormInstance.h"

class frmHelp4 : public HelpPage {
    Q_OBJECT

public:
    static frmHelp4& Get();
    static forms::FormInstance<frmHelp4>& Instance();

private:
    explicit frmHelp4(forms::MDIForm& frame);
};
