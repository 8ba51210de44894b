#pragma once
// Colour values as the program holds them: 0x00BBGGRR (red in the low byte),
// or 0x80000000 | i for system colour i, drawn as GetSysColor(i).

#include <QRgb>
#include <cstdint>

namespace win32 {

enum SysColorIndex : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
};

// The top bit marks a system colour; the low bits are its index.
constexpr int32_t SystemColour(int index) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(index)); }

// The current colour of system colour `index` (0..24) as 0x00BBGGRR, taken
// from the application palette where a role fits; 0 for any other index.
int32_t GetSysColor(int index);

// The opaque QRgb a colour value is drawn with (system colours resolved now).
QRgb ToQRgb(int32_t colour);

// The colour value of a QRgb; alpha is dropped.
int32_t FromQRgb(QRgb rgb);

} // namespace win32
