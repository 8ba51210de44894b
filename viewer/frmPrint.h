#pragma once
// The carrier of a picture to be printed: a form that is never shown, sized
// to the screen and printed with its picture as the background.

#include "forms/Form.h"
#include "forms/FormInstance.h"

#include <QImage>

class frmPrint : public forms::Form {
    Q_OBJECT

public:
    static forms::FormInstance<frmPrint>& Instance();
    static frmPrint& Get();

    // Prints `picBitmap` at its natural size on one page of the default
    // printer, then unloads the form. A failure ends it quietly.
    void PrintBitmap(const QImage& picBitmap);
    // Prints a picture of the whole screen and leaves the clipboard as it was.
    void PrintScreenSnapShot();

private:
    frmPrint();
};
