#pragma once
// What the four help pages share: a screenshot of the main window with hot
// spots over its controls, an explanation below it, and the base reset that
// the page's own background and the screenshot off every hot spot raise.

#include "forms/Label.h"
#include "forms/MDIForm.h"
#include "forms/PictureBox.h"

class HelpPage : public forms::MDIChild {
    Q_OBJECT

public:
    // The prompt the base reset writes.
    static const QString PagePrompt;

    // Loads a picture of "Images/Help" into Picture1, from its file each time.
    void SetPagePicture(const QString& fileName);
    // Writes the explanation into Label1.
    void SetExplanation(const QString& text);
    // The base picture and the page prompt.
    void BaseReset();

    forms::PictureBox* Picture1; // the page picture, drawn unscaled from its top left
    forms::Label* Label1;        // the explanation

protected:
    // `basePicture` is the file of "Images/Help" the base reset shows;
    // `designPicture` the resource of the screenshot a new page holds.
    HelpPage(forms::MDIForm& frame, const QString& basePicture, const QString& designPicture);

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

private:
    const QString mBasePicture;
};
