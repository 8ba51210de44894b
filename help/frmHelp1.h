#pragma once
// The hub page: the picker view, to which the other pages hand over.

#include "HelpPage.h"

#include "forms/FormInstance.h"

class frmHelp1 : public HelpPage {
    Q_OBJECT

public:
    static frmHelp1& Get();
    static forms::FormInstance<frmHelp1>& Instance();

private:
    explicit frmHelp1(forms::MDIForm& frame);
};
