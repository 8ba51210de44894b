#pragma once
// The links page: five link labels, each opening a web page about colour in
// the desktop's browser.

#include "forms/FormInstance.h"
#include "forms/Label.h"
#include "forms/MDIForm.h"

#include <array>

class frmInfo : public forms::MDIChild {
    Q_OBJECT
    friend class HelpProbe;

public:
    static frmInfo& Get();
    static forms::FormInstance<frmInfo>& Instance();

    // Label1 to Label5.
    std::array<forms::Label*, 5> Label;

protected:
    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

private:
    explicit frmInfo(forms::MDIForm& frame);
    void MakeLink(forms::Label& label);
    void OpenLink(const QString& address);
};
