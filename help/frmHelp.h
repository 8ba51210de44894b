#pragma once
// The help frame's left column: the topic list, the prompt picture and the
// tip panel, in which a tall tip picture scrolls upwards.

#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/FormInstance.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MDIForm.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

class frmHelp : public forms::MDIChild {
    Q_OBJECT
    friend class HelpProbe;

public:
    static frmHelp& Get();
    static forms::FormInstance<frmHelp>& Instance();

    // The tip panel, used by the topic list and by the help pages' hot spots.
    // `startScroll` starts the scroll; otherwise it keeps running or stopped.
    void ShowTip(const QString& title, bool startScroll);
    void HideTip();

    forms::ComboBox* Combo1;
    forms::Image* Image1; // the prompt picture
    forms::PictureBox* Picture1; // the tip panel's outer frame
    forms::PictureBox* Picture2;
    forms::Label* Label2; // the tip's title
    forms::PictureBox* LContainer; // the viewport the tip moves in
    forms::PictureBox* Info; // the tip picture
    forms::CommandButton* cmdStop;
    forms::TimerControl* timerScroll;

protected:
    void Form_Load() override;

private:
    explicit frmHelp(forms::MDIForm& frame);
    void CreateControls();
    void Combo1_Click();
    void timerScroll_Timer();
    void cmdStop_Click();
};
