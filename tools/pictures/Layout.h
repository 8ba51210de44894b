#pragma once

// Where frmChart's controls and drawn areas sit, in client pixels, so that the
// backgrounds frame them. The window's controls and drawings cover these places.

#include <QColor>
#include <QRect>
#include <QSize>

namespace layout {

inline constexpr QSize kClient{684, 394};

// frmChart's back colour (0x00D2D5D5 there): the areas it draws on are laid in
// it, so that a drawing erased in the back colour leaves no trace.
inline constexpr QRgb kFormBack = 0xFFD5D5D2;

// Always shown.
inline constexpr QRect kBrowser{3, 3, 125, 269}; // Drive, Folder, FileList
inline constexpr QRect kSystemColours{2, 287, 129, 66}; // cboSysColors, txtColor(6), txtColor(7)
inline constexpr QRect kShadeBar{146, 362, 284, 12}; // hsbShade

// Picker view.
inline constexpr QRect kPickerFrame{137, 9, 260, 260}; // DrawSelFrame's sunken edge
inline constexpr QRect kSliderFrame{404, 9, 18, 260}; // DrawSliderEdge's sunken edge
inline constexpr QRect kQbPalette{428, 24, 70, 242}; // fraQBColors, Label8 above it

// Palette views.
inline constexpr QRect kPaletteGrid{138, 10, 285, 249}; // 16 x 14 boxes of 15 at a pitch of 18
inline constexpr QRect kPaletteList{536, 21, 119, 21}; // cmbPreset, Label12/Label14 above it
inline constexpr QRect kAddColour{536, 53, 116, 28}; // lblADDColor and imgADD beside it

// Image viewer.
inline constexpr QRect kViewport{137, 8, 291, 248}; // Picture2, VMove, HMove
inline constexpr QRect kThumbnails{430, 8, 71, 245}; // Picture1, IconScroll, lblInfo

// About view.
inline constexpr QRect kCredits{136, 8, 289, 232}; // picBackBuffer around picOut
inline constexpr QRect kBackButton{256, 244, 55, 24}; // Image1, Image2

} // namespace layout
