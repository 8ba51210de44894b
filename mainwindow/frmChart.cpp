#include "mainwindow/frmChart.h"

#include "colour/Notation.h"

frmChart& frmChart::Get()
{
    static frmChart* chart = new frmChart; // lives as long as the program
    return *chart;
}

frmChart::frmChart()
{
    SetCaption(QStringLiteral(" Tintovane 2.1"));
    SetScaleMode(forms::vbPixels);
    Move(Left(), Top(), 10260, 5910);
}

QString frmChart::StrRev(const QString& k) const { return ::StrRev(k); }

void frmChart::GetHexVal(int16_t Red, int16_t Green, int16_t Blue, QString& StrHex) const
{
    ::GetHexVal(Red, Green, Blue, StrHex);
}

ColourValue frmChart::GetSafeColor(int16_t Index, int16_t& r, int16_t& g, int16_t& b, QString& HexVal) const
{
    return ::GetSafeColor(Index, r, g, b, HexVal);
}
