#pragma once
// Start-up of a program built on the forms runtime.

namespace forms {

// Call first thing in main, before the QApplication is built. The program's
// pixel coordinates are device pixels, so Qt's high-DPI scaling is turned off
// (QT_ENABLE_HIGHDPI_SCALING=0, any QT_SCALE_FACTOR dropped) and fonts assume
// 96 dpi (Qt::AA_Use96Dpi), whatever the desktop's settings.
void InitApplication();

} // namespace forms
