// The QB palette: 16 numbered cells of the classic QB colours, drawn raised
// or pressed on picQBColors, and the press that chooses one.

#include "mainwindow/frmChart.h"

#include "vb/Numbers.h"
#include "win32/Colours.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int32_t, 16> kQBColors = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kButtonFace = win32::SystemColour(win32::COLOR_BTNFACE);
constexpr int32_t kButtonShadow = win32::SystemColour(win32::COLOR_BTNSHADOW);
constexpr int32_t kHighlight = win32::SystemColour(win32::COLOR_BTNHIGHLIGHT);
constexpr int32_t kDarkShadow = win32::SystemColour(win32::COLOR_3DDKSHADOW);

// Where cell i lies: w and h are the drawn cell sizes, rounded.
struct CellPlace {
    int x, y, w, h;
};

CellPlace PlaceOf(const forms::PictureBox& box, int16_t i)
{
    const int w = vb::CInt(box.ScaleWidth() / 2);
    const int h = vb::CInt(box.ScaleHeight() / 8);
    return {(i / 8) * w, (i % 8) * h, w, h};
}

// Rectangles by top-left corner and extent, covering both ends.
void Fill(forms::PictureBox& box, int x, int y, int dx, int dy, int32_t colour)
{
    box.LineBox(x, y, x + dx, y + dy, colour, true);
}

void Outline(forms::PictureBox& box, int x, int y, int dx, int dy, int32_t colour)
{
    box.LineBox(x, y, x + dx, y + dy, colour);
}

void DrawRaisedFrame(forms::PictureBox& box, const CellPlace& c)
{
    Fill(box, c.x, c.y, c.w - 1, c.h - 1, kButtonFace);
    Outline(box, c.x, c.y, c.w - 1, c.h - 1, kDarkShadow);
    Outline(box, c.x, c.y, c.w - 2, c.h - 2, kHighlight);
    Outline(box, c.x + 1, c.y + 1, c.w - 3, c.h - 3, kButtonShadow);
    // Takes the inner shadow off the top and left again.
    Fill(box, c.x + 1, c.y + 1, c.w - 4, c.h - 4, kButtonFace);
}

void DrawPressedFrame(forms::PictureBox& box, const CellPlace& c)
{
    Fill(box, c.x, c.y, c.w - 1, c.h - 1, kButtonFace);
    Outline(box, c.x, c.y, c.w - 1, c.h - 1, kDarkShadow);
    Outline(box, c.x + 1, c.y + 1, c.w - 3, c.h - 3, kHighlight);
    Outline(box, c.x + 1, c.y + 1, c.w - 4, c.h - 4, kButtonShadow);
    // Takes the inner shadow off the bottom and right again.
    Outline(box, c.x + 2, c.y + 2, c.w - 5, c.h - 5, kButtonFace);
}

// The cell's colour, `inset` pixels in from its corner.
void DrawSwatch(forms::PictureBox& box, const CellPlace& c, int inset, int32_t colour)
{
    Fill(box, c.x + inset, c.y + inset, c.w - 10, c.h - 10, colour);
    Outline(box, c.x + inset, c.y + inset, c.w - 10, c.h - 10, kBlack);
}

// The number centred on the cell, `shift` pixels right and down.
void PrintNumber(forms::PictureBox& box, const CellPlace& c, int16_t i, int shift)
{
    const QString number = QString::number(i);
    box.SetCurrentX(vb::Int((2 * c.x + c.w - 1) / 2.0 - box.TextWidth(number) / 2) + shift);
    box.SetCurrentY(vb::Int((2 * c.y + c.h - 1) / 2.0 - box.TextHeight(number) / 2) + shift);
    box.SetForeColor(i < 10 ? kWhite : kBlack);
    box.Print(number);
}

// The cell under (X, Y) by the unrounded cell sizes, so rows are hit 27.5
// pixels apart while drawn 28 apart. Presses on the box's border arrive
// here too, outside every cell: -1.
int16_t CellAt(const forms::PictureBox& box, float X, float Y)
{
    const double column = vb::Int(X / (box.ScaleWidth() / 2));
    const double row = vb::Int(Y / (box.ScaleHeight() / 8));
    if (column < 0 || column > 1 || row < 0 || row > 7)
        return -1;
    return static_cast<int16_t>(row + 8 * column);
}

// The cell of a colour value; a system colour code has none, whatever its
// current value, since the code is what the user chose.
int16_t CellOf(int32_t colour)
{
    const auto found = std::find(kQBColors.begin(), kQBColors.end(), colour);
    return found == kQBColors.end() ? -1 : static_cast<int16_t>(found - kQBColors.begin());
}

} // namespace

void frmChart::DrawQBCell(int16_t i)
{
    if (i < 0)
        return;
    const CellPlace place = PlaceOf(*picQBColors, i);
    DrawRaisedFrame(*picQBColors, place);
    DrawSwatch(*picQBColors, place, 4, kQBColors[i]);
    PrintNumber(*picQBColors, place, i, 0);
    mQBIndex = -1;
}

void frmChart::DrawQBCellDown(int16_t i)
{
    if (i < 0)
        return;
    const CellPlace place = PlaceOf(*picQBColors, i);
    DrawPressedFrame(*picQBColors, place);
    DrawSwatch(*picQBColors, place, 5, kQBColors[i]);
    PrintNumber(*picQBColors, place, i, 1);
    mQBIndex = i;
    mColor = kQBColors[i];
}

void frmChart::DrawQBColors()
{
    for (int16_t i = 0; i <= 15; ++i)
        DrawQBCell(i);
}

void frmChart::PressQBCellOfColor()
{
    const int16_t cell = CellOf(mColor);
    if (cell == mQBIndex)
        return;
    DrawQBCell(mQBIndex);
    DrawQBCellDown(cell);
}

void frmChart::picQBColors_MouseDown(int Button, int /*Shift*/, float X, float Y)
{
    if (Button == forms::vbLeftButton) {
        const int16_t cell = CellAt(*picQBColors, X, Y);
        if (cell >= 0 && kQBColors[cell] != mColor) {
            mColor = kQBColors[cell];
            ShowColor();
        }
    }
    ResetPantonePrompts();
}
