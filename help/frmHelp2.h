/*
 * Declares the image-viewer page; its private constructor leaves Get and Instance as the only way
 * in.
 */
#pragma once
// The image-viewer page.

#include "HelpPage.h"

#include "forms/FormInstance.h"

class frmHelp2 : public HelpPage {
    Q_OBJECT

public:
    static frmHelp2& Get();
    static forms::FormInstance<frmHelp2>& Instance();

private:
    explicit frmHelp2(forms::MDIForm& frame);
};
