#include "capture/frmMagnify.h"

#include "forms/Screen.h"
#include "vb/Numbers.h"
#include "win32/Cursor.h"
#include "win32/ScreenPixel.h"

namespace {

constexpr int32_t kFrameColour = 0x00A87856;
constexpr int32_t vbWindowBackground = static_cast<int32_t>(0x80000005u);
constexpr int32_t vbHighlightText = static_cast<int32_t>(0x8000000Eu);
constexpr double kGap = 300; // twips between the pointer and the form
constexpr int kTickMilliseconds = 50;
constexpr int kZoom = 8;
constexpr int kBlock = 48; // screen pixels copied, of which about 6 x 6 show

} // namespace

forms::FormInstance<frmMagnify>& frmMagnify::Instance()
{
    static forms::FormInstance<frmMagnify> instance([] { return new frmMagnify; });
    return instance;
}

frmMagnify& frmMagnify::Get() { return Instance().Get(); }

frmMagnify::frmMagnify()
{
    // No border or control box, and no place in the taskbar.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    SetScaleMode(forms::vbPixels);
    Move(Left(), Top(), 1290, 1470);
    SetBackColor(vbWindowBackground);
    SetForeColor(kFrameColour);
    SetDrawWidth(5);

    tmrUpdate = new forms::TimerControl(this);
    tmrUpdate->Timer = [this] { tmrUpdate_Timer(); };

    Shape1 = new forms::ShapeControl(this);
    Shape1->Move(42, 49, 16, 16);
    Shape1->SetBorderWidth(2);

    lblCoord = new forms::Label(this);
    lblCoord->Move(-2, 80, 201, 19);
    lblCoord->SetBackColor(kFrameColour);
    lblCoord->SetForeColor(vbHighlightText);
    lblCoord->SetFont(QStringLiteral("Arial"), 8.25, true);
}

void frmMagnify::Form_Load()
{
    // The timer lives with the loaded form.
    tmrUpdate->SetInterval(kTickMilliseconds);
    tmrUpdate->SetEnabled(true);
}

void frmMagnify::Form_Unload(int& /*cancel*/) { tmrUpdate->SetInterval(0); }

void frmMagnify::PlaceBeside(int32_t x, int32_t y, int32_t SW, int32_t SH)
{
    const double tx = forms::Screen.TwipsPerPixelX();
    const double ty = forms::Screen.TwipsPerPixelY();
    const double W = Width();
    const double H = Height();
    // Strictly greater: a form that ends exactly at the screen's edge stays.
    const double left = vb::IntDiv(W, tx) + x + vb::IntDiv(kGap, tx) > SW ? x * tx - (W + kGap) : x * tx + kGap;
    const double top = vb::IntDiv(H, ty) + y + vb::IntDiv(kGap, ty) > SH ? y * ty - (H + kGap) : y * ty + kGap;
    Move(vb::RoundHalfEven(left), vb::RoundHalfEven(top));
}

void frmMagnify::tmrUpdate_Timer()
{
    Cls();
    const int32_t SW = vb::IntDiv(forms::Screen.Width(), forms::Screen.TwipsPerPixelX());
    const int32_t SH = vb::IntDiv(forms::Screen.Height(), forms::Screen.TwipsPerPixelY());
    win32::POINT pt{};
    win32::GetCursorPos(&pt);
    lblCoord->SetCaption(QStringLiteral("  X = ") + QString::number(pt.x) + QStringLiteral("  Y = ")
                         + QString::number(pt.y));
    PlaceBeside(pt.x, pt.y, SW, SH);
    // A failed copy leaves the cleared surface; the frame and caption still show.
    win32::StretchFromScreen(hDC()->target(), 0, 0, kZoom * vb::CLng(ScaleWidth()), kZoom * vb::CLng(ScaleHeight()),
                             pt.x - 3, pt.y - 3, kBlock, kBlock);
    // Through the runtime, so that the copied pixels show as well.
    LineBox(0, 0, ScaleWidth() + 1, ScaleHeight() + 1);
    if (pt.x == 0 && pt.y == 0)
        Unload();
}
