#pragma once
// The rectangle overlay: a borderless window over the whole screen showing a
// frozen picture of it, on which a rectangle is dragged and then cropped into
// the main window's image viewer.

#include "capture/CaptureTarget.h"

#include "forms/Form.h"
#include "forms/FormInstance.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

class frmRectangle : public forms::Form {
    Q_OBJECT
    friend class frmRectangleProbe;

public:
    // The one overlay, loaded on first Show; made anew after each unload.
    static forms::FormInstance<frmRectangle>& Instance();
    static frmRectangle& Get();

    // Who receives the crop; set once by the main window.
    void SetTarget(CaptureTarget* target) { mTarget = target; }

    // Loads the overlay, shows `picture` on it and returns.
    void ShowPicture(const QImage& picture);

    forms::PictureBox* Picture1;
    std::array<forms::LineControl*, 4> Line; // Line1 to Line4 as Line[0] to Line[3]
    forms::PictureBox* picRectangle;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    frmRectangle();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void SetLine(int index, float x1, float y1, float x2, float y2);
    // The crop into the viewer: every step runs on its own.
    void CropIntoViewer();

    CaptureTarget* mTarget = nullptr;
    int16_t mDragging = 0;
    int16_t mStartX = 0;
    int16_t mStartY = 0;
    QString mRectPath;
};
