#pragma once
// What the four help pages share: a screenshot of the main window with hot
// spots over its controls, an explanation below it, and the base reset that
// the page's own background and the screenshot off every hot spot raise.

#include "HotSpots.h"

#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MDIForm.h"
#include "forms/PictureBox.h"

#include <map>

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
    forms::Label* Label1; // the explanation
    // The hot spots' image controls inside Picture1, by number (Image1 = 1).
    std::map<int, forms::Image*> Image;

protected:
    // How a page leaves the front when one of its hot spots shows another.
    enum class Leaving { Hide, Unload };

    // `basePicture` is the file of "Images/Help" the base reset shows;
    // `designPicture` the resource of the screenshot a new page holds.
    HelpPage(forms::MDIForm& frame, help::Page page, Leaving leaving, const QString& basePicture,
             const QString& designPicture);

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

private:
    void CreateHotSpots();
    // Runs every row of the table for this page's `image` and `event`.
    void HotSpot_Event(int image, help::HotEvent event);
    void OwnPage(const help::HotSpot& spot);
    void HandOver(const help::HotSpot& spot);
    void PageChange(const help::HotSpot& spot);
    void Leave();

    const help::Page mPage;
    const Leaving mLeaving;
    const QString mBasePicture;
};
