// The image viewer's viewport: zoom, scroll and drag panning. Everything
// shown is painted from the hidden unzoomed copy in Sample.

#include "mainwindow/frmChart.h"

#include "vb/Error.h"
#include "vb/Numbers.h"
#include "viewer/StretchNearest.h"
#include "viewer/Zoom.h"
#include "win32/Colours.h"

#include <QPainter>

#include <algorithm>

void frmChart::ConnectViewer()
{
    ScaleBar->Change = [this] { ApplyZoom(); };
    ScaleBar->Scroll = [this] { ApplyZoom(); };
    VMove->Change = [this] { PaintViewport(); };
    VMove->Scroll = [this] { PaintViewport(); };
    HMove->Scroll = [this] { PaintViewport(); };
    HMove->Change = [this] {
        if (!mDragging)
            PaintViewport();
    };
    NewImage->MouseDown = [this](int Button, int Shift, float X, float Y) { NewImage_MouseDown(Button, Shift, X, Y); };
    NewImage->MouseMove = [this](int Button, int Shift, float X, float Y) { NewImage_MouseMove(Button, Shift, X, Y); };
    NewImage->MouseUp = [this](int Button, int Shift, float X, float Y) { NewImage_MouseUp(Button, Shift, X, Y); };
}

void frmChart::ApplyZoom()
{
    vb::ResumeNext trap;
    trap([this] { ScaleMeter->SetCaption(QString::number(ScaleBar->Value()) + QLatin1Char('%')); });
    trap([this] { mZoomW = viewer::Zoomed(vb::CInt(ScaleBar->Value()), mOrigW); });
    trap([this] { NewImage->SetWidth(viewer::Shown(mZoomW, viewer::ViewportWidth)); });
    trap([this] { mZoomH = viewer::Zoomed(vb::CInt(ScaleBar->Value()), mOrigH); });
    trap([this] { NewImage->SetHeight(viewer::Shown(mZoomH, viewer::ViewportHeight)); });
    // Lowering a maximum below its bar's value moves the value and repaints.
    trap([this] { VMove->SetMax(viewer::ScrollMaximum(mZoomH, NewImage->Height())); });
    trap([this] { HMove->SetMax(viewer::ScrollMaximum(mZoomW, NewImage->Width())); });
    // From the top-left corner, whatever the scroll values: the next scroll
    // step repaints from them.
    trap([this] { PaintFromSample(QRectF(0, 0, mOrigW, mOrigH), QRectF(0, 0, mZoomW, mZoomH)); });
}

void frmChart::PaintViewport()
{
    const double z = ScaleBar->Value() / 100.0;
    const double w = NewImage->Width();
    const double h = NewImage->Height();
    PaintFromSample(QRectF(HMove->Value() / z, VMove->Value() / z, w / z, h / z), QRectF(0, 0, w, h));
}

void frmChart::PaintFromSample(const QRectF& from, const QRectF& to)
{
    const auto pixels = [](const QRectF& twips) {
        return QRectF(twips.topLeft() / forms::TwipsPerPixel, twips.size() / forms::TwipsPerPixel);
    };
    // Where no pixel of the picture falls, the box's own back colour.
    const QRect painted = viewer::StretchNearest(Sample->Picture(), pixels(from), NewImage->hDC()->target(), pixels(to),
                                                 win32::ToQRgb(NewImage->BackColor()));
    if (!painted.isEmpty())
        NewImage->update(painted.translated(NewImage->contentsRect().topLeft()));
}

void frmChart::ResetZoom()
{
    mOrigW = NewImage->Width();
    mOrigH = NewImage->Height();
    ScaleBar->SetEnabled(true);
    ScaleBar->SetMax(viewer::ZoomMaximum);
    // ApplyZoom runs here when the value changes, with the new size already.
    ScaleBar->SetValue(100);
    // The width test first; the height test takes the maximum it left.
    LowerZoomMaximum(viewer::LimitedMaximum(vb::CInt(ScaleBar->Max()), mOrigW));
    LowerZoomMaximum(viewer::LimitedMaximum(vb::CInt(ScaleBar->Max()), mOrigH));
    NewImage->Cls();
    ApplyZoom();
}

void frmChart::LowerZoomMaximum(int maximum)
{
    ScaleBar->SetMax(maximum);
    // Below the bar's minimum the bar runs backwards and keeps a value at
    // its minimum: the zoom still comes down to the maximum.
    if (ScaleBar->Value() > maximum)
        ScaleBar->SetValue(maximum);
}

QImage frmChart::AsShown(const QImage& picture) const
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(win32::ToQRgb(NewImage->BackColor()));
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

void frmChart::NewImage_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y)
{
    // No drag before a loader or a folder change has enabled the zoom.
    if (!ScaleBar->Enabled())
        return;
    mDragging = true;
    mDragX = HMove->Value() + X;
    mDragY = VMove->Value() + Y;
}

void frmChart::NewImage_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y)
{
    if (!mDragging)
        return;
    const auto clamped = [](double offset, int maximum) {
        return offset < 0 ? 0 : int(std::min<double>(offset, maximum));
    };
    const int h = clamped(vb::Int(mDragX - X), HMove->Max());
    const int v = clamped(vb::Int(mDragY - Y), VMove->Max());
    HMove->SetValue(h);
    VMove->SetValue(v);
    PaintViewport();
}

void frmChart::NewImage_MouseUp(int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) { mDragging = false; }
