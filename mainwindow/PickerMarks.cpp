// The window's marks of the picker: the frame round the field, the marker,
// and the colour under the marker.

#include "mainwindow/frmChart.h"

#include "colour/Conversions.h"
#include "colour/Mod_Color.h"
#include "colour/PickerMarks.h"

void frmChart::DrawSelFrame() { DrawSelFrameOn(*this); }

void frmChart::DrawPicker() { DrawPickerOn(*this); }

void frmChart::ErasePicker() { ErasePickerOn(*this); }

void frmChart::ReadMarkerColor()
{
    const int32_t c = Point(gPickerX, gPickerY);
    lblSelColor->SetBackColor(c);
    int16_t R, G, B;
    SplitRGB(c, R, G, B);
    Text1->SetText(QString::number(R));
    Text2->SetText(QString::number(G));
    Text3->SetText(QString::number(B));
}
