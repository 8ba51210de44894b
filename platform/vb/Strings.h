#pragma once
// Text conversions of the language.

#include <QString>
#include <cstdint>

namespace vb {

// The number a text begins with: blanks, tabs and line feeds are ignored
// anywhere, "&H" starts a hexadecimal number and "&O" an octal one (four hex
// digits or fewer read as a signed 16-bit value, more as a signed 32-bit one),
// and a text that starts with no number gives 0.
double Val(const QString& text);

// Upper-case hexadecimal digits of a whole number (rounded half to even
// first); a negative number gives its two's complement in 16 bits when it fits
// there, else in 32 bits (Hex(-1) = "FFFF").
QString Hex(double value);

// A number as text with a leading blank for its sign when not negative
// (Str(255) = " 255", Str(-3) = "-3", Str(0.5) = " .5").
QString Str(double value);

// A number as text without the sign blank (CStr(255) = "255").
QString CStr(double value);

} // namespace vb
